#include "app/screens/settings_pages.hpp"

#include "foundation/storage/preferences.hpp"
#include "foundation/ui/switcher.hpp"

namespace mornetta {

void SettingsMainPage::Awake() { _soundSwitcher->SetIsOnWithoutNotify(_preferences->IsSoundEnabled.Value()); }

void SettingsMainPage::ToggleSound() { _preferences->IsSoundEnabled.Set(_soundSwitcher->isOn); }

}  // namespace mornetta

/*
 * Runs the rows and status texts of the settings pages. In a language row both options listen to
 * the same toggle: SettingsOption locks the row while it is on, and LanguageSelectionOption passes
 * its code to the page. The other components fill in a level button and the advert status.
 */
#include "app/screens/settings_rows.hpp"

#include "engine/application.hpp"
#include "engine/core/console.hpp"
#include "engine/locale/localization.hpp"
#include "engine/ports/consent.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace mornetta {

SettingsOption::SettingsOption(Image& iconImage, Text& labelText) : icon(iconImage), label(labelText) {}

// The type is written in full because inside this class Toggle means the method.
Toggle& SettingsOption::Toggle() const { return GetNode().Require<mornetta::Toggle>(); }

void SettingsOption::Awake() { Own(Toggle().ValueChanged.Subscribe(this, &SettingsOption::OnValueChanged)); }

// Without the lock, a second press would turn the row off and leave no choice at all.
void SettingsOption::OnValueChanged(bool isOn) { Toggle().SetInteractable(!isOn); }

void SettingsOption::SetOn() { Toggle().SetIsOn(true); }

void SettingsOption::SetOff() { Toggle().SetIsOn(false); }

void SettingsOption::SetIconColor(Color color) { icon->SetColor(color); }

void SettingsOption::SetLabelText(std::string text) { label->SetText(std::move(text)); }

void LanguageSelectionOption::Start() {
  Own(_settingsOption->Toggle().ValueChanged.Subscribe(this, &LanguageSelectionOption::OnValueChanged));
}

void LanguageSelectionOption::OnValueChanged(bool isOn) {
  // Turning off is not reported, nor is anything before a callback is set. The language page
  // relies on this when it turns on its first row.
  if (isOn && OnSelected) OnSelected(_languageCode);
}

void LevelSelectionButton::SetData(int levelIndex, std::string levelId) {
  levelNumberPresenter->SetText(std::to_string(SaturatingAdd(levelIndex, 1)));
  levelInfoPresenter->SetText(std::move(levelId));
}

void LevelSelectionButton::OnClick(std::function<void()> callback) {
  // Callbacks add up: a second call does not replace the first. An empty one is ignored.
  if (callback) Own(GetNode().Require<Button>().Clicked.Subscribe(std::move(callback)));
}

bool AdsPreferencesPresenter::CheckIdfa(const IAdTracking& adTracking) {
  bool allowed = false;
  if (!Application().IsEditor()) RunGuarded([&] { allowed = adTracking.IsTrackingAllowed(); });
  return allowed;
}

void AdsPreferencesPresenter::Start() {
  GetNode().Require<Text>().SetText(Localize(CheckIdfa(*_adTracking) ? _adsOnKey : _adsOffKey));
}

}  // namespace mornetta

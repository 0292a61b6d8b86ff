#pragma once

#include "foundation/ui/ui_screen.hpp"

namespace mornetta {

class Preferences;
class Switcher;

// The settings state stacks every screen of this kind.
class SettingsPage : public UiScreen {
 public:
  void Close() { HideAsync().Forget(); }
};

class SettingsMainPage final : public SettingsPage {
 public:
  void SetDependencies(Preferences& preferences) { _preferences = preferences; }

  void ToggleSound();

 private:
  friend void BuildSettingsMainPage(SettingsMainPage& page);

  void Awake() override;

  Ref<Switcher> _soundSwitcher;
  Injected<Preferences> _preferences;
};

void BuildSettingsMainPage(SettingsMainPage& page);

}  // namespace mornetta

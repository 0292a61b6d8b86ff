/*
 * Declares the settings pages, which share Close through a common base, and the functions that
 * build them. The main and the language page keep references to rows that their builders fill in
 * as friends, and get their services through SetDependencies. After that, presses on the rows lead
 * into the methods of the pages.
 */
#pragma once

#include <string>
#include <vector>

#include "app/screens/settings_rows.hpp"
#include "engine/scene/templates.hpp"
#include "foundation/ui/ui_screen.hpp"

namespace mornetta {

class DailyChallengesPersistentData;
class GdprLinks;
class ILocalizationService;
class LevelProgressStorage;
class LevelProvider;
class MainRoad;
class PeriodicEventService;
class Preferences;
class Switcher;
class UserData;

// The settings state stacks every screen of this kind.
class SettingsPage : public UiScreen {
 public:
  // One handler for the whole family, so the shared page layout can wire its back button without
  // knowing which page it builds.
  void Close() { HideAsync().Forget(); }
};

// The handlers are public and take no arguments, because the builder passes them to the rows as
// they are.
class SettingsMainPage final : public SettingsPage {
 public:
  void SetDependencies(MainRoad& mainRoad, Preferences& preferences, const ILocalizationService& localizationService);

  void ToggleSound();
  void ShowTutorial();
  void ShowSettingsAboutPage();
  void ShowLevelSelectionPage();
  void ShowLanguagePage();

 private:
  friend void BuildSettingsMainPage(SettingsMainPage& page);

  void Awake() override;

  // Awake uses these four references without a check, so the builder must set each of them.
  Ref<Switcher> _soundSwitcher;
  Ref<Node> _restorePurchasesButton;
  Ref<Node> _languageButton;
  Ref<Node> _levelSelectionButton;
  Injected<MainRoad> _mainRoad;
  Injected<Preferences> _preferences;
  // Const, as this page only asks whether localization is enabled. The language page changes the
  // locale and so takes a mutable one.
  Injected<const ILocalizationService> _localizationService;
};

// The user data holds the chosen language; the rows only show it and report a new choice.
class SettingsLanguagePage final : public SettingsPage {
 public:
  void SetDependencies(UserData& userData, ILocalizationService& localizationService,
                       LevelProgressStorage& levelProgressStorage, DailyChallengesPersistentData& dcPersistentData,
                       LevelProvider& levelProvider, PeriodicEventService& periodicEventService);

 private:
  friend void BuildSettingsLanguagePage(SettingsLanguagePage& page);

  void Start() override;
  void ResetOptions();
  // Turns on the row of the current language, if it has one.
  void SelectLanguage();
  // The exception is the one row to leave alone, not an error.
  void ResetOptionsWithException(const std::string& languageCode);
  void OnLanguageSelected(const std::string& languageCode);

  // One option for each language, in the order of the page.
  std::vector<Ref<LanguageSelectionOption>> _languageOptions;
  Injected<UserData> _userData;
  Injected<ILocalizationService> _localizationService;
  Injected<LevelProgressStorage> _levelProgressStorage;
  Injected<DailyChallengesPersistentData> _dcPersistentData;
  Injected<LevelProvider> _levelProvider;
  Injected<PeriodicEventService> _periodicEventService;
};

// For developers. It lists no levels, and shows only what its template holds.
class SettingsLevelSelectionPage final : public SettingsPage {
 public:
  // Public, as the builder of this page is not a friend.
  Ref<Node> content;
  Prototype<LevelSelectionButton> buttonPrototype;
};

class SettingsAboutPage final : public SettingsPage {
 public:
  void SetDependencies(const GdprLinks& gdprLinks) { _gdprLinks = gdprLinks; }

  void ShowPrivacySettingsPage();
  void OpenTermsOfServiceUrl();
  void OpenPrivacyPolicyUrl();

 private:
  static void OpenUrl(const std::string& url);

  Injected<const GdprLinks> _gdprLinks;
};

class SettingsPrivacyPage final : public SettingsPage {
 public:
  void ShowSettingsAdsPreferencesPage();
  void ShowDeleteMyDataDialog();
};

// Has no code of its own: its status text is set by a component that the builder adds.
class SettingsAdsPreferencesPage final : public SettingsPage {};

void BuildSettingsMainPage(SettingsMainPage& page);
void BuildSettingsLanguagePage(SettingsLanguagePage& page);
void BuildSettingsLevelSelectionPage(SettingsLevelSelectionPage& page);
void BuildSettingsAboutPage(SettingsAboutPage& page);
void BuildSettingsPrivacyPage(SettingsPrivacyPage& page);
void BuildSettingsAdsPreferencesPage(SettingsAdsPreferencesPage& page);

}  // namespace mornetta

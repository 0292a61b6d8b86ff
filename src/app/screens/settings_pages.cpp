/*
 * Holds the behaviour of the settings pages. Most handlers open another page through the UI
 * service, the sound switch writes to the preferences, and web links go to the device. The
 * language page does the most: its Start shows the current language and only then listens to the
 * rows, and a later choice saves the language, deals with the progress made so far and sets up
 * levels and events again.
 */
#include "app/screens/settings_pages.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "app/dialogs/delete_my_data_dialogs.hpp"
#include "engine/core/console.hpp"
#include "engine/ports/device.hpp"
#include "foundation/config/app_configs.hpp"
#include "foundation/services/localization_service.hpp"
#include "foundation/storage/preferences.hpp"
#include "foundation/storage/user_data.hpp"
#include "foundation/ui/switcher.hpp"
#include "foundation/ui/ui_service.hpp"
#include "foundation/util/project_utils.hpp"
#include "gameplay/levels/level_progress_storage.hpp"
#include "gameplay/levels/level_provider.hpp"
#include "gameplay/scene/main_road.hpp"
#include "meta/daily_challenges/daily_challenges_persistent_data.hpp"
#include "meta/periodic_events/periodic_event_service.hpp"

namespace mornetta {

// Has to run before Awake, which already reads the preferences and the localization service.
void SettingsMainPage::SetDependencies(MainRoad& mainRoad, Preferences& preferences,
                                       const ILocalizationService& localizationService) {
  _mainRoad = mainRoad;
  _preferences = preferences;
  _localizationService = localizationService;
}

void SettingsMainPage::Awake() {
  _languageButton->SetActive(_localizationService->IsLocalizationEnabled());
  _levelSelectionButton->SetActive(ProjectUtils::CanCheat());
  // The switch reports its changes to ToggleSound. Setting it without a notification keeps the
  // value just read from being written straight back.
  _soundSwitcher->SetIsOnWithoutNotify(_preferences->IsSoundEnabled.Value());
  _restorePurchasesButton->SetActive(false);
}

// Takes the new state from the switch itself, so it must run after the switch has changed.
void SettingsMainPage::ToggleSound() { _preferences->IsSoundEnabled.Set(_soundSwitcher->isOn); }

void SettingsMainPage::ShowTutorial() { _mainRoad->ReplayTutorial().Forget(); }

void SettingsMainPage::ShowSettingsAboutPage() { _uiService->ShowScreen<SettingsAboutPage>(); }

void SettingsMainPage::ShowLevelSelectionPage() { _uiService->ShowScreen<SettingsLevelSelectionPage>(); }

void SettingsMainPage::ShowLanguagePage() { _uiService->ShowScreen<SettingsLanguagePage>(); }

void SettingsLanguagePage::SetDependencies(UserData& userData, ILocalizationService& localizationService,
                                           LevelProgressStorage& levelProgressStorage,
                                           DailyChallengesPersistentData& dcPersistentData,
                                           LevelProvider& levelProvider, PeriodicEventService& periodicEventService) {
  _userData = userData;
  _localizationService = localizationService;
  _levelProgressStorage = levelProgressStorage;
  _dcPersistentData = dcPersistentData;
  _levelProvider = levelProvider;
  _periodicEventService = periodicEventService;
}

void SettingsLanguagePage::Start() {
  // Clears the rows first, because SelectLanguage turns one on but none off.
  ResetOptions();
  SelectLanguage();
  // Only now, so that opening the page is no change of language.
  for (const auto& option : _languageOptions) {
    option->SetSelectionCallback([this](const std::string& code) { OnLanguageSelected(code); });
  }
}

void SettingsLanguagePage::ResetOptions() {
  for (const auto& option : _languageOptions) option->SetOff();
}

void SettingsLanguagePage::SelectLanguage() {
  // From a wipe to the next start no language is saved, yet one is shown.
  const auto code = _userData->Locale().empty() ? _localizationService->SelectedLocale().code : _userData->Locale();
  const auto found =
      std::ranges::find_if(_languageOptions, [&](const auto& option) { return option->LanguageCode() == code; });
  // A code without a row is allowed. With rows for en and es, a code of fr finds nothing and
  // leaves every row off.
  if (found != _languageOptions.end()) (*found)->SetOn();
}

// The rows do not switch each other off, so the previous choice is cleared here. If en is on and
// es is chosen, en goes off and es is left alone. This does not lead back into OnLanguageSelected,
// because an option reports only that it was turned on.
void SettingsLanguagePage::ResetOptionsWithException(const std::string& languageCode) {
  for (const auto& option : _languageOptions) {
    if (option->LanguageCode() != languageCode) option->SetOff();
  }
}

void SettingsLanguagePage::OnLanguageSelected(const std::string& languageCode) {
  // Saved first, since the locale set below is read back from the user data.
  _userData->SetLocale(languageCode);
  ResetOptionsWithException(languageCode);
  _localizationService->SetLocaleByCode(_userData->Locale());
  // The levels of another language are other levels.
  _levelProgressStorage->DumpAll();
  _dcPersistentData->RemoveCurrentProgress();
  // Follows SetLocaleByCode, so that the levels are set up with the new locale in place. The two
  // event calls come after it in turn.
  _levelProvider->InitializeLevelDatabase();
  _periodicEventService->SetLocalizedCompletedLevels();
  _periodicEventService->SetCurrentLocalizedEventInfo();
  // Comes last, once the progress, the level database and the event data have been dealt with, so
  // that what it sets off does not run halfway through the change.
  _localizationService->ChangeLocale();
}

void SettingsAboutPage::ShowPrivacySettingsPage() { _uiService->ShowScreen<SettingsPrivacyPage>(); }

void SettingsAboutPage::OpenTermsOfServiceUrl() { OpenUrl(_gdprLinks->TermsOfServiceUrl()); }

void SettingsAboutPage::OpenPrivacyPolicyUrl() { OpenUrl(_gdprLinks->PrivacyPolicyUrl()); }

void SettingsAboutPage::OpenUrl(const std::string& url) {
  // A refusal by the device is only logged: the page stays as it is and the caller is not told.
  if (!Device().OpenUrl(url)) Console::LogWarning(fmt::format("Could not open '{}' as a web address.", url));
}

void SettingsPrivacyPage::ShowSettingsAdsPreferencesPage() { _uiService->ShowScreen<SettingsAdsPreferencesPage>(); }

// Only opens the dialog; the press itself deletes nothing.
void SettingsPrivacyPage::ShowDeleteMyDataDialog() { _uiService->ShowScreen<DeleteMyDataDialog>(); }

}  // namespace mornetta

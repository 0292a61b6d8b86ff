/*
 * Drives the settings pages from the menu and from inside a level, and checks what each choice
 * changes at once, after a restart and in the saved files. SettingsTest supplies the walk through
 * the pages and snapshots of the records; a fixture on top of it switches the language in the
 * middle of a level, and another wipes the player's data. Several tests kill the game instead of
 * quitting it, so that only what was saved at the moment of the choice can survive.
 */
#include <filesystem>
#include <map>
#include <string>

#include "engine/storage/preference_store.hpp"
#include "foundation/services/currency_service.hpp"
#include "foundation/storage/device_data.hpp"
#include "foundation/storage/reward_persistent_data.hpp"
#include "foundation/storage/user_data.hpp"
#include "gameplay/dock/dock.hpp"
#include "gameplay/levels/level_loader.hpp"
#include "gameplay/levels/loaded_level_info.hpp"
#include "gameplay/ports/ads.hpp"
#include "meta/daily_challenges/daily_challenge_service.hpp"
#include "meta/daily_challenges/daily_challenges_persistent_data.hpp"
#include "meta/periodic_events/event_level_launcher.hpp"
#include "meta/periodic_events/periodic_event.hpp"
#include "meta/periodic_events/periodic_event_service.hpp"
#include "meta/periodic_events/periodic_events_config.hpp"
#include "meta/periodic_events/periodic_events_persistent_data.hpp"
#include "play/play_fixture.hpp"
#include "services/ads/ads_removed.hpp"

namespace mornetta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class SettingsTest : public PlayTest {
 protected:
  // Goes through the pause dialog when the settings cannot be reached directly, as in a level. The
  // path is a list of buttons pressed in order, and its last one may be an action, such as a
  // language or a link, instead of a page.
  void Open(std::initializer_list<std::string_view> path) {
    WaitUntil([&] { return CanPress("GoToSettings") || CanPress("ShowPauseDialog"); }, "a way to the settings");
    if (!CanPress("GoToSettings")) Press("ShowPauseDialog");
    Press("GoToSettings");
    for (const auto button : path) Press(button);
    Wait(1s);
  }
  // Out of any depth of pages.
  void LeaveSettings() {
    // Stops as soon as the settings are left, since one more press of the back key would act on
    // the menu or the level beneath. The limit of five ends the loop if a page refuses to close.
    for (int page = 0; page < 5 && Look().state == "SettingsState"; ++page) {
      Back();
      Wait(1s);
    }
  }
  void OpenDeleteDialog() { Open({"ShowSettingsAboutPage", "ShowPrivacySettingsPage", "ShowDeleteMyDataDialog"}); }
  void SwitchTo(std::string_view language) {
    Open({"ShowLanguagePage", language});
    LeaveSettings();
  }

  // Asked for anew at each call, because a restart or a change of language puts another level in
  // its place.
  std::shared_ptr<LoadedLevelInfo> Level() { return Resolve<LevelLoader>().LoadedLevelInfo(); }
  int Coins() { return Resolve<CurrencyService>().GetCurrencyAmount(CurrencyType::Coins); }
  bool IsSilent() { return GetEngine().audio.masterVolume < 0.001F; }

  // Maps file names to contents for the .sav files alone; backups, preferences and logs do not
  // count. Two snapshots are equal only if the same files exist with the same bytes.
  std::map<std::string, std::string> SavedRecords() {
    std::map<std::string, std::string> records;
    for (const auto& file : std::filesystem::directory_iterator(folders.Data())) {
      const auto name = file.path().filename();
      if (name.extension() == ".sav") records[name] = folders.ReadSaved(name);
    }
    return records;
  }
};

TEST_F(SettingsTest, SoundOffIsSilentAtOnceAndAfterARestart) {
  StartAtLevel(3);
  ASSERT_FALSE(IsSilent());
  Open({});
  Press("ToggleSound");
  EXPECT_TRUE(IsSilent());

  // A kill gives the game no chance to save on the way out, so the choice must have been stored
  // when the button was pressed.
  Kill();
  Start();
  Open({});
  EXPECT_TRUE(IsSilent());
  Press("ToggleSound");
  EXPECT_FALSE(IsSilent());
}

TEST_F(SettingsTest, PagesCloseOneByOneBackToWhereTheyWereOpened) {
  StartAtLevel(1);
  Open({"ShowSettingsAboutPage", "ShowPrivacySettingsPage"});
  // The back key closes the privacy page and the button the page above it, one page for each
  // press, so the main page is what remains.
  Back();
  Press("Close");
  Wait(1s);
  EXPECT_THAT(Look().screens, ElementsAre("SettingsMainPage"));
  Press("Close");
  WaitForScreen("MainMenu");

  EnterLevel();
  SolveWord();
  const auto wordsLeft = Resolve<Dock>().Words().LevelWords().size();
  Open({"ShowLanguagePage"});
  // The language in use cannot be chosen again.
  EXPECT_FALSE(CanPress("en"));
  LeaveSettings();
  WaitForPuzzle();
  EXPECT_EQ(Resolve<Dock>().Words().LevelWords().size(), wordsLeft);
}

TEST_F(SettingsTest, EntriesFollowTheBuildAndTheConfiguration) {
  StartAtLevel(3);
  Open({});
  EXPECT_TRUE(CanPress("ShowLanguagePage"));
  EXPECT_FALSE(Look().Find("ShowLevelSelectionPage"));
  EXPECT_THAT(Look().With("RestorePurchasesButton"), IsEmpty());

  // Both changes are read at a start, hence the restart: the development build adds the level
  // selection, and the configuration takes the language page away.
  options.profile = BuildProfile::Development;
  folders.PatchAsset("config/localization.json", R"({"enabled": false})");
  Restart();
  Open({});
  EXPECT_FALSE(Look().Find("ShowLanguagePage"));
  Press("ShowLevelSelectionPage");
  WaitForScreen("SettingsLevelSelectionPage");
}

TEST_F(SettingsTest, OnlyWebAddressesAreOpened) {
  folders.PatchAsset(
      "config/gdpr_links.json",
      R"({"terms_of_service_url": "https://example.org/terms", "privacy_policy_url": "file:///etc/passwd"})");
  StartAtLevel(3);
  Open({"ShowSettingsAboutPage", "OpenTermsOfServiceUrl", "OpenPrivacyPolicyUrl"});
  // Both links were pressed, but the address of a local file never reached the device.
  EXPECT_THAT(GetEngine().device.openedUrls, ElementsAre("https://example.org/terms"));
}

TEST_F(SettingsTest, AdPreferencesSayWhatTheSystemAllowsAndAreOffInTheEditor) {
  for (const auto& [profile, text] : {std::pair{BuildProfile::Release, "Personalized ads are on"},
                                      std::pair{BuildProfile::Editor, "Personalized ads are off"}}) {
    options.profile = profile;
    StartAtLevel(3);
    Open({"ShowSettingsAboutPage", "ShowPrivacySettingsPage", "ShowSettingsAdsPreferencesPage"});
    EXPECT_TRUE(Look().Find(text)) << text;
    // Ends this run so that the next profile, which is set before the start, gets a game of its
    // own.
    Quit();
  }
}

TEST_F(SettingsTest, ALanguageChosenFromTheMenuShowsAtOnceAndIsRemembered) {
  StartAtLevel(3);
  EnterLevel();
  SolveWord();
  Back();
  Open({"ShowLanguagePage", "es"});
  // The open page is redrawn in Spanish, and so is the main page beneath it, as the check for
  // "Sonido" after closing shows.
  EXPECT_TRUE(Look().Find("Idioma"));
  EXPECT_TRUE(CanPress("en"));
  EXPECT_FALSE(CanPress("es"));
  Press("Close");
  Wait(1s);
  EXPECT_TRUE(Look().Find("Sonido"));

  Kill();
  Start();
  EnterLevel();
  EXPECT_THAT(Level()->Id(), StartsWith("es_main"));
  SwitchTo("en");
  WaitForPuzzle();
  // The level in the new language starts with all its words to find, although one had been found
  // before the first switch.
  EXPECT_EQ(std::ssize(Resolve<Dock>().Words().LevelWords()), Level()->LevelInfo().WordsCount());
}

class LanguageInALevelTest : public SettingsTest {
 protected:
  // Leaves a found word behind, and wins the level that takes its place.
  void SwitchAndWin(std::string_view spanishIdPrefix) {
    // The found word makes the later count meaningful: if progress were carried over, the Spanish
    // level would have one word fewer than its full number.
    SolveWord();
    // Holds on to the old level, since Level() returns the Spanish one after the switch.
    const auto english = Level();
    SwitchTo("es");
    WaitForPuzzle();
    EXPECT_THAT(Level()->Id(), StartsWith(spanishIdPrefix));
    EXPECT_EQ(Level()->LevelType(), english->LevelType());
    EXPECT_EQ(Level()->Date(), english->Date());
    // A daily challenge is matched by its type and date alone; the other kinds must keep their
    // index too.
    if (english->LevelType() != LevelType::DailyChallenge) EXPECT_EQ(Level()->LevelIndex(), english->LevelIndex());
    EXPECT_EQ(std::ssize(Resolve<Dock>().Words().LevelWords()), Level()->LevelInfo().WordsCount());
    // Looks for the clue on the screen itself, so a dock that was filled anew behind an old
    // picture would not pass.
    EXPECT_TRUE(Look().Find(Resolve<Dock>().IssuedWords().front()->Clue()));
    SolveLevel();
    WaitForState("LevelCompleteState");
  }
};

TEST_F(LanguageInALevelTest, Standard) {
  StartAtLevel(3);
  EnterLevel();
  SwitchAndWin("es_main_003");
  EXPECT_EQ(Resolve<UserData>().LevelNumber(), 4);
}

TEST_F(LanguageInALevelTest, Rare) {
  // With no levels left before a rare one, the next level entered is rare. Its tutorial is marked
  // as shown and so does not come in between.
  StartAtLevel(30, R"({"levels_before_rare": 0, "is_rare_level_tutorial_shown": true})");
  EnterLevel();
  SwitchAndWin("es_rare_001");
  EXPECT_EQ(Resolve<UserData>().RareLevelIndex(), 1);
}

TEST_F(LanguageInALevelTest, DailyChallenge) {
  StartAtLevel(3);
  // Kept in a variable so that the level played and the date checked agree even if midnight falls
  // between them.
  const auto today = DateTime::Now().Date();
  Resolve<DailyChallengeService>().Play(today);
  SwitchAndWin("es_daily");
  EXPECT_TRUE(Resolve<DailyChallengesPersistentData>().IsDateCompleted(today));
}

TEST_F(LanguageInALevelTest, PeriodicEvent) {
  StartAtLevel(3);
  auto& events = Resolve<PeriodicEventService>();
  // Activates the event and completes its first level through the services, without the event's
  // screens, so that the launch below can go straight to the second level, index 1.
  Resolve<PeriodicEventsPersistentData>().ActivateEvent(Resolve<PeriodicEventsStorage>().GetEventInfos().at(0));
  events.CurrentEvent()->RegisterLevelAsCompleted(events.GetLevelIdByIndex(0));
  const auto& launcher = Resolve<EventLevelLauncher>();
  launcher.Launch(launcher.Prepare(*events.CurrentEvent(), events.GetLevelIdByIndex(1), events.GetCurrentEventTitle()),
                  {});
  SwitchAndWin("es_ev_1_002");
  // The first level was completed under English and is still listed with a Spanish id, so what was
  // completed counts in either language.
  EXPECT_THAT(events.CurrentEvent()->CompletedLevels(), ElementsAre("es_ev_1_001", "es_ev_1_002"));
}

TEST_F(SettingsTest, AReplayOfTheTutorialCostsAndGainsNothing) {
  folders.PatchAsset("config/energy.json", R"({"_isEnabled": true, "_restoreTimeInSeconds": 9000})");
  StartAtLevel(30);
  EnterLevel();
  SolveWord();
  Open({});
  // Taken with a level half played and energy switched on, so that a replay which spent energy,
  // paid coins or overwrote the level's progress would show in the comparison at the end.
  const auto before = SavedRecords();
  const int energy = Resolve<DeviceData>().EnergyCount();

  Press("ShowTutorial");
  PlayTutorialSteps();
  WaitForPuzzle();
  Tap(*Look().Find("magnifier"));
  Wait(1s);
  Tap(*Look().Find("Clue Text"));
  Wait(2s);
  // Boosters really are used in the replay, and yet the saved records must come out unchanged
  // below.
  EXPECT_EQ(Reported("booster_used").size(), 2);
  SubmitWrongWord();
  SolveLevel();
  WaitForScreen("MainMenu");
  // The level that was left for the replay is still there to go on with.
  EXPECT_TRUE(CanPress("ContinueGame"));

  // Leaves the replay early in both possible ways, by its skip button and by the back key; neither
  // may leave a trace in the records.
  for (const bool skip : {true, false}) {
    Open({"ShowTutorial"});
    WaitForScreen("GameplayUi");
    Wait(1s);
    skip ? Press("SkipTutorial") : Back();
    WaitForScreen("MainMenu");
  }
  EXPECT_EQ(SavedRecords(), before);
  EXPECT_EQ(Resolve<DeviceData>().EnergyCount(), energy);
}

// A replay gives no booster's introduction, so nothing in it may wait for one: a player at the magnifier's opening
// level who has not yet been shown it picks a clue with it like any other.
TEST_F(SettingsTest, AReplayOfTheTutorialLetsTheMagnifierPickAClueBeforeItsIntroduction) {
  StartAtLevel(4, R"({"is_magnifier_booster_tutorial_shown": false})");
  Open({});
  Press("ShowTutorial");
  PlayTutorialSteps();
  WaitForPuzzle();
  Tap(*Look().Find("magnifier"));
  Wait(1s);
  // While a clue is being picked there is a button to call it off. It goes once the clue is
  // tapped, and the booster button returns.
  EXPECT_TRUE(CanPress("Close"));
  Tap(*Look().Find("Clue Text"));
  Wait(2s);
  EXPECT_FALSE(CanPress("Close"));
  EXPECT_TRUE(CanPress("TryUseBooster"));
}

TEST_F(SettingsTest, CancellingEitherQuestionDeletesNothing) {
  StartAtLevel(5);
  OpenDeleteDialog();
  const auto records = SavedRecords();
  const auto preferences = Prefs().All();
  // Declines the first question, then accepts it and declines the second. The back key does not
  // answer the second one; only its own button closes it.
  Press("Cancel");
  Press("ShowDeleteMyDataDialog");
  Press("Confirm");
  WaitForScreen("DeleteMyDataConfirmationDialog");
  Wait(1s);
  Back();
  EXPECT_TRUE(Shows("DeleteMyDataConfirmationDialog"));
  Press("Cancel");
  Wait(1s);
  EXPECT_EQ(SavedRecords(), records);
  EXPECT_EQ(Prefs().All(), preferences);
  LeaveSettings();
  EXPECT_EQ(Look().state, "MainMenuState");
}

class WipeTest : public SettingsTest {
 protected:
  // Up to the farewell, as a player with something of everything who is in the middle of a level.
  void Wipe() {
    folders.PatchAsset("config/energy.json", R"({"_isEnabled": true, "_restoreTimeInSeconds": 9000})");
    StartAtLevel(12);
    // Read before the gift below, so that it is the amount a new player holds, which the wipe has
    // to bring back.
    _initialCoins = Coins();
    // A file set aside by an earlier recovery, to show that the wipe removes more than the live
    // records.
    folders.WriteSaved("user_data.bad", "{");
    Resolve<CurrencyService>().AddCurrency({CurrencyType::Coins, 777});
    Resolve<UserData>().GrantBoosters(BoosterName::magnifier, 40);
    Resolve<RewardPersistentData>().RegisterPeriodicEventArtwork("ev_1_1");
    Resolve<DailyChallengesPersistentData>().RegisterDateAsCompleted(DateTime::Now());
    Resolve<IAds>().SetAdsRemoved();
    EnterLevel();
    SolveWord();
    Do("app pause");
    Do("app resume");
    // The last button of the path answers the first question, and the press after it the second.
    // The sound is switched off on the way, so that its return can be checked later.
    Open({"ToggleSound", "ShowSettingsAboutPage", "ShowPrivacySettingsPage", "ShowDeleteMyDataDialog", "Confirm"});
    Press("Confirm");
    WaitForScreen("DeleteMyDataFarewellDialog");
    Wait(1s);
  }

  void ExpectANewPlayerInTheTutorial() {
    WaitForScreen("GameplayUi");
    EXPECT_THAT(Look().screens, ElementsAre("GameplayUi"));
    EXPECT_TRUE(Level()->IsTutorial());
    EXPECT_EQ(Resolve<UserData>().LevelIndex(), 0);
    EXPECT_EQ(Resolve<UserData>().GetBoosterCount(BoosterName::magnifier), 3);
    EXPECT_EQ(Resolve<DeviceData>().EnergyCount(), 50);
    EXPECT_EQ(Coins(), _initialCoins);
    EXPECT_FALSE(Resolve<RewardPersistentData>().HasAnyReward());
    EXPECT_THAT(Resolve<DailyChallengesPersistentData>().CompletedDates(), IsEmpty());
    EXPECT_FALSE(Resolve<DailyChallengesPersistentData>().PeekStashedDateForAnimation());
    for (const auto* file : {"user_data.bad", "level_progress.sav"}) {
      EXPECT_FALSE(std::filesystem::exists(folders.Data() / file)) << file;
    }
    // The sound is on again with the other defaults, but the removal of adverts stays: a purchase
    // is not part of what the wipe takes.
    EXPECT_FALSE(IsSilent());
    EXPECT_TRUE(AreAdsRemoved());
  }

 private:
  int _initialCoins = 0;
};

TEST_F(WipeTest, TheGameStartsOverAndNothingComesBack) {
  Wipe();
  EXPECT_THAT(Look().TappableNames(), ElementsAre("Confirm"));
  // The back key must not close the farewell, or the press that follows would find no button.
  Back();
  Press("Confirm");
  ExpectANewPlayerInTheTutorial();

  // A second start reads the files again, so anything the old game had written late would show
  // here.
  Restart();
  ExpectANewPlayerInTheTutorial();
}

TEST_F(WipeTest, NothingComesBackWhenTheGameIsKilledAtTheFarewell) {
  Wipe();
  // The button of the farewell is never pressed, so the wipe may not depend on it.
  Kill();
  Start();
  ExpectANewPlayerInTheTutorial();
}

}  // namespace
}  // namespace mornetta

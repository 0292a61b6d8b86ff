/*
 * Plays whole levels in a headless game to check how lives, pausing, boosters, energy, the bot and
 * the recording hand act on a level in progress. Config assets are patched before the game starts,
 * and a test then acts by pressing nodes by name or by sending text commands through Do. Results
 * are read from the screen, from resolved services and from reported events. Several tests also
 * quit, kill or restart the game, to compare what was saved with what had been shown. The expected
 * numbers follow from the patched config and from a level of eight words.
 */
#include <algorithm>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include <fmt/format.h>

#include "app/dialogs/level_dialogs.hpp"
#include "engine/core/ambient.hpp"
#include "engine/ports/cursor.hpp"
#include "engine/signals/signal_bus.hpp"
#include "engine/tasks/frame_loop.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "foundation/services/currency_service.hpp"
#include "foundation/signals/cheat_signals.hpp"
#include "foundation/storage/device_data.hpp"
#include "foundation/storage/level_progress.hpp"
#include "foundation/storage/user_data.hpp"
#include "foundation/ui/ui_service.hpp"
#include "gameplay/boosters/booster_service.hpp"
#include "gameplay/dock/dock.hpp"
#include "gameplay/energy/energy_system.hpp"
#include "gameplay/energy/no_energy_left_dialog.hpp"
#include "gameplay/levels/level_loader.hpp"
#include "gameplay/levels/level_progress_storage.hpp"
#include "gameplay/levels/level_provider.hpp"
#include "gameplay/levels/loaded_level_info.hpp"
#include "gameplay/scene/app_core.hpp"
#include "gameplay/views/board.hpp"
#include "gameplay/views/cell_view.hpp"
#include "gameplay/views/tile_view.hpp"
#include "play/play_fixture.hpp"
#include "support/failing_files.hpp"
#include "support/test_levels.hpp"

namespace mornetta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The constructor runs before the test body, so each test finds the stacked level, one life per
// video and 100 coins in place, and can still patch more before it starts the game.
class LevelControlsTest : public PlayTest {
 protected:
  LevelControlsTest() {
    TestLevels::Write(folders, {TestLevels::kStacked});
    folders.PatchAsset("config/lives.json", R"({"lives_per_rewarded_video": 1})");
    folders.PatchAsset("config/currency.json",
                       R"({"initial_currency_values": [{"currency_type": "Coins", "amount": 100}]})");
  }

  // Starts the game, so patches and options that a test needs have to be set before this call.
  void PlayLevel(int number, std::string_view player = "{}") {
    StartAtLevel(number, player);
    EnterLevel();
  }

  // The text within the node of that name.
  std::string TextIn(std::string_view name) {
    // The view is kept in a local because holder points into it. The first text found within the
    // named node wins. A missing node, or one without text, gives an empty string, on which the
    // std::stoi calls in these tests would throw.
    const ScreenView screen = Look();
    const NodeView* holder = screen.Find(name);
    for (const NodeView& view : screen.nodes) {
      if (holder && view.text && view.node->IsWithin(*holder->node)) return *view.text;
    }
    return {};
  }

  void PressBooster(std::string_view name) {
    // Readiness is asked of the node's first child, while the tap goes to the named node, looked
    // up afresh once the wait is over. A booster still moving in or blocked is thus waited for,
    // not missed.
    const auto isTappable = [&] {
      const ScreenView screen = Look();
      return screen.Find(name) && Input().IsTappable(screen.Find(name)->node->Child(0));
    };
    WaitUntil(isTappable, name);
    Tap(*Look().Find(name));
  }

  void PickFirstClue() {
    // Call this only while clues are on the screen, as the first one is taken without asking
    // whether there is one.
    WaitUntil([&] { return Look().With("CluePresenter").front().tappable; }, "a clue to be tappable");
    Tap(Look().With("CluePresenter").front());
  }

  void LoseAllLives() {
    // The count is read once, before the first mistake: from 3 lives, three wrong words are
    // submitted, and the dialog is awaited only after the last.
    for (int lives = std::stoi(TextIn("Lives")); lives > 0; --lives) SubmitWrongWord();
    WaitForScreen("TryAgainDialog");
  }

  void ConfirmRestart() {
    Press("Restart");
    Press("Confirm");
    // The screen list must hold the game's screen alone and the pause button must take presses
    // again, so the next step cannot land on a dialog that is still closing. This serves both the
    // lost level's dialog and the pause dialog, which each have a Restart.
    WaitUntil([&] { return Look().screens == std::vector<std::string>{"GameplayUi"} && CanPress("ShowPauseDialog"); });
  }

  auto HintedTiles() { return std::ranges::count_if(Resolve<Board>().Cells(), &Cell::IsHighlighted); }
  // Counts the words still to be solved in the whole level, not just those issued as clues: 8 at
  // the start, 7 after one SolveWord.
  std::size_t WordsLeft() { return Resolve<Dock>().Words().LevelWords().size(); }
  int Coins() { return Resolve<CurrencyService>().GetCurrencyAmount(CurrencyType::Coins); }
};

using LivesTest = LevelControlsTest;
using PauseTest = LevelControlsTest;
using BoosterTest = LevelControlsTest;

TEST_F(LivesTest, OnlyAWatchedVideoBuysAnotherLife) {
  PlayLevel(2);
  SolveWord();
  LoseAllLives();
  // Without a network the request ends in a dialog about the connection, which has to be closed
  // before the offer beneath can be pressed again.
  Do("network off");
  Press("OnGetOneMoreLife");
  WaitForScreen("CheckInternetConnectionDialog");
  Press(Look().TappableNames().back());
  Do("network on");
  Do("sheets decline");
  Press("OnGetOneMoreLife");
  // Long enough for a refused video to have paid out if it were going to; the count has to stay at
  // 0.
  Wait(8s);
  EXPECT_EQ(TextIn("Lives"), "0");

  Do("sheets accept");
  Press("OnGetOneMoreLife");
  WaitForNoScreen("TryAgainDialog");
  EXPECT_EQ(TextIn("Lives"), "1");
  // The bought life continues the same board: 8 words less the one solved before the lives ran
  // out.
  EXPECT_EQ(WordsLeft(), 7);
  SolveWord();
}

TEST_F(LivesTest, WithoutThemTheLevelStartsOverWhetherLeftOrRestarted) {
  PlayLevel(2);
  LoseAllLives();
  // First way out: leaving the lost level for the menu. Entering again must give a level in which
  // a word can be solved, before the second loss tries the Restart button.
  Back();
  EnterLevel();
  SolveWord();
  LoseAllLives();
  // Reading the events empties them. The two starts made by entering the level are dropped here,
  // so the single start counted below is the restart's own.
  Do("events");
  ConfirmRestart();
  EXPECT_EQ(TextIn("Lives"), "3");
  EXPECT_EQ(WordsLeft(), 8);
  const auto starts = Reported("g_start_level");
  ASSERT_EQ(starts.size(), 1);
  EXPECT_EQ(starts[0].At("placement").AsText(), "restart");
}

// A wrong word's mistake and life are saved with the energy that paid for it, in the frame of its submit: a kill at any
// frame of the turn that shows it keeps all of them, the energy spent once. The heart still waits for the turn's end,
// and the last life still sets the level back to its start.
TEST_F(LivesTest, AKillAtAnyFrameAfterAWrongWordKeepsTheLifeItTookPaidOnce) {
  namespace fs = std::filesystem;
  constexpr int kFrames = 90;
  // A point takes 100000 seconds to come back, so none returns during the test to blur the count
  // of energy spent.
  folders.PatchAsset("config/energy.json", R"({"_isEnabled": true, "_restoreTimeInSeconds": 100000})");
  PlayLevel(2);
  SolveWord();
  // Starts with all three lives, then with the last one. The first round ends with 2 lives saved,
  // so the loop below needs one more wrong word to come down to 1.
  for (const int lives : {3, 1}) {
    while (std::stoi(TextIn("Lives")) > lives) SubmitWrongWord();
    // The game is closed before its data is copied, and the copy then serves as the common
    // starting point of the 91 kills that follow.
    Quit();
    const fs::path before = folders.Scratch(fmt::format("{} lives", lives));
    fs::copy(folders.Data(), before, fs::copy_options::recursive);

    for (int frame = 0; frame <= kFrames; ++frame) {
      SCOPED_TRACE(fmt::format("{} lives, killed {} frames after a wrong submit", lives, frame));
      // Each round puts the saved data back, so that a life or energy point lost in one round does
      // not carry over into the next.
      fs::remove_all(folders.Data());
      fs::copy(before, folders.Data(), fs::copy_options::recursive);
      Start();
      WaitForScreen("MainMenu");
      // Read in the menu, before the submit, as the amount from which exactly one point may be
      // missing after the kill.
      const int energy = Resolve<DeviceData>().EnergyCount();
      EnterLevel();
      WaitForPuzzle();
      const int mistakes = Resolve<LevelLoader>().LoadedLevelInfo()->LevelProgress()->Mistakes();
      ASSERT_EQ(TextIn("Lives"), std::to_string(lives));
      // Only the first syllable of a clue's word is docked, which makes the submitted word a wrong
      // one.
      DockTiles(Resolve<Dock>().IssuedWords().front()->Syllables().front().ToString());
      PressSubmit();
      Wait(frame * HeadlessEngine::kFrame);
      if (Resolve<Dock>().IsTurnInProgress()) ASSERT_EQ(TextIn("Lives"), std::to_string(lives));
      // The last round proves that the range is wide enough: by frame 90 the turn must be over and
      // the heart gone. If turns grow longer, this fails and kFrames has to grow too.
      if (frame == kFrames) {
        ASSERT_FALSE(Resolve<Dock>().IsTurnInProgress());
        ASSERT_EQ(TextIn("Lives"), std::to_string(lives - 1));
      }
      Kill();
      Start();
      WaitForScreen("MainMenu");

      ASSERT_EQ(Resolve<DeviceData>().EnergyCount(), energy - 1);
      // From 3 lives the level can be continued with 2. From the last life there is nothing to
      // continue, so the saved progress is looked at only in the first case.
      ASSERT_EQ(CanPress("ContinueGame"), lives > 1);
      if (lives > 1) {
        const auto progress = Resolve<LevelProgressStorage>().Pull("stacked");
        ASSERT_EQ(std::tuple(progress->Lives(), progress->Mistakes()), std::tuple(lives - 1, mistakes + 1));
      }
      Quit();
    }
    // The frame loop leaves the game closed, while the next number of lives is reached by playing.
    Start();
    EnterLevel();
  }
}

TEST_F(LivesTest, SwitchedOffTheyAreNeitherShownNorLost) {
  folders.PatchAsset("config/lives.json", R"({"use_lives_system": false})");
  PlayLevel(2);
  // Four mistakes are one more than the usual three lives, so a count still kept out of sight
  // would have brought up the dialog for a lost level.
  for (int mistake = 0; mistake < 4; ++mistake) SubmitWrongWord();
  Wait(1s);
  EXPECT_FALSE(Look().Find("Lives"));
  EXPECT_THAT(Look().screens, ElementsAre("GameplayUi"));
}

TEST_F(PauseTest, StopsTheClockAndRestartsOnlyWhenConfirmed) {
  PlayLevel(3);
  SolveWord();
  Press("ShowPauseDialog");
  Press("Restart");
  // A minute passes with the dialogs open. If the clock ran on, the finish event's sec_count would
  // be at least 60 and break the limit of 30 checked at the end.
  Wait(60s);
  EXPECT_EQ(TextIn("Question"), "Restart Level 3?");
  Press("Cancel");
  EXPECT_FALSE(Look().Find("SkipRareLevel"));
  // Drops the events so far, so that only the finish caused by the restart is counted.
  Do("events");
  ConfirmRestart();
  EXPECT_EQ(WordsLeft(), 8);
  const auto finishes = Reported("g_finish_level");
  ASSERT_EQ(finishes.size(), 1);
  EXPECT_EQ(finishes[0].At("result").AsText(), "fail");
  EXPECT_LT(finishes[0].At("sec_count").AsInt(), 30);
}

TEST_F(PauseTest, ARestartedDailyChallengeIsStillSavedUnderItsDate) {
  PlayLevel(2);
  const DateTime date(2026, 3, 7);
  const LevelInfo level = Resolve<LevelProvider>().GetLevelAt(0, LevelType::DailyChallenge);
  const auto& storage = Resolve<LevelProgressStorage>();
  // The key is made from the date, while the level has an id of its own. Progress must be found
  // under the first and not under the second, even after the restart has loaded the level anew.
  const std::string key = DailyChallengeStorageKey(date);
  Resolve<AppCore>().GoToGame(LoadedLevelInfo::DailyChallenge(0, level, storage.Pull(key, level.Id()), date));
  Wait(1s);
  EXPECT_EQ(TextIn("Level Label"), "March 7");
  Press("ShowPauseDialog");
  ConfirmRestart();
  // Solving a word after the restart gives the restarted level some progress to save.
  SolveWord();
  Press("ShowPauseDialog");
  Press("GoToMainMenu");
  EXPECT_TRUE(storage.HasProgress(key));
  EXPECT_FALSE(storage.HasProgress(level.Id()));
}

TEST_F(PauseTest, LeavingByConfirmationKeepsTheLevelAndTheBackKey) {
  PlayLevel(2);
  SolveWord();
  Resolve<IUiService>().ShowScreen<GoToMainMenuConfirmationDialog>();
  // The dialog holds the back key, so this press must change nothing: Confirm is still there to be
  // pressed next. The Back at the end shows that the hold went away with the dialog.
  Back();
  Press("Confirm");
  EnterLevel();
  EXPECT_EQ(WordsLeft(), 7);
  Back();
  WaitForScreen("MainMenu");
}

// Each dialog that holds the back key gives back its own hold alone, in whichever order they close.
TEST_F(PauseTest, TwoDialogsThatHoldTheBackKeyKeepItUntilBothAreGone) {
  PlayLevel(2);
  SolveWord();
  // Both closing orders are tried, since a hold kept as a plain on and off switch would be
  // released by the first dialog to close.
  for (const bool laterClosesFirst : {false, true}) {
    auto& ui = Resolve<IUiService>();
    const Ref<UiDialog> confirmation = ui.ShowScreen<GoToMainMenuConfirmationDialog>();
    const Ref<UiDialog> noEnergy = ui.ShowScreen<NoEnergyLeftDialog>();
    Wait(1s);
    (laterClosesFirst ? noEnergy : confirmation)->Cancel();
    Wait(1s);
    // One dialog is still open here, so the key must not leave the level.
    Back();
    Wait(1s);
    ASSERT_EQ(Look().state, "GameplayState") << laterClosesFirst;
    (laterClosesFirst ? confirmation : noEnergy)->Cancel();
    Wait(1s);
    EXPECT_THAT(Look().screens, ElementsAre("GameplayUi")) << laterClosesFirst;
  }
  Back();
  WaitForScreen("MainMenu");
  EnterLevel();
  EXPECT_EQ(WordsLeft(), 7);
}

TEST_F(BoosterTest, AnEmptyOneIsRefilledByVideoOrCoinsAndThenUsed) {
  folders.PatchAsset("config/boosters.json", R"({
    "show_random_syllable_initial": 0, "show_random_syllable_reward": 2, "fireworks_initial": 0, "fireworks_reward": 1,
    "fireworks_open_level": 2, "fireworks_cells_count": 5, "magnifier_open_level": 3,
    "booster_price_settings": [{"booster_type": "show_random_syllable", "achieve_booster_type": "Ads"},
                               {"booster_type": "fireworks", "achieve_booster_type": "Coins", "price": 70}]})");
  PlayLevel(2);
  // The magnifier opens at level 3 and this is level 2.
  EXPECT_FALSE(Look().Find("magnifier"));

  // With none left, the press plays the video instead of using the booster: the count goes from 0
  // to 2 and no tile is hinted. The second press then uses one, leaving 1.
  PressBooster("show_random_syllable");
  WaitUntil([&] { return TextIn("show_random_syllable") == "2"; }, "the video's reward");
  EXPECT_EQ(HintedTiles(), 0);
  PressBooster("show_random_syllable");
  EXPECT_EQ(HintedTiles(), 1);
  EXPECT_EQ(TextIn("show_random_syllable"), "1");

  EXPECT_EQ(TextIn("fireworks"), "70");
  // This press only buys, 100 - 70 = 30 coins. The next one uses the booster and hints 5 cells on
  // top of the one already lit, hence 6. The third finds 30 coins against a price of 70 and must
  // take nothing.
  PressBooster("fireworks");
  EXPECT_EQ(TextIn("Coin Panel"), "30");
  PressBooster("fireworks");
  EXPECT_EQ(HintedTiles(), 6);
  PressBooster("fireworks");
  EXPECT_EQ(Coins(), 30);
  EXPECT_EQ(TextIn("fireworks"), "70");
}

TEST_F(BoosterTest, AKillWhileOneIsBoughtNeverTakesTheCoinsAlone) {
  folders.PatchAsset("config/boosters.json", R"({"fireworks_initial": 0, "fireworks_open_level": 2})");
  AllowError("The disk failed");
  // Until the disk lasts long enough for the coins to go.
  for (int operation = 1, coins = 100; coins == 100; operation += 3) {
    PlayLevel(2);
    {
      // The failure is confined to this block, so the disk works again when the game is killed and
      // started. Each round lets it last three operations longer than the one before.
      const FailingFiles dying(operation, true);
      PressBooster("fireworks");
    }
    Kill();
    Start();
    WaitForScreen("MainMenu");
    coins = Coins();
    if (coins < 100) EXPECT_EQ(Resolve<UserData>().GetBoosterCount(BoosterName::fireworks), 1);
    Quit();
    // Ends the search with a failure, should the purchase still not go through after so many
    // operations.
    ASSERT_LT(operation, 40);
  }
}

TEST_F(BoosterTest, TheSingleBoosterRestsOnceEveryClueIsHinted) {
  folders.PatchAsset("config/boosters.json",
                     R"({"enable_multiple_boosters_system": false, "show_word_syllables_initial": 1500})");
  PlayLevel(9);
  EXPECT_EQ(Look().With("BoosterRequestButton").size(), 1);
  // The label stops at 999 although 1500 are owned.
  EXPECT_EQ(TextIn("show_syllables"), "999");
  // Each press hints one clue, so after as many presses as there are issued words nothing is left
  // to hint. Solving a word makes the button usable again.
  for (auto clues = Resolve<Dock>().IssuedWords().size(); clues > 0; --clues) PressBooster("show_syllables");
  EXPECT_FALSE(CanPress("TryUseBooster"));
  SolveWord();
  EXPECT_TRUE(CanPress("TryUseBooster"));
}

TEST_F(BoosterTest, TwoThatOpenTogetherAreIntroducedInTurnUntilTried) {
  folders.PatchAsset("config/boosters.json", R"({"magnifier_open_level": 2, "fireworks_open_level": 2})");
  PlayLevel(2, R"({"is_magnifier_booster_tutorial_shown": false, "is_fireworks_booster_tutorial_shown": false})");
  Press("OnMagnifierDialogClosed");
  Wait(1s);
  // Leaves after the dialog was closed but before the booster was tried, so the introduction has
  // to come again on the next entry.
  Back();
  EnterLevel();

  Press("OnMagnifierDialogClosed");
  Wait(1s);
  // During an introduction the booster's own button is the only thing that can be tapped, and the
  // magnifier cannot be put away either until a clue is picked.
  EXPECT_THAT(Look().TappableNames(), ElementsAre("TryUseBooster"));
  PressBooster("magnifier");
  Wait(1s);
  EXPECT_FALSE(CanPress("Close"));
  PickFirstClue();
  EXPECT_EQ(HintedTiles(), 1);

  Press("OnFireworksDialogClosed");
  Wait(1s);
  EXPECT_THAT(Look().TappableNames(), ElementsAre("TryUseBooster"));
  PressBooster("fireworks");
  EXPECT_GT(HintedTiles(), 1);
  SolveWord();
  EXPECT_TRUE(Resolve<UserData>().IsMagnifierBoosterTutorialShown());
  EXPECT_TRUE(Resolve<UserData>().IsFireworksBoosterTutorialShown());
}

TEST_F(BoosterTest, AnIntroductionComesOnlyAtItsOpeningLevelAndAskingForOneMarksNothing) {
  folders.PatchAsset("config/boosters.json", R"({"magnifier_open_level": 2})");
  StartAtLevel(3, R"({"is_magnifier_booster_tutorial_shown": false})");
  // The booster opens at level 2 and the player is at 3. The question is asked twice over: its
  // answer must be no, and asking must leave the saved flag as it was. Entering the level is what
  // sets it.
  EXPECT_FALSE(Resolve<BoosterService>().IsIntroductionDue(BoosterName::magnifier));
  EXPECT_FALSE(Resolve<UserData>().IsMagnifierBoosterTutorialShown());
  // Gone past unseen, it never comes.
  EnterLevel();
  Wait(2s);
  EXPECT_FALSE(CanPress("OnMagnifierDialogClosed"));
  EXPECT_TRUE(Resolve<UserData>().IsMagnifierBoosterTutorialShown());
}

TEST_F(BoosterTest, TheBeginnerPackWaitsUntilTheMagnifiersTileHasTakenItsColour) {
  showsOffers = true;
  PlayLevel(4, R"({"is_magnifier_booster_tutorial_shown": false})");
  Press("OnMagnifierDialogClosed");
  PressBooster("magnifier");
  PickFirstClue();
  const auto& board = Resolve<Board>();
  const auto lit = std::ranges::find_if(board.Cells(), &Cell::IsHighlighted);
  ASSERT_NE(lit, board.Cells().end());
  // The image is held by reference so that its colour can be read at the moment the offer appears,
  // when the change to the hint's colour must already be complete.
  const auto& backdrop = board.TryGetCellViewByCell(*lit)->GetNode().Find("Backdrop")->Require<Image>();
  WaitUntil([&] { return Shows("BeginnerPackDialog"); }, "the beginner pack");
  EXPECT_EQ(backdrop.GetColor(), HintColor((*lit)->HighlightOrder()));
}

TEST_F(BoosterTest, AMagnifierThatWasNeverIntroducedWorksAndCanBePutAway) {
  folders.PatchAsset("config/boosters.json", R"({"magnifier_open_level": 0, "magnifier_initial": 3})");
  PlayLevel(2, R"({"is_magnifier_booster_tutorial_shown": false})");
  PressBooster("magnifier");
  // Putting the magnifier away costs nothing, so 3 are still shown. One is spent only when a clue
  // is picked.
  Press("Close");
  PressBooster("magnifier");
  EXPECT_EQ(TextIn("magnifier"), "3");
  PickFirstClue();
  EXPECT_EQ(TextIn("magnifier"), "2");
  SolveWord();
}

// Lives are switched off so that wrong words cost energy alone. A submit costs 4 of at most 10
// points, one point returns every 600 seconds, and a video gives 9 but can be watched once.
class EnergyTest : public LevelControlsTest {
 protected:
  EnergyTest() {
    folders.PatchAsset("config/lives.json", R"({"use_lives_system": false})");
    folders.PatchAsset("config/energy.json", R"({"_isEnabled": true, "_submitPrice": 4, "_maxEnergy": 10,
      "_restoreTimeInSeconds": 600, "_restoreByAds": 9, "_byAdsRestoreTries": 1, "_fullRestoreCost": 60,
      "_energyNotificationConfigData": {"_title": "Full"}})");
  }

  std::string Shown() { return TextIn("Energy"); }
  auto Reminders() {
    const auto all = Do("notifications").At("notifications").Items();
    return std::ranges::count(all, "Full", [](const Json& item) { return item.At("title").AsText(); });
  }
};

TEST_F(EnergyTest, RunsOutAndIsRefilledByVideoOrCoins) {
  PlayLevel(2);
  SubmitWrongWord();
  SolveWord();
  // Right and wrong words cost the same: 10 - 4 - 4 = 2, too little for a third submit, which
  // opens the refill dialog instead.
  EXPECT_EQ(Shown(), "2/10");
  DockTiles(Resolve<Dock>().IssuedWords().front()->GetSyllablesWord());
  Press("Submit");
  Press("RefillForVideo");
  WaitForNoScreen("NoEnergyLeftDialog");
  // The video's 9 points are added whole, 2 + 9 = 11, even past the maximum, and with a full bar
  // the timer goes.
  EXPECT_EQ(Shown(), "11/10");
  EXPECT_FALSE(Look().Find("Timer"));

  // The word docked before the refill is still there, so it is submitted now: 11 - 4 = 7, and the
  // next word leaves 3. Coins fill the bar to 10, which is why 7 is reported as collected.
  Press("Submit");
  SolveWord();
  Do("events");
  Tap(*Look().Find("Energy"));
  Wait(1s);
  EXPECT_FALSE(CanPress("RefillForVideo"));
  Press("RefillForCoins");
  EXPECT_EQ(Shown(), "10/10");
  EXPECT_EQ(Coins(), 40);
  EXPECT_EQ(Reported("g_item_collected", "appsflyer").at(0).At("content").AsText(), R"({"energy":7})");
}

TEST_F(EnergyTest, KeepsComingBackWhenTheClockIsSetBack) {
  PlayLevel(2);
  SubmitWrongWord();
  // A point's due time now lies far ahead of the clock. The wait must count anew from the earlier
  // time, so that 600 seconds later 6 points have become 7.
  Do("clock -1000000");
  Wait(2s);
  Do("clock 600");
  Wait(2s);
  EXPECT_EQ(Shown(), "7/10");
}

TEST_F(EnergyTest, ComesBackInTheBackgroundAndWhileTheGameIsClosed) {
  PlayLevel(2);
  SubmitWrongWord();
  SubmitWrongWord();
  EXPECT_THAT(TextIn("Timer"), testing::StartsWith("09:5"));
  // 2160 seconds are 3.6 intervals of 600, so three points return and 2 becomes 5.
  Do("clock 2160");  // 2.6 intervals after the point was due
  Wait(1.1s);
  EXPECT_EQ(Shown(), "5/10");
  EXPECT_EQ(Reminders(), 1);

  Quit();
  // 35 minutes hold three whole intervals of ten, so 5 becomes 8.
  options.now += 35min;
  Start();
  WaitForScreen("MainMenu");
  EXPECT_EQ(Resolve<EnergySystem>().EnergyCount(), 8);
  // The start's own reminders, sent once the menu is up, leave it alone.
  Wait(1s);
  EXPECT_EQ(Reminders(), 1);
  EnterLevel();
  SubmitWrongWord();
  EXPECT_EQ(Reminders(), 1);
}

// Each count is saved with its time, so that a kill, in a first session or a later one, gives back only what the time
// since would: here nothing, though the game ran for longer than an interval.
TEST_F(EnergyTest, AKillGivesBackNoMoreThanTheTimeAwayWould) {
  folders.PatchAsset("config/energy.json", R"({"_submitPrice": 1})");
  PlayLevel(2);
  for (const char* session : {"the first session", "a later one"}) {
    SCOPED_TRACE(session);
    SolveWord();
    SolveWord();
    // At one point per submit, two words take 10 down to 8 and this brings it to 9. A start that
    // counted from an older saved time would give the point a second time.
    Do("clock 700");  // a point comes back while the game runs
    Wait(1.1s);
    const int atDeath = Resolve<EnergySystem>().EnergyCount();
    Kill();
    Start();
    WaitForScreen("MainMenu");
    EXPECT_EQ(Resolve<EnergySystem>().EnergyCount(), atDeath);
    Restart();
    EnterLevel();
  }
}

// A start-up that is tried again initialises the energy once more: the time away is restored once all the same.
TEST_F(EnergyTest, TheTimeAwayIsRestoredOnceThoughTheStartIsTriedAgain) {
  PlayLevel(2);
  SubmitWrongWord();
  SubmitWrongWord();
  Quit();
  options.now += 25min;  // two intervals
  Start();
  WaitForScreen("MainMenu");
  ASSERT_EQ(Resolve<EnergySystem>().EnergyCount(), 4);
  // Two wrong words left 2 points and the two intervals made them 4. Restoring the same absence
  // again would show 6.
  Resolve<EnergySystem>().Init();
  EXPECT_EQ(Resolve<EnergySystem>().EnergyCount(), 4);
}

// A full bar has nothing to remind of: no start sends a reminder while it is full.
TEST_F(EnergyTest, AFullBarSendsNoReminder) {
  for (int start = 0; start < 2; ++start) {
    StartAtLevel(5);
    Wait(1s);
    ASSERT_EQ(Resolve<EnergySystem>().EnergyCount(), 10);
    EXPECT_EQ(Reminders(), 0) << "start " << start;
    Quit();
  }
}

// The reminder is due an interval after the bar is full: a start in between finds it full and the reminder to come.
TEST_F(EnergyTest, ItsReminderOutlivesAStartThatFindsTheBarFull) {
  PlayLevel(2);
  SubmitWrongWord();
  EXPECT_EQ(Reminders(), 1);
  Quit();
  // From 6 points the bar needs four intervals, 40 minutes, to fill, and the reminder follows at
  // 50. This start at 45 falls between the two.
  options.now += 45min;
  Start();
  WaitForScreen("MainMenu");
  Wait(1s);
  EXPECT_EQ(Resolve<EnergySystem>().EnergyCount(), 10);
  EXPECT_EQ(Reminders(), 1);
}

TEST_F(LevelControlsTest, AShippedEnergyBarThatHoldsNothingIsRefusedAndLevelsCanStillBeWon) {
  folders.PatchAsset("config/energy.json", R"({"_isEnabled": true, "_maxEnergy": 0})");
  ExpectError("'config/energy.json._isEnabled' makes no sense. The energy system is switched off.");
  AllowError("'config/energy.json._submitPrice' makes no sense");
  PlayLevel(2);
  EXPECT_FALSE(Look().Find("Energy"));
  SolveLevel();
}

TEST_F(LevelControlsTest, TheBotPlaysOnlyWhereCheatsAreAllowed) {
  PlayLevel(2);
  Do("key space");
  Wait(3s);
  EXPECT_EQ(WordsLeft(), 8);
  EXPECT_THAT(Look().With("BotButton"), IsEmpty());
  Kill();

  // The profile is set while the game is down, for the next start to take up.
  options.profile = BuildProfile::Development;
  PlayLevel(2);
  Press("PerformTurn");
  WaitUntil([&] { return WordsLeft() == 7; });
  // The comma operator sends the key before every check, so it is pressed again and again until
  // the level is left. Afterwards the time scale must be back at 1.
  WaitUntil([&] { return Do("key space"), Look().state != "GameplayState"; }, "the bot to win", 90s);
  EXPECT_EQ(Frames().TimeScale(), 1);
}

TEST_F(LevelControlsTest, TheRecordingHandFollowsTouchesOnceSwitchedOn) {
  options.profile = BuildProfile::Development;
  PlayLevel(2);
  GetEngine().Tap(Vec2(100, 20));
  EXPECT_FALSE(Look().Find("Hand"));

  Resolve<SignalBus>().Fire(EnableHand{true});
  // The switch must outlast a restart, as the hand is looked for only in the new run.
  Restart();
  WaitForScreen("MainMenu");
  Wait(1s);
  struct : ICursor {
    void SetVisible(bool value) override { visible = value; }
    bool visible = true;
  } cursor;
  // Puts the fake cursor in place of the current one for the rest of the test. It is declared
  // after the cursor and so is destroyed before it.
  const Ambient<ICursor> current(cursor);
  Do("tap 20 500");
  EXPECT_FALSE(cursor.visible);
  ASSERT_TRUE(Look().Find("Hand"));
  EXPECT_TRUE(Look().Find("Hand")->rect.Contains({20, 500}));
  Wait(0.6s);
  EXPECT_FALSE(Look().Find("Hand"));
  EXPECT_TRUE(cursor.visible);
}

}  // namespace
}  // namespace mornetta

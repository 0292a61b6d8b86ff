/*
 * Plays the tutorial of the first level as a player would, by taps, drags and keys, and checks
 * what the game shows and saves afterwards. PlayTutorialSteps with a number stops at that step,
 * and without one runs until the guidance is over; WaitForTutorialStep tells the current step, or
 * 0 when there is none. From there a test leaves, skips, disturbs or restarts the level, then
 * compares the dock, the hearts, the hints and the saved progress. Tests that start more than one
 * new player clear the data or change its folder in between.
 */
#include <filesystem>
#include <string>

#include <fmt/format.h>

#include "foundation/storage/user_data.hpp"
#include "gameplay/dock/dock.hpp"
#include "gameplay/scene/main_road.hpp"
#include "play/play_fixture.hpp"
#include "support/test_levels.hpp"

namespace mornetta {
namespace {

class TutorialTest : public PlayTest {
 protected:
  std::size_t DockedCount() { return Resolve<Dock>().DockedTiles().size(); }
  std::size_t WordsLeft() { return Resolve<Dock>().Words().LevelWords().size(); }
  int Hints() { return Resolve<UserData>().GetBoosterCount(BoosterName::show_random_syllable); }
  std::string Lives() {
    // Reads the first text inside the Lives node. A level without hearts has no such node and
    // gives "none", which keeps it apart from a count of zero.
    const ScreenView screen = Look();
    for (const NodeView& view : screen.nodes) {
      if (view.text && screen.Find("Lives") && view.node->IsWithin(*screen.Find("Lives")->node)) return *view.text;
    }
    return "none";
  }
};

enum class Road { Menu, Restart, Settings, Kill };

// However the player leaves the level once its steps are over, it comes back as it was left, without them; its win
// completes the tutorial, counts the first level once, and the next start leads to the menu.
TEST_F(TutorialTest, LeftAfterItsStepsItIsFinishedWhereThePlayerLeftIt) {
  for (const Road road : {Road::Menu, Road::Restart, Road::Settings, Road::Kill}) {
    SCOPED_TRACE(fmt::format("road {}", static_cast<int>(road)));
    // The previous round ends with Quit, so its data can be removed here and the next road begins
    // with a new player.
    std::filesystem::remove_all(folders.Data());
    Start();
    PlayTutorialSteps();
    // On the Kill road no word is solved after the steps, so the end of the tutorial itself has to
    // be saved for the level to come back without it.
    if (road != Road::Kill) SolveWord();
    const auto left = WordsLeft();
    if (road == Road::Kill) {
      Wait(1s);
      Kill();
      Start();
      WaitForScreen("MainMenu");
      Press("ContinueGame");
    } else if (road == Road::Settings) {
      Press("GoToSettings");
      Wait(1s);
      // Back from the settings leads straight to the level, which is why this road presses no
      // ContinueGame.
      Back();
    } else {
      Press("GoToMainMenu");
      WaitForScreen("MainMenu");
      if (road == Road::Restart) {
        Restart();
        WaitForScreen("MainMenu");
      }
      // The steps are over, but only the win below marks the tutorial as completed.
      EXPECT_FALSE(Resolve<UserData>().TutorialCompleted());
      Press("ContinueGame");
    }
    WaitForScreen("GameplayUi");
    WaitForPuzzle();
    EXPECT_EQ(WaitForTutorialStep(), 0);
    EXPECT_EQ(WordsLeft(), left);

    SolveLevel();
    WaitForState("LevelCompleteState");
    EXPECT_TRUE(Resolve<UserData>().TutorialCompleted());
    EXPECT_EQ(Resolve<UserData>().LevelIndex(), 1);
    Restart();
    WaitForScreen("MainMenu");
    // Read again after a restart, to see that the win was saved and not counted a second time.
    EXPECT_EQ(Resolve<UserData>().LevelIndex(), 1);
    Quit();
  }
}

// A player whose first level was won before its tutorial was marked done sees the tutorial again, and skips no level.
TEST_F(TutorialTest, PlayedOnceTheFirstLevelIsWonItTakesThePlayerNoFurther) {
  // The saved index is already past the first level, so winning that level again must leave it at
  // 1.
  folders.WriteSaved("user_data.sav", R"({"main_level_index": 1, "tutorial_completed": false})");
  Start();
  PlayTutorialSteps(3);
  Press("SkipTutorial");
  WaitForState("LevelCompleteState");
  EXPECT_TRUE(Resolve<UserData>().TutorialCompleted());
  EXPECT_EQ(Resolve<UserData>().LevelIndex(), 1);
}

// Its level shows no hearts, and so takes none; continued after the steps it is the first level, whose hearts count.
TEST_F(TutorialTest, ItsLevelLosesNoHeartItDoesNotShow) {
  Start();
  PlayTutorialSteps();
  // Four mistakes are one more than the three hearts of an ordinary level, so the dialog would be
  // open by now if they counted.
  for (int mistake = 0; mistake < 4; ++mistake) SubmitWrongWord();
  Wait(1s);
  EXPECT_EQ(Lives(), "none");
  EXPECT_FALSE(Shows("TryAgainDialog"));

  Press("GoToMainMenu");
  Press("ContinueGame");
  WaitForPuzzle();
  EXPECT_EQ(Lives(), "3");
  SubmitWrongWord();
  EXPECT_EQ(Lives(), "2");
}

TEST_F(TutorialTest, LeadsANewPlayerToAWinInEveryLanguageAndShape) {
  struct Device {
    const char* locale;
    Vec2Int screen;
  };
  for (const Device device : {Device{"en", {1280, 720}}, Device{"es", {360, 800}}}) {
    SCOPED_TRACE(device.locale);
    options.locale = device.locale;
    options.size = device.screen;
    // A data folder for each device makes the second one a new player too.
    options.dataFolder = folders.Scratch(device.locale);
    Start();
    WaitForScreen("GameplayUi");
    const int hints = Hints();

    int steps = 0;
    // Inside the loop steps holds the number already finished: at step 1 it is 0, and ++steps + 1
    // then plays on to step 2. After the loop it is the total, which the reported events must
    // match.
    for (; WaitForTutorialStep() != 0; PlayTutorialSteps(++steps + 1)) {
      const ScreenView screen = Look();
      // The bubble must not cover what it speaks of: the mark if there is one, else the spotlight.
      // A step with neither has nothing to keep clear.
      const NodeView* subject = screen.Find("Mark") ? screen.Find("Mark") : screen.Find("Spotlight");
      EXPECT_FALSE(screen.Find("Message")->clipped) << steps;
      EXPECT_TRUE(!subject || screen.Find("Bubble")->rect.Intersection(subject->rect).IsEmpty()) << steps;
      // The way out, and the one thing to tap, unless that is to be dragged. A tile that is only shown takes a tap
      // as well as the bubble does.
      EXPECT_TRUE(screen.FindTappable("SkipTutorial")) << steps;
      const std::size_t taps = screen.FindTappable("NextStepOnTile") ? 3 : 2;
      EXPECT_EQ(screen.TappableNames().size(), screen.With("TutorialStepTileDrag").empty() ? taps : 1) << steps;
    }
    EXPECT_GE(steps, 12);
    // The tutorial must neither spend nor give hints.
    EXPECT_EQ(Hints(), hints);
    EXPECT_FALSE(CanPress("Submit")) << "an empty dock would cost a life";
    EXPECT_EQ(Reported("g_tutorial_step").size(), steps);
    for (const auto* button : {"GoToMainMenu", "GoToSettings", "ShowPauseDialog"}) {
      EXPECT_TRUE(CanPress(button)) << button;
    }

    SolveLevel();
    WaitForState("LevelCompleteState");
    EXPECT_TRUE(Resolve<UserData>().TutorialCompleted());
    Quit();
  }
}

TEST_F(TutorialTest, SkippingWinsTheLevelOnceEvenInTheMiddleOfAWord) {
  Start();
  PlayTutorialSteps(5);
  Press("SkipTutorial");
  // The second press comes while the win is already under way and must not count another level.
  Press("SkipTutorial");
  WaitForState("LevelCompleteState");
  EXPECT_EQ(Resolve<UserData>().LevelIndex(), 1);

  Press("GoToNextLevel");
  SolveWord();
  // Submit and ClearDock need tiles in the dock, so a word is docked before the buttons are tried.
  // All four must work again in the level after the tutorial.
  DockTiles(Resolve<Dock>().IssuedWords().front()->GetSyllablesWord());
  for (const auto* button : {"ShowPauseDialog", "TryUseBooster", "Submit", "ClearDock"}) {
    EXPECT_TRUE(CanPress(button)) << button;
  }
}

TEST_F(TutorialTest, WrongGesturesChangeNothing) {
  Start();
  // Looked up anew at each use, since the mark may be another node by then.
  const auto mark = [this]() -> Node& { return *Look().Find("Mark")->node; };
  const auto expectStill = [this](int step, std::size_t docked) {
    Wait(1s);
    EXPECT_EQ(WaitForTutorialStep(), step);
    EXPECT_EQ(DockedCount(), docked);
  };

  PlayTutorialSteps(4);
  Node& dock = Resolve<Dock>().GetNode();
  // Step 4 wants a tap on the marked tile, with one tile docked already. Dragging it, tapping the
  // docked tile and pressing back must all leave the step and the dock as they are.
  GetEngine().Drag(mark(), dock);
  Tap(Look().With("CellDragView").front());
  Back();
  expectStill(4, 1);

  PlayTutorialSteps(9);
  // Step 9 wants a drag, so it refuses a tap on the mark, a drag of it to the clues and a drag of
  // the docked tile onto it.
  GetEngine().Tap(mark());
  GetEngine().Drag(mark(), Resolve<Dock>().CluesContainer());
  GetEngine().Drag(*Look().With("CellDragView").front().node, mark());
  expectStill(9, 1);

  // A press and a move without a release leave a tile in the hand: two drag views, the docked one
  // and this. Losing the focus has to put it back, or it would hang there with no release to come.
  GetEngine().Send(PointerInput{PointerInput::Phase::Down, {200, 500}});
  GetEngine().Send(PointerInput{PointerInput::Phase::Move, {260, 420}});
  Wait(0.1s);
  ASSERT_EQ(Look().With("CellDragView").size(), 2);
  Do("app blur");
  Do("app focus");
  expectStill(9, 1);

  FinishTutorial();
  WaitForState("LevelCompleteState");
}

TEST_F(TutorialTest, TakesEveryGuidedTapAndATapOnTheBubbleOrTheShownTile) {
  Start();
  EXPECT_EQ(WaitForTutorialStep(), 1);
  Tap(*Look().Find("Message"));
  EXPECT_EQ(WaitForTutorialStep(), 2);

  PlayTutorialSteps(3);
  // Each tile as soon as the hand is on it.
  for (int step = 3; step <= 5; ++step) {
    // Far shorter than the 1s used elsewhere, so that each tap comes while the tile before it may
    // still be moving. All three must count and lead to step 6.
    Wait(0.1s);
    Tap(*Look().Find("Mark"));
  }
  Wait(1s);
  EXPECT_EQ(DockedCount(), 3);
  EXPECT_EQ(WaitForTutorialStep(), 6);

  PlayTutorialSteps(7);
  Press("NextStepOnTile");
  EXPECT_EQ(WaitForTutorialStep(), 8);
  EXPECT_EQ(DockedCount(), 0);
}

// The back key is no way out of the tutorial's level, neither while it guides nor after; the menu button is.
TEST_F(TutorialTest, TheBackKeyKeepsItsLevelOnScreenDuringAndAfterItsSteps) {
  Start();
  const auto expectStillPlaying = [this] {
    Back();
    Wait(1s);
    EXPECT_EQ(GetDriver().Look().state, "GameplayState");
    EXPECT_TRUE(Shows("GameplayUi"));
  };
  PlayTutorialSteps(4);
  expectStillPlaying();
  EXPECT_EQ(WaitForTutorialStep(), 4);
  PlayTutorialSteps();
  expectStillPlaying();
  Press("GoToMainMenu");
  WaitForScreen("MainMenu");
}

TEST_F(TutorialTest, StartsAfreshAfterTheAppWasClosed) {
  Start();
  PlayTutorialSteps(10);
  // The steps themselves are not saved, so closing the app at step 10 leads back to step 1.
  Restart();
  EXPECT_EQ(WaitForTutorialStep(), 1);
  FinishTutorial();
  WaitForState("LevelCompleteState");
}

TEST_F(TutorialTest, WaitsAtTheSubmitStepForAPlayerWithoutEnergy) {
  // One unit of energy that takes 600 seconds to return cannot refill itself during the test.
  // Cancel must leave the player at step 11, where Submit can be tried again; the video then gives
  // the energy to finish.
  folders.PatchAsset("config/energy.json", R"({"_isEnabled": true, "_maxEnergy": 1, "_restoreTimeInSeconds": 600})");
  folders.PatchAsset("config/boosters.json",
                     R"({"enable_multiple_boosters_system": false, "show_word_syllables_initial": 0})");
  Start();
  PlayTutorialSteps(11);
  Press("Submit");
  Press("Cancel");
  WaitForNoScreen("NoEnergyLeftDialog");
  EXPECT_EQ(WaitForTutorialStep(), 11);
  Press("Submit");
  Press("RefillForVideo");
  WaitForNoScreen("NoEnergyLeftDialog");
  Wait(0.5s);
  FinishTutorial();
  WaitForState("LevelCompleteState");
}

TEST_F(TutorialTest, GivesWayOnABoardThatItDoesNotFit) {
  TestLevels::Write(folders);
  Start();
  PlayTutorialSteps();
  // Clears what was docked before the guidance gave way, so that the level can be solved from an
  // empty dock.
  Press("ClearDock");
  SolveLevel();
  WaitForState("LevelCompleteState");
}

TEST_F(TutorialTest, SeenAgainItKeepsThePlayersBoosters) {
  StartAtLevel(9);
  EnterLevel();
  Back();
  WaitForScreen("MainMenu");
  Resolve<UserData>().GrantBoosters(BoosterName::show_random_syllable, 40);
  // Read after the grant and before the tutorial starts, so the comparison covers the player's own
  // hints alone.
  const int hints = Hints();
  Resolve<MainRoad>().StartTutorial();
  Wait(1s);
  EXPECT_EQ(WaitForTutorialStep(), 1);
  PlayTutorialSteps();
  EXPECT_EQ(Hints(), hints);
}

}  // namespace
}  // namespace mornetta

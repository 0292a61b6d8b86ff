/*
 * Follows the player along the main road: tutorial, levels, result screens, menu, rare levels and
 * the request for a rating. The tests walk it by pressing nodes, and check at each stop which
 * screen is left, what was saved and which level events were reported. A win is either played out
 * or declared by firing the signal, where only the moments after it matter. Reading the events
 * empties them, so tests also call Story just to drop what came before. The last suite presses the
 * back key at several delays after various steps and expects a working menu each time.
 */
#include "gameplay/scene/main_road.hpp"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/signals/signal_bus.hpp"
#include "engine/tasks/frame_loop.hpp"
#include "engine/ui/image.hpp"
#include "foundation/signals/gameplay_signals.hpp"
#include "foundation/storage/user_data.hpp"
#include "foundation/util/value_extensions.hpp"
#include "gameplay/dock/dock.hpp"
#include "gameplay/levels/level_finished_result.hpp"
#include "gameplay/levels/level_loader.hpp"
#include "gameplay/levels/level_progress_storage.hpp"
#include "gameplay/levels/level_signals.hpp"
#include "gameplay/levels/loaded_level_info.hpp"
#include "gameplay/scene/app_core.hpp"
#include "play/play_fixture.hpp"

namespace mornetta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// With one level to go, the next win brings the offer of a rare level. With none to go, as in the
// constant below, the rare level is itself the next to be played.
constexpr const char* kRareLevelNext = R"({"levels_before_rare": 1})";
constexpr const char* kRareLevelDue = R"({"levels_before_rare": 0, "is_rare_level_tutorial_shown": true})";

class MainRoadTest : public PlayTest {
 protected:
  // The level events since the last call, each with the parameter that says most about it.
  std::vector<std::string> Story() {
    // Events missing from this table are left out of the story. An empty parameter means that the
    // event is told by its name alone.
    static const std::map<std::string, std::string> kTelling{
        {"g_start_level", "placement"}, {"g_finish_level", "result"}, {"g_rareCategory_show", "action"},
        {"skip_rare_level", ""},        {"g_rateus_shown", ""},       {"g_rateus_viewed", ""}};
    std::vector<std::string> story;
    for (const auto& event : Do("events").At("events").Items()) {
      const auto telling = kTelling.find(event.At("name").AsText());
      // An event can be reported to more than one destination, so only one of them is followed and
      // nothing is told twice.
      if (telling == kTelling.end() || event.At("destination").AsText() != "firebase") continue;
      const auto& [name, parameter] = *telling;
      story.push_back(parameter.empty() ? name : name + " " + event.At("params").At(parameter).AsText());
    }
    return story;
  }

  // Where the dock's last word would; the moments that follow are what these tests are about.
  void DeclareWin() { Resolve<SignalBus>().Fire(LevelCompleted{Resolve<LevelLoader>().LoadedLevelInfo()}); }

  void ExpectToRestOn(const std::string& screen) {
    // The wait lets transitions finish first. Then exactly one screen may be left, input must be
    // on and something must be there to tap, so a stuck fade or a leftover dialog fails.
    Wait(8s);
    const auto view = Look();
    EXPECT_THAT(view.screens, ElementsAre(screen));
    EXPECT_TRUE(view.input);
    EXPECT_THAT(view.TappableNames(), testing::Not(IsEmpty()));
  }

  void ExpectText(const std::string& text) {
    // The node is looked up by the text it shows, and is given 5 seconds to appear.
    WaitUntil([&] { return Look().Find(text) != nullptr; }, text, 5s);
  }

  const UserData& Player() { return Resolve<UserData>(); }
};

TEST_F(MainRoadTest, ANewPlayerFinishesTheTutorialAndTwoLevels) {
  Start();
  FinishTutorial();
  ExpectText("Level 1 complete");
  Press("Level 2");
  SolveLevel();
  ExpectText("Level 2 complete");
  Press("Main menu");
  WaitForScreen("MainMenu");
  ExpectText("Level 3");
  EnterLevel();
  SolveLevel();
  ExpectToRestOn("StandardLevelResultScreen");
  // Placement tells where a level was entered from: the tutorial and level 3 from the main way in,
  // level 2 from the result screen of the win before.
  EXPECT_THAT(Story(), ElementsAre("g_start_level main", "g_finish_level win", "g_start_level win",
                                   "g_finish_level win", "g_start_level main", "g_finish_level win"));
  // Killed, not closed, so level 4 can appear only if the win had already been saved.
  Kill();
  Start();
  WaitForScreen("MainMenu");
  ExpectText("Level 4");
}

// The last word is seen to go before its turn ends, and the win is told and shown only after that: nothing of it,
// neither its finish event nor the result, comes while the word fades.
TEST_F(MainRoadTest, TheLastWordGoesBeforeItsTurnEndsAndTheWinIsToldAfterIt) {
  constexpr Seconds kWordLeaves = 1.2s + 0.5s;
  StartAtLevel(3);
  EnterLevel();
  while (Resolve<Dock>().Words().LevelWords().size() > 1) SolveWord();
  Story();
  std::vector<std::string> heard;
  auto& bus = Resolve<SignalBus>();
  // Declared after the list that its handlers write to, so it is destroyed first.
  Subscriptions subscriptions;
  subscriptions += bus.Subscribe<TurnProcessingFinished>([&](const TurnProcessingFinished& turn) {
    heard.emplace_back(turn.Result.IsSuccess() ? "turn succeeded" : "turn failed");
  });
  subscriptions += bus.Subscribe<LevelCompleted>([&] { heard.emplace_back("level completed"); });

  DockTiles(Resolve<Dock>().IssuedWords().front()->GetSyllablesWord());
  PressSubmit();
  const Seconds submitted = Frames().Time();
  // Goes frame by frame, so that a finish event or a change of state that came even one frame
  // before the end of the turn would be caught.
  while (heard.empty()) {
    ASSERT_THAT(Story(), IsEmpty()) << "at " << (Frames().Time() - submitted).count() << " s";
    ASSERT_EQ(Look().state, "GameplayState");
    GetEngine().RunFrame(HeadlessEngine::kFrame);
  }
  // One frame is allowed for, since time moves on in whole frames. The loop stops in the first
  // frame that brings a signal, so the two expected below must have come in that same frame, in
  // that order.
  EXPECT_GE(Frames().Time() - submitted, kWordLeaves - HeadlessEngine::kFrame);
  EXPECT_THAT(heard, ElementsAre("turn succeeded", "level completed"));
  EXPECT_THAT(Story(), ElementsAre("g_finish_level win"));
  WaitForState("LevelCompleteState");
  EXPECT_EQ(Player().LevelIndex(), 3);
}

TEST_F(MainRoadTest, TheMenuComesToRestAndStaysThroughTheBackKeyAndRefusedWays) {
  StartAtLevel(2);
  Back();
  // Both ways are refused with an exception, the second because a level not yet finished has no
  // result to show. The menu has to remain usable after them.
  EXPECT_THROW(Resolve<AppCore>().GoToTutorial(), ArgumentException);
  EXPECT_THROW(Resolve<AppCore>().GoToResultScreen(Resolve<MainRoad>().NextLevel()), ArgumentException);
  ExpectToRestOn("MainMenu");
  // A menu at rest should not be drawn again, so the count of redraws is compared across ten idle
  // seconds.
  const int redraws = Do("stats").At("redraws").AsInt();
  Wait(10s);
  // A countdown may have moved on by a minute.
  EXPECT_LE(Do("stats").At("redraws").AsInt(), redraws + 1);
}

TEST_F(MainRoadTest, ALevelContinuesAsItWasLeft) {
  // All that the player sees of the tiles, the clues, the hints and the lives.
  const auto picture = [&] {
    WaitForScreen("GameplayUi");
    WaitForPuzzle();
    // Gives moving tiles and changing colours time to settle, as positions and colours are
    // compared.
    Wait(3s);
    std::vector<std::string> parts;
    for (const auto& view : Look().nodes) {
      const auto* image = view.node->Get<Image>();
      if (!image && !view.text) continue;
      // An image is recorded by its colour and anything else by its text, each with its name and
      // its centre rounded to whole units.
      const auto look = image ? ColorExtensions::ToHexRGBA(image->GetColor()) : *view.text;
      parts.push_back(
          fmt::format("{} {} at {:.0f},{:.0f}", view.name, look, view.rect.Center().x, view.rect.Center().y));
    }
    // Sorted, so that a level rebuilt with its nodes in another order still compares equal.
    std::ranges::sort(parts);
    return parts;
  };
  const std::map<std::string, std::function<void()>> ways{
      {"back key", [&] { Back(); }},
      {"back button", [&] { Press("GoToMainMenu"); }},
      {"pause dialog", [&] { Press("ShowPauseDialog"), WaitForScreen("PauseDialog"), Press("GoToMainMenu"); }},
      {"closing the game", [&] { Restart(); }},
      {"killed in the background", [&] { Do("app pause"), Kill(), Start(); }},
      {"killed in the settings", [&] { Press("GoToSettings"), Kill(), Start(); }},
  };
  for (const auto& [name, leave] : ways) {
    SCOPED_TRACE(name);
    StartAtLevel(3);
    EnterLevel();
    const auto fresh = picture();
    SolveWord();
    SubmitWrongWord();
    Press("TryUseBooster");
    const auto left = picture();
    // Guards the comparison below: had the moves changed nothing visible, a level that simply
    // started over would pass as continued.
    ASSERT_NE(left, fresh);

    leave();
    WaitForScreen("MainMenu");
    // Leaving may report a finish. It is dropped here, because what counts is that continuing
    // reports neither a start nor a finish.
    Story();
    Press("ContinueGame");
    EXPECT_EQ(picture(), left);
    EXPECT_THAT(Story(), IsEmpty());
    Quit();
    // The next way has to begin with an untouched level, without the progress saved by this one.
    std::filesystem::remove_all(folders.Data());
  }
}

TEST_F(MainRoadTest, TheMenuRestartsALevelOnlyWhenConfirmed) {
  StartAtLevel(3);
  // There is nothing to restart before the level has been entered.
  EXPECT_FALSE(CanPress("Restart"));
  EnterLevel();
  SolveWord();
  Back();
  EXPECT_THAT(Story(), ElementsAre("g_start_level main", "g_finish_level quit"));
  Press("Restart");
  Press("Cancel");
  ExpectToRestOn("MainMenu");
  EXPECT_THAT(Story(), IsEmpty());

  Press("Restart");
  Press("Confirm");
  WaitForScreen("GameplayUi");
  // The abandoned attempt is closed as failed before the new one is reported as started.
  EXPECT_THAT(Story(), ElementsAre("g_finish_level fail", "g_start_level restart"));
  EXPECT_EQ(LevelFinishedResult::Of(*Resolve<LevelLoader>().LoadedLevelInfo()).WordsCollected, 0);
}

TEST_F(MainRoadTest, TheSettingsGoBackToWhereTheyWereOpenedEvenAtTheFirstLevel) {
  StartAtLevel(1);
  Press("GoToSettings");
  Press("Close");
  ExpectToRestOn("MainMenu");
  EnterLevel();
  const auto level = Resolve<LevelLoader>().LoadedLevelInfo();
  Press("GoToSettings");
  WaitForScreen("SettingsMainPage");
  Back();
  ExpectToRestOn("GameplayUi");
  // The same level info must still be loaded, so visiting the settings has not loaded the level
  // again.
  EXPECT_EQ(Resolve<LevelLoader>().LoadedLevelInfo(), level);
}

TEST_F(MainRoadTest, AHardLevelIsAnnouncedAndCelebratedAsOne) {
  StartAtLevel(14);
  EnterLevel();
  DeclareWin();
  ExpectText("Hard level 15");
  // The win just declared is of level 14. The hard level is only announced here, and the
  // celebration waits until 15 itself is won.
  EXPECT_FALSE(Look().Find("Hard Win"));
  Press("GoToNextLevel");
  SolveLevel();
  ExpectText("Hard level 15 complete");
  ExpectText("Hard Win");
  ExpectText("Level 16");
}

TEST_F(MainRoadTest, ARareLevelIsOfferedForAVideoAndPlayed) {
  StartAtLevel(10, kRareLevelNext);
  EnterLevel();
  DeclareWin();
  WaitForScreen("PlayRareLevelDialog");
  Story();

  Do("network off");
  Press("Play");
  WaitForScreen("CheckInternetConnectionDialog");
  Press("Confirm");
  Do("network on");
  // A declined video must neither open the level nor report anything, just like the attempt
  // without a network before it.
  Do("sheets decline");
  Press("Play");
  Wait(10s);
  EXPECT_THAT(Story(), IsEmpty());

  Do("sheets accept");
  Press("Play");
  WaitForScreen("RareLevelOpenedDialog");
  Press("Confirm");
  SolveLevel();
  ExpectToRestOn("RareLevelResultScreen");
  ExpectText("Rare level 1 complete");
  // The rare level stands beside the main road: level 11 is next, as it was before the detour.
  ExpectText("Level 11");
  EXPECT_THAT(Story(), ElementsAre("g_rareCategory_show play", "g_start_level rare", "g_finish_level win"));
  EXPECT_EQ(Player().RareLevelIndex(), 1);
  EXPECT_TRUE(Player().IsRareLevelTutorialShown());
}

TEST_F(MainRoadTest, AnOfferThatIsPassedOverComesBackLater) {
  StartAtLevel(10, kRareLevelNext);
  EnterLevel();
  DeclareWin();
  Story();
  // Closing the offer asks for confirmation. Cancel returns to the offer, which is why Close can
  // be pressed a second time, and Confirm passes it over.
  for (const char* answer : {"Cancel", "Confirm"}) {
    Press("Close");
    Press(answer);
  }
  ExpectToRestOn("StandardLevelResultScreen");
  Press("GoToNextLevel");
  EXPECT_THAT(Story(), ElementsAre("g_rareCategory_show skip", "g_start_level win"));
  EXPECT_EQ(Player().RareLevelIndex(), 0);
  // The counter starts again at 10, while the index stays at 0, so the same rare level will be
  // offered later.
  EXPECT_EQ(Player().LevelsBeforeRareLevel(), 10);
}

TEST_F(MainRoadTest, ASkippedRareLevelIsReportedOnceAsFailedAndForgotten) {
  // With no pause required between adverts, the interstitial awaited below can come at once.
  folders.PatchAsset("config/ads.json", R"({"inter_timeout": 0})");
  for (const bool fromPause : {false, true}) {
    SCOPED_TRACE(fromPause);
    StartAtLevel(11, kRareLevelDue);
    ExpectText("Rare level 1");
    EnterLevel();
    // Read while the level is loaded, to look up its saved progress after the skip.
    const auto id = Resolve<LevelLoader>().LoadedLevelInfo()->Id();
    SolveWord();
    Press("SkipRareLevel");
    Press("Cancel");
    // Leaving for the menu is not skipping: the rare level is still the next one there.
    Press("GoToMainMenu");
    ExpectText("Rare level 1");
    EnterLevel();
    Story();
    if (fromPause) Press("ShowPauseDialog"), WaitForScreen("PauseDialog");
    Press("SkipRareLevel");
    Press("Confirm");
    WaitUntil([&] { return Look().sheet.has_value(); }, "the interstitial");
    ExpectToRestOn("MainMenu");
    ExpectText("Level 11");
    EXPECT_THAT(Story(), ElementsAre("g_finish_level fail", "skip_rare_level"));
    Restart();
    WaitForScreen("MainMenu");
    // A skipped rare level counts as passed, so the index moves on, unlike for an offer that was
    // passed over.
    EXPECT_EQ(Player().RareLevelIndex(), 1);
    EXPECT_FALSE(Resolve<LevelProgressStorage>().HasProgress(id));
    Quit();
  }
}

TEST_F(MainRoadTest, TheRatingIsAskedForOnceAndTheLevelWonOnce) {
  folders.PatchAsset("config/rate_us.json", R"({"level_indexes": [2]})");
  for (const bool accepts : {true, false}) {
    SCOPED_TRACE(accepts);
    StartAtLevel(2);
    EnterLevel();
    // Leaves the system's sheet open until it is answered, so the review sheet can be seen before
    // it is accepted below.
    Do("sheets manual");
    SolveLevel();
    WaitForScreen("RateUsDialog");
    // A second win signal arrives while the rating dialog is open. It must not count: the story
    // has a single win and the player is at level 3, not 4.
    DeclareWin();
    accepts ? Press("Confirm") : Back();
    Wait(2s);
    EXPECT_EQ(Look().sheet == "review", accepts);
    Do("sheets accept");
    ExpectToRestOn("StandardLevelResultScreen");
    EXPECT_THAT(Story(), ElementsAre("g_start_level main", "g_finish_level win", "g_rateus_shown", "g_rateus_viewed"));
    EXPECT_EQ(Player().LevelNumber(), 3);
    EXPECT_EQ(Player().IsRated(), accepts);
    Quit();
  }
}

// One case of the back key suite. The name becomes part of the test's name, so it may hold only
// letters and digits.
struct Moment {
  const char* name;
  const char* player;
  // Pressed in turn within a level; "win" and "lose" end it.
  std::vector<std::string> script;
};

class BackKeyTest : public MainRoadTest, public testing::WithParamInterface<Moment> {
 protected:
  // Win and lose are sent as signals, without playing the level to its end; any other action is
  // the name of a node to press.
  void Act(const std::string& action) {
    if (action == "win") return DeclareWin();
    if (action == "lose") return Resolve<SignalBus>().Fire<NoLivesLeft>();
    Press(action);
  }
};

TEST_P(BackKeyTest, AtAnyTimeAfterwardsLeavesOneScreenThatWorks) {
  folders.PatchAsset("config/ads.json", R"({"inter_timeout": 0})");
  // The delays let the key fall into different stages of the transition that the script has set
  // off.
  for (const Seconds delay : {0.1s, 0.4s, 0.7s}) {
    SCOPED_TRACE(delay.count());
    StartAtLevel(11, GetParam().player);
    EnterLevel();
    for (const auto& action : GetParam().script) Act(action);
    Wait(delay);
    Back();
    Wait(10s);
    // An advert, or a fade, may have taken the key.
    if (Look().state != "MainMenuState") Back();
    ExpectToRestOn("MainMenu");
    // Back in the menu no level may remain loaded, and entering one must still lead to a puzzle.
    EXPECT_FALSE(Resolve<LevelLoader>().LoadedLevelInfo());
    EnterLevel();
    WaitForPuzzle();
    Quit();
    std::filesystem::remove_all(folders.Data());
  }
}

// The first argument is left empty on purpose, which gives the suite no prefix, and the lambda at
// the end names each case after its moment.
INSTANTIATE_TEST_SUITE_P(
    , BackKeyTest,
    testing::Values(Moment{"Win", kRareLevelNext, {"win"}}, Moment{"NextLevel", "{}", {"win", "GoToNextLevel"}},
                    Moment{"ToTheMenu", "{}", {"win", "Main menu"}},
                    Moment{"RareVideo", kRareLevelNext, {"win", "Play"}},
                    Moment{"RarePassedOver", kRareLevelNext, {"win", "Close", "Confirm"}},
                    Moment{"RareSkipped", kRareLevelDue, {"ShowPauseDialog", "SkipRareLevel", "Confirm"}},
                    Moment{"OutOfLives", "{}", {"lose"}}, Moment{"Settings", "{}", {"GoToSettings"}},
                    Moment{"Restart", "{}", {"ShowPauseDialog", "Restart", "Confirm"}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace mornetta

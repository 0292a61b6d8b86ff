/*
 * Plays periodic events through the whole game, from the wait before the first one to rewards,
 * expiry and the next in turn. Event definitions are written as assets before the launch, the
 * `clock` command moves time, and a visit to the menu lets the game act on it. The tests drive the
 * screens by presses or, where the play itself does not matter, change the persistent record
 * directly. They then compare that record, the boosters and the screens with what should be left.
 */
#include <fmt/format.h>

#include "engine/locale/localization.hpp"
#include "foundation/storage/reward_persistent_data.hpp"
#include "foundation/storage/user_data.hpp"
#include "gameplay/levels/level_provider.hpp"
#include "gameplay/scene/app_core.hpp"
#include "meta/periodic_events/periodic_event_service.hpp"
#include "meta/periodic_events/periodic_events_config.hpp"
#include "meta/periodic_events/periodic_events_persistent_data.hpp"
#include "play/play_fixture.hpp"
#include "support/test_levels.hpp"

namespace mornetta {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Two stages, of two levels and of one, that pay 2 magnifiers and 3 fireworks.
PeriodicEventInfo SmallEvent(const std::string& id,
                             const std::vector<std::string>& levels = {"flat", "banana", "stacked"}) {
  // The 48 is the event's length in hours: one left alone for 54 hours has been over for six. A
  // reward carries the id of its stage, such as "ev_1_2", and by that id it is later found among
  // the rewards received.
  return {id,
          id,
          id,
          48,
          {{id + "_1", {{levels[0]}, {levels[1]}}, {BoosterName::magnifier, 2, id + "_1"}},
           {id + "_2", {{levels[2]}}, {BoosterName::fireworks, 3, id + "_2"}}}};
}

class PeriodicEvents : public PlayTest {
 protected:
  // The assets have to be in place before a test starts the game. Three English events let the
  // tests follow the rotation. The Spanish "ev_1" has other level ids in the same positions, which
  // is what a change of language has to map.
  PeriodicEvents() {
    showsEvents = true;
    TestLevels::Write(folders);
    Ship("en", {SmallEvent("ev_1"), SmallEvent("ev_2"), SmallEvent("ev_3")});
    Ship("es", {SmallEvent("ev_1", {"uno", "dos", "tres"})});
  }

  // Called again for a language before the start, it puts another set of events in place of the
  // constructor's.
  void Ship(std::string_view language, std::vector<PeriodicEventInfo> events) {
    folders.WriteAsset(fmt::format("config/generated/periodic_events.{}.json", language),
                       ToJson(PeriodicEventsStorage::Section{std::move(events)}));
  }

  // Events begin and end only as the menu is entered.
  void ReturnToMenuAfter(std::chrono::hours away) {
    // The command takes seconds relative to the present, so 24h is sent as 86400. Zero only enters
    // the menu again, and a negative time sets the clock back.
    Do(fmt::format("clock {}", std::chrono::seconds(away).count()));
    // The detour makes the menu be entered anew even when the game is on it already.
    Resolve<AppCore>().GoToDailyChallenges();
    Resolve<AppCore>().GoToMainMenu();
  }

  // The first event comes after a wait of 24 hours. Marking the announcement and the introduction
  // as shown keeps their dialogs from covering the menu, so that "GoToEvent" can be pressed at
  // once.
  void StartWithEvent() {
    StartAtLevel(2);
    ReturnToMenuAfter(24h);
    Record().SetNewEventShown();
    Record().SetIntroductionScreenShown(true);
  }

  // The three seconds give a late dialog time to open. The match is exact, so one more screen
  // beside the menu fails it.
  void ExpectMenuStaysQuiet() {
    ReturnToMenuAfter(0h);
    Wait(3s);
    EXPECT_THAT(Look().screens, ElementsAre("MainMenu"));
    EXPECT_FALSE(CanPress("GoToEvent"));
  }

  PeriodicEventsPersistentData& Record() { return Resolve<PeriodicEventsPersistentData>(); }
  // There must be an event: with none, `CurrentEvent()` tests as false and may not be
  // dereferenced.
  const PeriodicEvent& Current() { return *Record().CurrentEvent(); }
  int Boosters(BoosterName name) { return Resolve<UserData>().GetBoosterCount(name); }
};

TEST_F(PeriodicEvents, AnEventStartsAfterItsWaitUncoversItsTilesPaysEachStageOnceAndCompletes) {
  StartAtLevel(2);
  const int magnifiers = Boosters(BoosterName::magnifier);
  const int fireworks = Boosters(BoosterName::fireworks);
  // One hour short of the 24, so the menu must not start anything yet.
  ReturnToMenuAfter(23h);
  ASSERT_FALSE(Record().CurrentEvent());
  ReturnToMenuAfter(1h);
  Press("OnPlayEventClicked");
  WaitForScreen("PeriodicEventsTutorialDialog");
  for (int slide = 0; slide < 3; ++slide) Press("Continue");

  // Takes the second tile, "banana", before the first, to show that the levels of a stage can be
  // won out of order.
  Press("2");
  EXPECT_FALSE(Look().Find("Artwork"));
  Press("PlayLevel");
  SolveLevel();
  Press("GoToEvent");
  WaitForScreen("PeriodicEventScreen");
  Wait(1s);
  EXPECT_THAT(Current().CompletedLevels(), ElementsAre("banana"));
  EXPECT_TRUE(Look().Find("Artwork"));

  // "flat" is what remains of the first stage, so winning it completes the stage.
  Press("PlayLevel");
  SolveLevel();
  WaitForScreen("PeriodicEventLevelResultScreen");
  Wait(1s);
  // A completed stage offers no next level; the way on leads through the event screen, where the
  // reward waits.
  EXPECT_FALSE(CanPress("GoToNextLevel"));
  Press("GoToEvent");
  WaitForScreen("PeriodicEventStageRewardDialog");
  Press("Confirm");
  Wait(2s);

  // From another page, the button first brings back the stage in progress.
  Do("drag 100 400 400 400");
  Press("To current postcard");
  Wait(1s);
  // The press has only turned the page: the game is still on the event screen and no level has
  // begun.
  EXPECT_EQ(Look().state, "PeriodicEventState");
  Press("PlayLevel");
  SolveLevel();
  WaitForScreen("PeriodicEventLevelResultScreen");

  // The last reward is still owed when the game dies, and the menu pays it.
  Kill();
  Start();
  WaitForScreen("PeriodicEventRewardDialog");
  Press("Confirm");
  Wait(2s);
  ExpectMenuStaysQuiet();
  // The first stage was paid at its dialog and the second after the restart. Exact totals show
  // that neither was paid twice.
  EXPECT_EQ(Boosters(BoosterName::magnifier), magnifiers + 2);
  EXPECT_EQ(Boosters(BoosterName::fireworks), fireworks + 3);
  EXPECT_THAT(Resolve<RewardPersistentData>().PeriodicEventRewards(), ElementsAre("ev_1_1", "ev_1_2"));
  Press("RewardGallery");
  Wait(1s);
  EXPECT_EQ(Look().With("PeriodicEventRewardPresenter").size(), 2U);
  // Each postcard goes by a name of its own.
  EXPECT_TRUE(Look().Find(Localize("postcard_ev_1_1")));
  EXPECT_TRUE(Look().Find(Localize("postcard_ev_1_2")));
}

TEST_F(PeriodicEvents, AnUnfinishedEventSaysSoOnceAndComesRoundAgainAfterTheOthers) {
  StartWithEvent();
  // One win out of three levels, so the event will run out unfinished.
  Record().RegisterLevelAsCompleted("flat");
  ReturnToMenuAfter(54h);
  WaitForScreen("PeriodicEventFailDialog");
  Press("Confirm");
  Wait(2s);
  ExpectMenuStaysQuiet();

  // The pause counts from the expiry, which was six hours before it was noticed.
  ReturnToMenuAfter(41h);
  EXPECT_FALSE(Record().HasOngoingEvent());
  // Six hours had passed at the fail dialog, and 41 more make 47. This last hour makes 48, when
  // the pause is over and the next event begins.
  ReturnToMenuAfter(1h);
  std::vector<std::string> played;
  // The first round, "ev_2", is left unfinished and the other three are completed. So "ev_2" is
  // due again once "ev_3" and the earlier failed "ev_1" have had their turn.
  for (const bool completes : {false, true, true, true}) {
    ASSERT_TRUE(Record().HasOngoingEvent());
    // This holds for "ev_1" too: the "flat" won in its failed run does not count in the new one.
    EXPECT_EQ(Current().CompletedLevelsCount(), 0);
    played.push_back(Current().Info().Id);
    if (completes) {
      for (const auto& level : Current().Info().LevelIds()) Record().RegisterLevelAsCompleted(level);
    }
    // 97 hours outlast the 48 of the event and the 48 of the pause, so a single visit to the menu
    // both ends one event and begins the next.
    ReturnToMenuAfter(97h);
  }
  EXPECT_THAT(played, ElementsAre("ev_2", "ev_3", "ev_1", "ev_2"));
  // Each of the three has been completed by now, so none is left to come round.
  EXPECT_FALSE(Record().HasOngoingEvent());
}

TEST_F(PeriodicEvents, NoWonLevelIsLostToTheClockTheServerOrTheLanguage) {
  StartWithEvent();
  Record().RegisterLevelAsCompleted("banana");
  // This puts the clock well before the event's own start, which must not end it.
  ReturnToMenuAfter(-200h);
  EXPECT_TRUE(Record().HasOngoingEvent());

  // The won level keeps its tile, and does not win a second one that the server moved it to.
  Resolve<PeriodicEventsStorage>().UpdateData({{SmallEvent("ev_1", {"banana", "smooth", "shuffle"})}});
  ReturnToMenuAfter(0h);
  // The update asks for "banana", "smooth", "shuffle". The second tile keeps the won "banana", so
  // "smooth" is not used. The first stays "flat", as "banana" would otherwise appear twice. The
  // third has no such claim on it and becomes "shuffle".
  EXPECT_THAT(Current().Info().LevelIds(), ElementsAre("flat", "banana", "shuffle"));
  EXPECT_THAT(Current().CompletedLevels(), ElementsAre("banana"));

  Localization().Select("es");
  Resolve<LevelProvider>().InitializeLevelDatabase();
  Resolve<PeriodicEventService>().SetLocalizedCompletedLevels();
  Resolve<PeriodicEventService>().SetCurrentLocalizedEventInfo();
  Restart();
  // A win follows its position and not its id: "banana" was second in the English event and "dos"
  // is second in the Spanish one, which leaves "uno" as the first level still open.
  EXPECT_THAT(Current().CompletedLevels(), ElementsAre("dos"));
  EXPECT_EQ(Current().TryGetFirstIncompleteLevelId(), "uno");
}

TEST_F(PeriodicEvents, ARewardStaysInTheStashUntilItIsPaid) {
  StartWithEvent();
  // Stages count from 0, so this is the second one, whose reward is "ev_1_2".
  Record().StashStageReward(1);
  const auto failToPay = [](const StageReward&) { throw IoException("The disk is gone."); };
  // When paying throws, the exception passes through and the reward stays stashed.
  EXPECT_THROW(Record().TryPullStashedReward(failToPay), IoException);
  // Only what is on the disk survives this, so the reward must have been saved when it was
  // stashed.
  Kill();
  Start();
  WaitForScreen("PeriodicEventStageRewardDialog");
  // The reward is already recorded and the stash empty while the dialog is still open, before
  // "Confirm" is pressed.
  EXPECT_THAT(Resolve<RewardPersistentData>().PeriodicEventRewards(), ElementsAre("ev_1_2"));
  EXPECT_FALSE(Record().HasStashedReward());
  // The first reward of all, paid on the menu: its gallery is a tap away.
  Press("Confirm");
  WaitUntil([&] { return CanPress("RewardGallery"); }, "the gallery's button");
}

TEST_F(PeriodicEvents, AMissingLevelAndASecondWinLeaveTheScreenUsable) {
  // "gone" is in no level database, and as the first level of the event it is the one that the
  // play button takes first.
  Ship("en", {SmallEvent("ev_1", {"gone", "flat", "banana"})});
  ExpectError("Level 'gone' of periodic event 'ev_1'");
  StartWithEvent();
  Press("GoToEvent");
  // Playing the missing level logs the expected error and leaves the event screen usable, so the
  // second tile can be picked next.
  Press("PlayLevel");
  Press("2");
  Press("PlayLevel");
  WaitForPuzzle();
  // Records the win while the level is still being played, so that solving it below wins it a
  // second time. The list must still hold "flat" once.
  Record().RegisterLevelAsCompleted("flat");
  SolveLevel();
  Press("GoToNextLevel");
  Press("GoToEvent");
  WaitForScreen("PeriodicEventScreen");
  EXPECT_THAT(Current().CompletedLevels(), ElementsAre("flat"));
}

TEST_F(PeriodicEvents, AnEndThatIsNotADateIsMendedAndTheNextEventStillComes) {
  // "soon" cannot be read as a date. The rest of the record is sound, so "ev_1" is known as the
  // last event and "ev_2" must follow.
  folders.WriteSaved("periodic_event_data.sav", R"({"first_launch": "03/01/2026 12:00:00", "last_event_id": "ev_1",
      "last_event_finish": "soon", "finished_events": ["ev_1"], "finished_stages": {"ev_1": 0}})");
  ExpectError("last_event_finish");
  StartAtLevel(2);
  ASSERT_TRUE(Record().HasOngoingEvent());
  EXPECT_EQ(Current().Info().Id, "ev_2");
  // The unreadable value must also be gone from the saved file, or the next launch would meet it
  // again.
  EXPECT_THAT(folders.ReadSaved("periodic_event_data.sav"), Not(HasSubstr("soon")));
}

TEST_F(PeriodicEvents, ALevelStartedOnceItsEventHasRunOutGivesWayToTheEventScreen) {
  // The two seconds leave time for a level to open by mistake after the screen has appeared.
  const auto expectEventScreenWithoutPlay = [&] {
    WaitForScreen("PeriodicEventScreen");
    Wait(2s);
    EXPECT_EQ(Look().state, "PeriodicEventState");
    EXPECT_FALSE(CanPress("PlayLevel"));
  };
  StartWithEvent();
  Press("GoToEvent");
  Press("PlayLevel");
  SolveLevel();
  WaitForScreen("PeriodicEventLevelResultScreen");
  // 172800 seconds are 48 hours, the whole length of the event. The end is passed while the result
  // screen is open and its next button is still on offer.
  Do("clock 172800");
  Press("GoToNextLevel");
  expectEventScreenWithoutPlay();
  EXPECT_THAT(Current().CompletedLevels(), ElementsAre("flat"));

  // Takes the same 48 hours back, so that the event runs again for the next case.
  Do("clock -172800");
  Press("Close");
  WaitForScreen("MainMenu");
  Press("GoToEvent");
  // The button must be there before the clock moves, so that what gets pressed was offered while
  // the event still ran.
  WaitUntil([&] { return CanPress("PlayLevel"); }, "the play button");
  Do("clock 172800");
  Press("PlayLevel");
  expectEventScreenWithoutPlay();

  // A level won after the end shows its result, but offers no next one.
  Do("clock -172800");
  Back();
  WaitForScreen("MainMenu");
  Press("GoToEvent");
  Press("PlayLevel");
  WaitForPuzzle();
  Do("clock 172800");
  SolveLevel();
  WaitForScreen("PeriodicEventLevelResultScreen");
  Wait(1s);
  EXPECT_FALSE(CanPress("GoToNextLevel"));
  // The level solved after the end is not counted; "flat" from the first case is still the single
  // win.
  EXPECT_THAT(Current().CompletedLevels(), ElementsAre("flat"));
}

TEST_F(PeriodicEvents, TheResultScreenLeadsToTheMenuWhenThePlayersDataHasLostTheEvent) {
  StartWithEvent();
  Press("GoToEvent");
  Press("PlayLevel");
  WaitForPuzzle();
  // Forgets the event while one of its levels is being played, so the result screen has neither a
  // next level nor an event to lead to.
  Record().Reset();
  SolveLevel();
  WaitForScreen("PeriodicEventLevelResultScreen");
  Wait(1s);
  EXPECT_FALSE(CanPress("GoToNextLevel") || CanPress("GoToEvent"));
  Press("GoToMainMenu");
  WaitForScreen("MainMenu");

  // After the reset the wait for a first event begins again, so another 24 hours are needed.
  ReturnToMenuAfter(24h);
  Record().SetNewEventShown();
  Record().SetIntroductionScreenShown(true);
  Press("GoToEvent");
  Press("PlayLevel");
  SolveLevel();
  WaitForScreen("PeriodicEventLevelResultScreen");
  // This time the event is lost after the result screen has offered its next button, and pressing
  // that button must fall back to the menu.
  Record().Reset();
  Press("GoToNextLevel");
  WaitForScreen("MainMenu");
}

}  // namespace

}  // namespace mornetta

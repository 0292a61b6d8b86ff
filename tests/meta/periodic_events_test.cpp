/*
 * Checks the rules of timed events: the numbering of their levels, saved progress and rewards, and
 * the schedule that starts and ends them. Time comes from a Calendar that the tests set by hand,
 * so a limit can be tried on the exact second and one second past it. Loading the record again
 * from the same folders shows what a restart keeps. The schedule works on that record and a list
 * of events: Update ends, starts or refreshes an event as the clock and the list demand, and
 * returns the ids of levels the event has given up.
 */
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/errors.hpp"
#include "foundation/storage/path_service.hpp"
#include "foundation/util/date_time_provider.hpp"
#include "meta/periodic_events/periodic_event_schedule.hpp"
#include "meta/periodic_events/periodic_events_config.hpp"
#include "meta/periodic_events/periodic_events_persistent_data.hpp"
#include "support/console_lines.hpp"
#include "support/test_engine.hpp"
#include "support/test_folders.hpp"

namespace mornetta {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Calendar final : IDateTimeProvider {
  DateTime Now() const override { return now; }
  DateTime now{2026, 3, 1, 12, 0};
};

PeriodicEventStage Stage(const std::string& artwork, const std::vector<std::string>& levels, int coins) {
  PeriodicEventStage stage{.ArtworkLiteral = artwork, .Reward = {BoosterName::magnifier, coins, ""}};
  for (const auto& id : levels) stage.Levels.push_back({id, EventLevelDifficulty::Normal});
  return stage;
}

// Two postcards: the first of one tile, the second of four.
PeriodicEventInfo TwoStages(const std::string& id = "ev_1") {
  // Counted through both stages, m1 has index 0 and r1 to r4 have 1 to 4.
  return {.Id = id,
          .Title = "Spring",
          .DurationInHours = 48,
          .Stages = {Stage("meadow", {"m1"}, 1), Stage("river", {"r1", "r2", "r3", "r4"}, 2)}};
}

class PeriodicEventRules : public testing::Test {
 protected:
  // A second call is a restart.
  PeriodicEventsPersistentData& Load() { return record.emplace(calendar, config, paths); }

  TestFolders folders;
  TestEngine engine{folders.Complete()};
  Calendar calendar;
  PeriodicEventsConfig config;
  PathService paths;
  // Declared last because it is built from the calendar, config and paths above, and so it is also
  // destroyed before them.
  std::optional<PeriodicEventsPersistentData> record;
};

TEST_F(PeriodicEventRules, LevelIndexesRunOnThroughTheStages) {
  const auto info = TwoStages();
  EXPECT_EQ(info.LevelCount(), 5);
  EXPECT_THAT(info.LevelIds(), ElementsAre("m1", "r1", "r2", "r3", "r4"));
  // The one level of the first stage is counted off first: 3 - 1 = 2, the third level of river.
  EXPECT_EQ(info.GetLevelIdByLevelIndex(3), "r3");
  EXPECT_EQ(info.GetLevelIdByLevelIndex(5), "");
  EXPECT_EQ(info.TryGetLevelIndex("r2"), 2);
  EXPECT_EQ(info.TryGetLevelIndex("x"), std::nullopt);
  const auto place = info.GetStageByLevelIndex(2);
  EXPECT_EQ(place.Stage.ArtworkLiteral, "river");
  EXPECT_EQ(place.StageWiseLevelIndex, 1);
  // The dimension is the side of the smallest square that holds the tiles: 4 give 2, while 5 no
  // longer fit into 2 x 2 and give 3.
  EXPECT_EQ(info.GetStageAt(1).GetDimension(), 2);
  EXPECT_EQ(Stage("five", {"a", "b", "c", "d", "e"}, 0).GetDimension(), 3);
  EXPECT_THROW(info.GetStageAt(2), ArgumentOutOfRangeException);
  EXPECT_THROW(Stage("none", {}, 0).GetDimension(), InvalidOperationException);
}

TEST_F(PeriodicEventRules, OnlyAnEventWithLevelsAndRewardsThatCanBePaidIsPlayed) {
  EXPECT_TRUE(TwoStages().CanBePlayed());
  // Each copy from here on is broken in one place, so that a single check has to refuse it.
  auto noStages = TwoStages();
  noStages.Stages.clear();
  auto emptyStage = TwoStages();
  emptyStage.Stages[1].Levels.clear();
  auto unnamedLevel = TwoStages();
  unnamedLevel.Stages[0].Levels[0].Id.clear();
  auto debt = TwoStages();
  debt.Stages[1].Reward.Amount = -1;
  for (const auto& info : {noStages, emptyStage, unnamedLevel, debt}) EXPECT_FALSE(info.CanBePlayed());
}

TEST_F(PeriodicEventRules, StagesOpenInTurnEachPaysOnceAndTheLastOneFinishesTheEvent) {
  auto& events = Load();
  events.ActivateEvent(TwoStages());
  // A reference into the record, so it shows the progress registered below without being fetched
  // again.
  const PeriodicEvent& event = events.Current();
  EXPECT_FALSE(event.IsStageUnlocked(1));
  EXPECT_EQ(event.TryGetFirstIncompleteLevelId(), "m1");

  events.RegisterLevelAsCompleted("m1");
  EXPECT_TRUE(event.IsStageUnlocked(1));
  EXPECT_EQ(event.TryGetFirstIncompleteLevelId(), "r1");
  EXPECT_THROW(events.RegisterLevelAsCompleted("m1"), InvalidOperationException);
  EXPECT_THROW(events.RegisterLevelAsCompleted("elsewhere"), ArgumentException);
  // Within an open stage the order is free. Three of the four levels leave the event unfinished.
  for (const auto* level : {"r3", "r1", "r4"}) events.RegisterLevelAsCompleted(level);
  EXPECT_EQ(event.GetStageCompletedLevelsCount(event.GetStageAt(1)), 3);
  EXPECT_FALSE(event.IsFinished());

  calendar.now = calendar.now.AddHours(5);
  events.RegisterLevelAsCompleted("r2");
  EXPECT_TRUE(event.IsFinished());
  // It took 5 of its 48 hours, so it is finished without having expired.
  EXPECT_FALSE(event.IsExpired());
  EXPECT_EQ(event.FinishDateTime(), calendar.now);
  EXPECT_EQ(events.LastEventFinishDateTime(), calendar.now);
  EXPECT_TRUE(events.EventWasComplete(TwoStages()));
  EXPECT_FALSE(events.EventIsNeverActivated("ev_1"));
  EXPECT_TRUE(events.EventIsNeverActivated("ev_2"));

  // Each stage paid once, the oldest first; a payment that fails keeps its reward, across a restart too.
  EXPECT_THROW(events.TryPullStashedReward([](const StageReward&) { throw std::runtime_error("no coins"); }),
               std::runtime_error);
  // From here on the test goes through restarted, because Load has replaced the record that events
  // and event were taken from.
  auto& restarted = Load();
  std::vector<std::string> paid;
  const auto pay = [&](const StageReward& reward) { paid.push_back(reward.ArtworkLiteral); };
  // A call pays one reward and returns false when none is left, which ends the loop. That meadow
  // is still paid first shows that the failed payment removed nothing.
  while (restarted.TryPullStashedReward(pay)) {
  }
  EXPECT_THAT(paid, ElementsAre("meadow", "river"));
  // The order of winning is kept across the restart, not the order of the stages.
  EXPECT_THAT(restarted.Current().CompletedLevels(), ElementsAre("m1", "r3", "r1", "r4", "r2"));
}

TEST_F(PeriodicEventRules, AnEventRunsForItsHoursAndCanBeReviewedForADayAfterItEnds) {
  auto& events = Load();
  events.ActivateEvent(TwoStages());
  const DateTime start = calendar.now;
  calendar.now = start.AddHours(48);
  // The limit itself still belongs to the event: it runs at exactly 48 hours and is over one
  // second later.
  EXPECT_TRUE(events.HasOngoingEvent());
  calendar.now = start.AddHours(48).AddSeconds(1);
  EXPECT_FALSE(events.HasOngoingEvent());
  // Its time is up, but no finish has been recorded yet, so there is nothing to review.
  EXPECT_FALSE(events.HasReviewableEvent());

  events.Current().Finish(calendar.now);
  EXPECT_TRUE(events.Current().IsExpired());
  calendar.now = calendar.now.AddHours(24);
  // The day counts from the time given to Finish, 48 hours and 1 second after the start. So 72
  // hours and 1 second is still within it, and one second more is not.
  EXPECT_TRUE(events.HasReviewableEvent());
  calendar.now = calendar.now.AddSeconds(1);
  EXPECT_FALSE(events.HasReviewableEvent());
}

// An event begun while the clock stood years ahead runs its hours from when the clock is right, and shows no more.
TEST_F(PeriodicEventRules, AnEventBegunUnderAClockAheadLastsNoLongerThanItsHours) {
  auto& events = Load();
  const DateTime right = calendar.now;
  calendar.now = right.AddDays(50 * 365);
  events.ActivateEvent(TwoStages());
  calendar.now = right;
  // The saved start lies ahead of the corrected clock, so the 48 hours are counted from now.
  // Counted from the old start, the event would last 18,250 days longer.
  EXPECT_TRUE(events.HasOngoingEvent());
  EXPECT_EQ(events.Current().ExpirationDateTime(), right.AddHours(48));
  // The corrected start has to be kept. Taken from the clock anew at each look, the end would move
  // along with it and not be reached.
  calendar.now = right.AddHours(48).AddSeconds(1);
  EXPECT_FALSE(events.HasOngoingEvent());
}

TEST_F(PeriodicEventRules, ASavedEventThatCannotBePlayedIsDroppedAndSaid) {
  auto broken = TwoStages();
  broken.Stages[1].Levels.clear();
  // Activation accepts and saves the broken event; it is refused when the record is next loaded.
  Load().ActivateEvent(broken);
  const ConsoleLines errors(LogLevel::Error);
  EXPECT_EQ(Load().CurrentEvent(), nullptr);
  ASSERT_EQ(errors.lines.size(), 1U);
  EXPECT_THAT(errors.lines[0], HasSubstr("'current_event'"));
  EXPECT_THAT(errors.lines[0], HasSubstr("periodic_event_data"));
}

TEST_F(PeriodicEventRules, EventsComeInTurnEachAfterItsPauseAndOneThatExpiredEndsAtItsHour) {
  auto& events = Load();
  const PeriodicEventsStorage list({}, {{TwoStages("ev_1"), TwoStages("ev_2")}});
  PeriodicEventSchedule schedule(events, list, config, calendar);
  const DateTime launch = calendar.now;
  // The first update notes the launch and starts nothing. The first event waits until 24 hours
  // after it, to the second.
  EXPECT_THAT(schedule.Update(), IsEmpty());
  EXPECT_EQ(events.FirstLaunchDateTime(), launch);
  calendar.now = launch.AddHours(24).AddSeconds(-1);
  schedule.Update();
  EXPECT_EQ(events.CurrentEvent(), nullptr);

  calendar.now = launch.AddHours(24);
  schedule.Update();
  ASSERT_TRUE(events.HasOngoingEvent());
  EXPECT_EQ(events.Current().Info().Id, "ev_1");
  // However late the menu sees that it has expired, it ended at its hour, and its attempts go with it.
  const DateTime end = calendar.now.AddHours(48);
  calendar.now = end.AddHours(30);
  EXPECT_THAT(schedule.Update(), ElementsAre("m1", "r1", "r2", "r3", "r4"));
  EXPECT_EQ(events.LastEventFinishDateTime(), end);
  EXPECT_FALSE(events.HasOngoingEvent());
  // The pause counts from the recorded end. Counted from the late update above, just 18 hours
  // would have passed by now.
  calendar.now = end.AddHours(48);
  schedule.Update();
  EXPECT_EQ(events.Current().Info().Id, "ev_2");

  // Once each has come, those not completed come round again, from the one after the last to expire.
  calendar.now = calendar.now.AddHours(96);
  // The 96 hours cover the 48 of ev_2 and a pause of 48, so this one call both ends ev_2 and
  // starts the next event.
  schedule.Update();
  ASSERT_TRUE(events.HasOngoingEvent());
  EXPECT_EQ(events.Current().Info().Id, "ev_1");
}

TEST_F(PeriodicEventRules, ARunningEventTakesTheListsLevelsInPlaceOfThoseNotYetWon) {
  auto& events = Load();
  events.ActivateEvent(TwoStages());
  events.RegisterLevelAsCompleted("m1");
  auto changed = TwoStages();
  // The running event has already won m1 in this place, so m9 is not taken over.
  changed.Stages[0].Levels[0].Id = "m9";
  changed.Stages[1].Levels[1].Id = "n2";
  // A level that was won already would uncover its tile unplayed.
  changed.Stages[1].Levels[2].Id = "m1";
  const PeriodicEventsStorage list({}, {{changed}});
  PeriodicEventSchedule schedule(events, list, config, calendar);
  // One of the three changes goes through: n2 replaces r2, and the replaced id is returned. The
  // first stage keeps m1, and r3 stays because m1 has been won.
  EXPECT_THAT(schedule.Update(), ElementsAre("r2"));
  EXPECT_THAT(events.Current().Info().LevelIds(), ElementsAre("m1", "r1", "n2", "r3", "r4"));
  EXPECT_TRUE(events.Current().IsLevelCompleted("m1"));
  // The record now holds n2, and the two refused changes are not reported on a second look either.
  EXPECT_THAT(schedule.Update(), IsEmpty());
}

}  // namespace
}  // namespace mornetta

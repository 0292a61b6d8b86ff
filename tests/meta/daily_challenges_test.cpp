/*
 * Checks the saved record of daily challenges and the choice of a level for a date. The first
 * group builds the record directly on the test's folders and loads it again to see what survives a
 * restart. The second sets up the level services in a container, so that a date goes through its
 * link in the record, then the daily sequence, to a level from the database. Dates count by day:
 * the time of day makes no difference to a link, a completion or a storage key.
 */
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/container/container.hpp"
#include "engine/core/errors.hpp"
#include "engine/signals/signal_bus.hpp"
#include "foundation/config/app_configs.hpp"
#include "foundation/config/booster_config.hpp"
#include "foundation/config/gameplay_configs.hpp"
#include "foundation/services/localization_service.hpp"
#include "foundation/storage/path_service.hpp"
#include "foundation/storage/user_data.hpp"
#include "gameplay/levels/level_database.hpp"
#include "gameplay/levels/level_provider.hpp"
#include "gameplay/levels/level_sequence.hpp"
#include "meta/daily_challenges/daily_challenge_service.hpp"
#include "meta/daily_challenges/daily_challenges_persistent_data.hpp"
#include "meta/daily_challenges/daily_level_choice.hpp"
#include "support/console_lines.hpp"
#include "support/test_engine.hpp"
#include "support/test_folders.hpp"
#include "support/test_levels.hpp"

namespace mornetta {
namespace {

using testing::HasSubstr;

class DailyChallengeRules : public testing::Test {
 protected:
  // A second call is a restart.
  DailyChallengesPersistentData& Load() { return record.emplace(paths); }

  TestFolders folders;
  // Built from folders, which must therefore stay declared above it.
  TestEngine engine{folders.Complete()};
  PathService paths;
  // Load destroys the held record before it builds the next one, so what a test reads afterwards
  // has come back from storage.
  std::optional<DailyChallengesPersistentData> record;
};

TEST_F(DailyChallengeRules, EachDateIsGivenOneLevelWhateverTheTimeAndTheLinksCountOn) {
  auto& days = Load();
  days.LinkLevelToDate({2026, 3, 5, 10, 30}, "a");
  days.LinkLevelToDate({2026, 3, 2}, "b");
  EXPECT_THROW(days.LinkLevelToDate({2026, 3, 5, 23, 59}, "c"), LevelAlreadyLinkedException);
  // The refused "c" is not counted. The index follows the order of linking and not the calendar,
  // so March 5 has 0, March 2 has 1, and "b" is the last.
  EXPECT_EQ(days.LevelIndex(), 2);
  EXPECT_EQ(days.LastLinkedLevelId(), "b");

  auto& restarted = Load();
  const auto link = restarted.TryGetLinkedLevelId({2026, 3, 5, 23, 59});
  ASSERT_TRUE(link);
  EXPECT_EQ(link->LevelId, "a");
  EXPECT_EQ(link->LevelIndex, 0);
  EXPECT_EQ(restarted.TryGetLinkedLevelId({2026, 3, 2})->LevelIndex, 1);
  EXPECT_EQ(restarted.TryGetLinkedLevelId({2026, 3, 3}), std::nullopt);

  // A change of language forgets which level each date had, but neither what was won nor where the sequence stands.
  restarted.RegisterDateAsCompleted({2026, 3, 2});
  restarted.RemoveCurrentProgress();
  EXPECT_EQ(restarted.TryGetLinkedLevelId({2026, 3, 5}), std::nullopt);
  EXPECT_EQ(restarted.LevelIndex(), 2);
  EXPECT_TRUE(Load().IsDateCompleted({2026, 3, 2, 8, 0}));
}

TEST_F(DailyChallengeRules, TheLastDayThatAMonthLacksCompletesIt) {
  struct Case {
    int year;
    int month;
    int days;
  };
  for (const auto& [year, month, days] :
       std::vector<Case>{{2028, 2, 29}, {2027, 2, 28}, {2026, 4, 30}, {2026, 12, 31}}) {
    SCOPED_TRACE(std::to_string(year) + "-" + std::to_string(month));
    auto& calendar = Load();
    // The month's own last day comes last, so that a month of the wrong length shows.
    for (int day = 1; day < days; ++day) EXPECT_FALSE(calendar.RegisterDateAsCompleted({year, month, day}));
    EXPECT_FALSE(calendar.MonthIsCompleted({year, month, 1}));
    // True comes from the one registration that fills the last gap. A repeat returns false, so the
    // completion is reported once.
    EXPECT_TRUE(calendar.RegisterDateAsCompleted({year, month, days, 18, 0}));
    EXPECT_FALSE(calendar.RegisterDateAsCompleted({year, month, days}));
    EXPECT_TRUE(calendar.MonthIsCompleted({year, month, 15}));
    // One date is kept, the latest, without its time. After the 29 days of February 2028 the first
    // pop gives the 29th and the second gives nothing.
    EXPECT_EQ(calendar.PopStashedDateForAnimation(), DateTime(year, month, days));
    EXPECT_EQ(calendar.PopStashedDateForAnimation(), std::nullopt);
  }
  EXPECT_FALSE(Load().MonthIsCompleted({2026, 5, 1}));
  // The 28 days recorded for February 2027 are the very days that February 2029 has, so the year
  // must be compared too.
  EXPECT_FALSE(record->MonthIsCompleted({2029, 2, 1}));
}

TEST_F(DailyChallengeRules, AMonthRewardIsNamedInOneFormOnly) {
  EXPECT_EQ(DailyChallengeService::ParseDate("02/2028"), DateTime(2028, 2, 1));
  // The form is strict: year first, a month above 12 or a trailing space is an error and is not
  // repaired.
  for (const char* text : {"2028-02", "13/2028", "", "02/2028 "}) {
    EXPECT_THROW(DailyChallengeService::ParseDate(text), FormatException) << text;
  }
  EXPECT_EQ(DailyChallengeService::GetProgressStorageKey({2026, 3, 5, 9, 0}),
            DailyChallengeService::GetProgressStorageKey({2026, 3, 5, 22, 0}));
  // The two dates swap day and month, so the key has to keep the places of the numbers apart.
  EXPECT_NE(DailyChallengeService::GetProgressStorageKey({2026, 3, 5}),
            DailyChallengeService::GetProgressStorageKey({2026, 5, 3}));
}

TEST_F(DailyChallengeRules, ASavedIndexBeforeTheFirstLevelIsSaidAndStartsAgain) {
  // The saved date has the month first and means March 2. It must still be read although the index
  // next to it is refused and becomes 0.
  folders.WriteSaved("daily_challenges_data.sav", R"({"level_index": -4, "completed_dates": ["03/02/2026"]})");
  // Has to be listening before the load, since that is when the message is written.
  const ConsoleLines errors(LogLevel::Error);
  auto& record = Load();
  EXPECT_EQ(record.LevelIndex(), 0);
  EXPECT_TRUE(record.IsDateCompleted({2026, 3, 2}));
  ASSERT_THAT(errors.lines, testing::SizeIs(1));
  EXPECT_THAT(errors.lines[0], HasSubstr("'level_index'"));
  EXPECT_THAT(errors.lines[0], HasSubstr("daily_challenges_data"));
}

// The level services alone, on a database and a daily sequence of flat, banana and stacked.
class DailyLevels : public testing::Test {
 protected:
  DailyLevels() {
    // The levels must be in the folders before the engine and the configs are loaded from them.
    TestLevels::Write(folders, {TestLevels::kFlat, TestLevels::kBanana, TestLevels::kStacked});
    auto& container = engine.emplace(folders.Complete()).GetContainer();
    if (!container.Has<SignalBus>()) container.Bind<SignalBus>();
    container.BindInstance(LoadConfig<LevelsConfig>());
    container.BindInstance(LoadConfig<BoosterConfig>());
    container.BindInstance(LoadConfig<LocalizationConfig>());
    container.BindInstance(LevelSequence::LoadShipped(LevelSequence::kDailyChallengeKey, LevelType::DailyChallenge));
    container.Bind<PathService>().As<BasePathService>();
    container.Bind<UserData>();
    container.Bind<LocalizationService>().As<ILocalizationService>();
    container.Bind<LevelDatabase>();
    container.Bind<LevelProvider>();
    container.Bind<DailyChallengesPersistentData>();
    // Comes after the last binding. The database is then initialized by hand, before a test asks
    // it for a level.
    container.Initialize();
    Get<LevelDatabase>().Initialize();
  }

  template <class T>
  T& Get() {
    return engine->GetContainer().Resolve<T>();
  }

  TestFolders folders;
  // Optional so that the constructor can write the levels first and build the engine afterwards.
  std::optional<TestEngine> engine;
};

TEST_F(DailyLevels, DatesTakeTheSequenceAsTheyArePlayedAndThenNeverTheLevelLinkedLast) {
  auto& record = Get<DailyChallengesPersistentData>();
  DailyLevelChoice choice(record, Get<LevelProvider>());
  // A linked level that has left the database gives way to the one at its place in the sequence.
  record.LinkLevelToDate({2026, 4, 1}, "gone");
  // "gone" was the first link and holds place 0, where the sequence has flat.
  EXPECT_EQ(choice.Of({2026, 4, 1}).level.Id(), "flat");

  const auto next = choice.Of({2026, 3, 5});
  EXPECT_EQ(next.level.Id(), "banana");
  EXPECT_EQ(next.index, 1);
  // Of also links the date it is asked for, in the order of asking: March 5 took place 1, so the
  // earlier March 2 gets place 2.
  EXPECT_EQ(choice.Of({2026, 3, 2}).level.Id(), "stacked");
  EXPECT_EQ(choice.Of({2026, 3, 5, 21, 0}).level.Id(), "banana");
  EXPECT_THROW(choice.Link({2026, 3, 5}), LevelAlreadyLinkedException);
  for (int day = 1; day <= 20; ++day) {
    // Read before Of, which links the new date and so changes the last linked level.
    const auto before = record.LastLinkedLevelId();
    EXPECT_NE(choice.Of({2026, 2, day}).level.Id(), before);
  }
  // One link made by hand, two in March and 20 in February. Asking for March 5 again and the
  // refused Link add nothing.
  EXPECT_EQ(record.LevelIndex(), 23);
}

}  // namespace
}  // namespace mornetta

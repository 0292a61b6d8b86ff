/*
 * Checks the saved records of a player: energy, boosters, reminders, rewards and a level in play.
 * Tests either act on a record and compare the exact text it leaves, or write a file by hand, load
 * it and look at the values and logged errors. Field names, their order and the spacing are
 * therefore part of what is fixed here, and changing them breaks these tests. The device tests
 * share a fixture whose configuration, folders and signal bus feed one DeviceData, while the level
 * progress tests work on JSON text alone.
 */
#include <climits>
#include <tuple>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "engine/storage/preference_store.hpp"
#include "foundation/records_fixture.hpp"
#include "foundation/signals/app_signals.hpp"
#include "foundation/signals/booster_signals.hpp"
#include "foundation/storage/device_data.hpp"
#include "foundation/storage/level_progress.hpp"
#include "foundation/storage/notification.hpp"
#include "foundation/storage/reward_persistent_data.hpp"

namespace mornetta {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DeviceDataTest : public RecordsTest {
 protected:
  DeviceDataTest() {
    // The configuration must be in place before Initialize, which gives a new player its 10 energy
    // and 3 refills.
    energy.UpdateData({.MaxEnergy = 10, .RestoreByAdsTries = 3});
    device.Initialize();
  }

  // Members are built in the order of declaration, and device is built from energy, so energy
  // stays first.
  EnergyConfig energy;
  DeviceData device{paths, energy, bus};
};

TEST_F(DeviceDataTest, SpentEnergyIsSavedAtOnce) {
  std::vector<int> spent;
  const auto listening = bus.Subscribe<SpendEnergy>([&](const SpendEnergy& signal) { spent.push_back(signal.Count); });
  // With no saved date the record holds file time zero, the start of 1601.
  EXPECT_EQ(device.LastEnterDate(), DateTime(1601, 1, 1));
  // Asking for 11 of 10 takes nothing and fires no signal, so the list below holds just the 10.
  EXPECT_FALSE(device.TrySpendEnergy(11));
  EXPECT_TRUE(device.TrySpendEnergy(10));
  EXPECT_THAT(spent, ElementsAre(10));
  EXPECT_THAT(folders.ReadSaved("device_data.sav"), HasSubstr(R"("energy_count": 0)"));

  // A file time counts steps of 100 nanoseconds from 1601. This one is 13417358400 seconds, or
  // 155293.5 days, which is noon on 7 March 2026.
  device.SetLastEnterDate(134173584000000000);
  EXPECT_EQ(folders.ReadSaved("device_data.sav"), R"({
  "last_enter_date": 134173584000000000,
  "energy_count": 0,
  "ads_atempt": 3
})");
  device.Initialize();
  EXPECT_EQ(device.LastEnterDate(), DateTime(2026, 3, 7, 12));
}

// A negative count in a file is refused by its name, and the rest of the record is read.
TEST_F(DeviceDataTest, NegativeCountsAreRefusedByName) {
  folders.WriteSaved("device_data.sav", R"({"energy_count": -5, "ads_atempt": 2})");
  // The lowest booster count accepted is -1, so fireworks keeps it, while -3 is refused and leaves
  // 0. The refused energy count leaves the full 10, and the valid fields beside the bad ones are
  // still read.
  folders.WriteSaved("user_data.sav", R"({"boosters": {"magnifier": -3, "fireworks": -1}, "locale": "es"})");
  device.Initialize();
  auto& user = LoadUser();
  EXPECT_EQ(device.EnergyCount(), 10);
  EXPECT_EQ(device.AdsAtempt(), 2);
  EXPECT_EQ(user.GetBoosterCount(BoosterName::magnifier), 0);
  EXPECT_EQ(user.GetBoosterCount(BoosterName::fireworks), -1);
  EXPECT_EQ(user.Locale(), "es");
  EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr("'energy_count' cannot be negative, and -5 is refused"),
                                               HasSubstr("'boosters.magnifier' cannot be below -1")));
}

// One in stock is spent once; with none, a paid use takes nothing, and a free one never takes.
TEST_F(DeviceDataTest, ABoosterCountNeverGoesBelowZero) {
  auto& user = LoadUser();
  // A negative grant lowers the starting stock to the single booster this test needs.
  user.GrantBoosters(BoosterName::magnifier, -1);
  for (const bool isFree : {true, false, false, true}) bus.Fire(BoosterApplied{BoosterName::magnifier, isFree});
  EXPECT_EQ(user.GetBoosterCount(BoosterName::magnifier), 0);
  EXPECT_THAT(Json::Parse(folders.ReadSaved("user_data.sav")).At("boosters").Compact(), HasSubstr(R"("magnifier":0)"));
}

TEST_F(DeviceDataTest, AClampedAddStopsAtTheMaximumButNeverTakesEnergyAway) {
  int announced = 0;
  const auto listening = bus.Subscribe<EarnEnergy>([&](const EarnEnergy& signal) { announced = signal.Count; });
  // Each row is the stock, the amount added and the result. 8 + 5 stops at 10, 14 is above the
  // maximum and stays, and 5 + INT_MAX must not wrap round to a negative number. The signal
  // carries the amount asked for, so the first row announces 5 although the stock grew by 2.
  for (const auto& [before, added, after] :
       std::vector<std::tuple<int, int, int>>{{8, 5, 10}, {-3, 1, -2}, {14, 1, 14}, {5, INT_MAX, 10}}) {
    device.UpdateEnergy(before);
    device.AddEnergyClamped(added, EnergySource::Restore);
    EXPECT_EQ(device.EnergyCount(), after) << before;
    EXPECT_EQ(announced, added);
  }

  // The plain add ignores the maximum of 10 but still stops at the largest int: 10 + 2147483647 is
  // saved as 2147483647.
  device.AddEnergy(INT_MAX, EnergySource::Ads);
  EXPECT_THAT(folders.ReadSaved("device_data.sav"), HasSubstr(R"("energy_count": 2147483647)"));
  energy.UpdateData({.MaxEnergy = -1});
  EXPECT_THROW(device.AddEnergyClamped(1, EnergySource::Restore), ArgumentException);
}

TEST_F(DeviceDataTest, VideoRefillsComeBackOnAnyOtherDate) {
  const auto now = DateTime::UtcNow();
  // Midnight today is the same date, so the used refill stays used. One second earlier is
  // yesterday, which shows that dates are compared and not a span of 24 hours. Twelve months back
  // has the same day and month, so the year must count too.
  for (const auto& [lastEntered, refills] : std::vector<std::pair<DateTime, int>>{
           {now.Date(), 2}, {now.Date().AddSeconds(-1), 3}, {now.AddMonths(-12), 3}}) {
    // An empty object brings back the defaults, so each round starts from 3 refills and goes down
    // to 2 before the date is set.
    folders.WriteSaved("device_data.sav", "{}");
    device.Initialize();
    device.ReduceAdsAtempt();
    device.SetLastEnterDate(lastEntered.ToFileTimeUtc());
    device.OnConfigUpdated();
    EXPECT_EQ(device.AdsAtempt(), refills) << lastEntered.ToString();
  }
}

TEST_F(DeviceDataTest, ANewPlayerGetsTheFinalConfigurationEvenOnABusWithoutSignals) {
  SignalBus bare;
  DeviceData alone(paths, energy, bare);
  // Initialize sees the maximum of 10. The update must then raise the untouched stock to 25, even
  // though this bus knows none of the signals.
  alone.Initialize();
  energy.UpdateData({.MaxEnergy = 25});
  alone.OnConfigUpdated();
  EXPECT_EQ(alone.EnergyCount(), 25);
}

TEST_F(RecordsTest, ReminderPositionsAndIdentifiersLiveInAPreference) {
  // Each call makes a new object, so a value lasts from one line to the next just because the
  // setter writes it to the preference and the next object reads it there. Setting one field must
  // therefore keep the others.
  Notification().SetDailyIndex(2);
  Notification().SetEnergyFullId("7");
  EXPECT_EQ(Prefs().GetString("notification"), R"({
  "daily_index": 2,
  "repeat_session_index": -1,
  "scheduled_ids": [],
  "energy_full_id": "7"
})");
  Notification().SetRepeatSessionIndex(1);
  EXPECT_EQ(Notification().DailyIndex(), 2);
  Notification().Clear();
  EXPECT_EQ(Notification().RepeatSessionIndex(), -1);
}

TEST_F(RecordsTest, EachRewardIsKeptOnce) {
  // The day is dropped and the month is the key: 7 and 21 March both become "03/2025", so the
  // later call returns false.
  EXPECT_TRUE(RewardPersistentData(paths).RegisterDailyChallengeRewardDate({2025, 3, 7}));
  EXPECT_EQ(folders.ReadSaved("rewards.sav"), R"({
  "daily_challenge_rewards": [
    "03/2025"
  ],
  "periodic_event_rewards": null
})");

  // A new object has to find the reward in the file, as after a restart.
  RewardPersistentData rewards(paths);
  EXPECT_TRUE(rewards.HasAnyReward());
  EXPECT_FALSE(rewards.RegisterDailyChallengeRewardDate({2025, 3, 21}));
  // Artworks keep the order in which they were first registered, and the second "b" is ignored.
  for (const char* artwork : {"b", "a", "b"}) rewards.RegisterPeriodicEventArtwork(artwork);
  EXPECT_THAT(rewards.PeriodicEventRewards(), ElementsAre("b", "a"));

  // Reset writes null for both lists, not empty ones.
  rewards.Reset();
  EXPECT_FALSE(rewards.HasAnyReward());
  EXPECT_EQ(folders.ReadSaved("rewards.sav"),
            "{\n  \"daily_challenge_rewards\": null,\n  \"periodic_event_rewards\": null\n}");
}

TEST(LevelProgressTest, ALevelInPlayIsWrittenAndReadBack) {
  const auto progress = LevelProgressFactory().Create("standard_4", "12");
  EXPECT_FALSE(progress->IsValid());
  progress->SetLevelSize(3);
  progress->SetCells({{"ción", true, 2}});
  // The syllables are joined with a hyphen in the text, "ti-ger", and must be split again for the
  // words to compare equal below.
  progress->SetWords({WordRawData::FromSyllables({"ti", "ger"}, "Striped cat", true, false, 1)});
  progress->SetClueCount(2);
  progress->IncrementBoosterUsageCount(BoosterName::magnifier);
  progress->IncrementBoosterUsageCount(BoosterName::magnifier);
  progress->IncrementMistakes();
  progress->DecrementLives();
  // 12.25 has an exact binary form, so the text shows it without rounding digits.
  progress->IncrementTime(12.25F);

  const std::string_view text =
      R"({"storage_key":"standard_4","level_id":"12","level_size":3,)"
      R"("board":[{"syllable":"ción","is_used":true,"hint_order":2}],)"
      R"("words":[{"syllables":"ti-ger","clue":"Striped cat","is_issued":true,"is_hinted":false,"hint_order":1}],)"
      R"("lives":2,"hints_used":{"magnifier":2},"mistakes":1,"shuffles":0,"time_spent":12.25,"clue_count":2})";
  EXPECT_EQ(ToCompactJson(*progress), text);

  const auto read = FromJson<LevelProgress>(text);
  EXPECT_EQ(read.Cells(), progress->Cells());
  EXPECT_EQ(read.Words(), progress->Words());
  EXPECT_TRUE(read.HasProgress());
  // Time is rounded up to whole seconds, 12.25 to 13, and a value too large for an int gives
  // INT_MAX.
  EXPECT_EQ(read.TimeSpent(), 13);
  EXPECT_EQ(FromJson<LevelProgress>(R"({"time_spent": 1e30})").TimeSpent(), INT_MAX);
}

TEST(LevelProgressTest, IsValidOnlyWithLivesAndSomethingToContinueFrom) {
  // A board together with words is enough to continue from, even when both are empty, and so is a
  // used booster or a mistake. A board without words is not. The last three rows have a mistake,
  // so it is the missing lives, size or id that makes them invalid.
  for (const auto& [changes, isValid] : std::vector<std::pair<std::string_view, bool>>{
           {R"({"board": [], "words": []})", true},
           {R"({"hints_used": {"fireworks": 1}})", true},
           {R"({"mistakes": 1})", true},
           {R"({"board": [], "hints_used": {}})", false},
           {R"({"mistakes": 1, "lives": 0})", false},
           {R"({"mistakes": 1, "level_size": 0})", false},
           {R"({"mistakes": 1, "level_id": null})", false},
       }) {
    auto progress = FromJson<LevelProgress>(R"({"level_id": "1", "level_size": 5, "lives": 3})");
    // The changes are laid over the base level, and fields they do not name keep their values.
    PopulateJson(changes, progress);
    EXPECT_EQ(progress.IsValid(), isValid) << changes;
    // HasProgress asks for more than IsValid: a mistake or a used booster does not make it true.
    EXPECT_FALSE(progress.HasProgress());
  }
}

}  // namespace
}  // namespace mornetta

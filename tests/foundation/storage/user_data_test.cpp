/*
 * Checks the player record kept in user_data.sav: what a load makes of the file, what a change
 * writes back and what is announced on the signal bus. A test puts a file in place or starts with
 * none, calls LoadUser, then drives the object by direct calls or by signals fired on the bus. The
 * outcome is read from the object, or key by key from the saved file. For a new player loading
 * alone saves nothing, so a change has to come before the file can be looked at.
 */
#include "foundation/storage/user_data.hpp"

#include <climits>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "engine/storage/preference_store.hpp"
#include "foundation/records_fixture.hpp"
#include "foundation/signals/booster_signals.hpp"
#include "foundation/signals/tutorial_signals.hpp"

namespace mornetta {
namespace {

using enum BoosterName;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

class UserDataTest : public RecordsTest {
 protected:
  // Parses the file afresh on each call, so it shows what has reached storage and not what the
  // object holds in memory. The value comes back as compact JSON text: a string keeps its quotes
  // and an unset one reads null.
  std::string Saved(std::string_view key) const {
    return Json::Parse(folders.ReadSaved("user_data.sav")).At(key).Compact();
  }
};

// Key order and indentation matter here, since one test compares the whole saved file with this
// text. One time has a fraction and a Z, the other has neither, and both must survive the round
// trip unchanged.
constexpr std::string_view kVeteran = R"({
  "main_level_index": 41,
  "rare_level_index": 3,
  "levels_before_rare": 6,
  "tutorial_completed": true,
  "boosters": {
    "magnifier": 2,
    "show_random_syllable": 0
  },
  "is_multiple_boosters_system_enabled": true,
  "is_random_syllables_booster_enabled": true,
  "is_magnifier_booster_enabled": true,
  "is_fireworks_booster_enabled": false,
  "fireworks_booster_initial": true,
  "fireworks_booster_reward": false,
  "is_rare_level_tutorial_shown": true,
  "is_magnifier_booster_tutorial_shown": false,
  "is_fireworks_booster_tutorial_shown": true,
  "locale": "es",
  "is_rated": false,
  "is_rateus_shown": true,
  "non_shop_pack_indexes": [
    4,
    1
  ],
  "non_shop_pack_queue_index": 1,
  "non_shop_pack_charges_count_left": 2,
  "non_shop_pack_first_show_time": "2026-03-01T08:30:15.25Z",
  "non_shop_pack_recharge_start_time": "2026-03-02T09:00:00",
  "one_plus_one_pack_bought": true,
  "choose_one_pack_bought_ids": [
    "pack"
  ]
})";

TEST_F(UserDataTest, ANewPlayerIsSavedWithNullsAndZeroDates) {
  auto& user = LoadUser();
  EXPECT_FALSE(IsSaved("user_data.sav"));
  bus.Fire<TutorialCompleted>();

  EXPECT_EQ(user.LevelNumber(), 1);
  EXPECT_EQ(Saved("tutorial_completed"), "true");
  EXPECT_EQ(Saved("levels_before_rare"), "2");
  // A time that was never set is written as the first instant of year 1, not as null like the keys
  // below.
  EXPECT_EQ(Saved("non_shop_pack_first_show_time"), R"("0001-01-01T00:00:00")");
  for (const char* key : {"boosters", "locale", "non_shop_pack_indexes", "choose_one_pack_bought_ids"}) {
    EXPECT_EQ(Saved(key), "null") << key;
  }
}

TEST_F(UserDataTest, ASavedPlayerIsReadAndWrittenBackLetterForLetter) {
  folders.WriteSaved("user_data.sav", kVeteran);
  auto& user = LoadUser();

  EXPECT_EQ(user.GetCurrentLevelIndex(LevelType::Standard), 41);
  EXPECT_EQ(user.GetCurrentLevelIndex(LevelType::Rare), 3);
  EXPECT_THROW(user.GetCurrentLevelIndex(LevelType::DailyChallenge), ArgumentOutOfRangeException);
  // The sum of both indexes, 41 + 3.
  EXPECT_EQ(user.GetCumulativeLevelIndex(), 44);
  EXPECT_EQ(user.GetBoosterCount(magnifier), 2);
  EXPECT_EQ(user.Locale(), "es");
  EXPECT_TRUE(user.IsRateUsShown() && !user.IsRated());
  EXPECT_TRUE(user.IsFireworksBoosterTutorialShown() && !user.IsMagnifierBoosterTutorialShown());
  EXPECT_EQ(user.NonShopPackRechargeStartTime(), DateTime(2026, 3, 2, 9));

  // Emptying the file first shows that the next save writes the whole state from memory and does
  // not merge with what is on disk. The tutorial flag was already true, so a call that changes no
  // value saves all the same.
  folders.WriteSaved("user_data.sav", "{}");
  user.SetTutorialCompleted();
  EXPECT_EQ(folders.ReadSaved("user_data.sav"), kVeteran);
}

TEST_F(UserDataTest, ResetForgetsProgressButNotRatingOrOffers) {
  folders.WriteSaved("user_data.sav", kVeteran);
  LoadUser().Reset();

  const auto& user = LoadUser();
  EXPECT_EQ(user.GetCumulativeLevelIndex(), 0);
  EXPECT_EQ(user.LevelsBeforeRareLevel(), 2);
  EXPECT_FALSE(user.TutorialCompleted());
  EXPECT_EQ(Saved("locale"), "null");
  // The veteran's 2 and 0 give way to starting counts. This differs from a new player's first
  // save, where boosters is null.
  EXPECT_EQ(Saved("boosters"), R"({"magnifier":1,"show_random_syllable":5})");
  EXPECT_TRUE(user.IsRateUsShown());
  EXPECT_EQ(user.NonShopPackIndexes(), (std::vector{4, 1}));
}

TEST_F(UserDataTest, MainLevelsCountDownToARareOneWhichStartsTheCountAgain) {
  auto& user = LoadUser();
  user.IncrementLevelIndex(LevelType::DailyChallenge);
  EXPECT_FALSE(IsSaved("user_data.sav"));

  // Three main levels pass while the countdown starts at 2, and it ends at 0, not at -1.
  user.SkipStandardLevels(2);
  user.IncrementLevelIndex(LevelType::Standard);
  EXPECT_EQ(Saved("levels_before_rare"), "0");

  user.IncrementLevelIndex(LevelType::Rare);
  // The restarted countdown is 7, longer than the 2 a new player begins with.
  EXPECT_EQ(Saved("levels_before_rare"), "7");
  EXPECT_EQ(Saved("rare_level_index"), "1");
  EXPECT_EQ(Saved("main_level_index"), "3");

  // After the jump from 3 to 20 the preference still holds 3, while the step back from 20 leaves
  // the new index, 19, in it.
  user.SetLevelIndex(20);
  EXPECT_EQ(Prefs().GetInt("last_level_pos"), 3);
  user.DecrementLevelIndex();
  EXPECT_EQ(Prefs().GetInt("last_level_pos"), 19);
}

TEST_F(UserDataTest, BoostersAreGrantedSpentAndAnnounced) {
  auto& user = LoadUser();
  std::vector<std::pair<BoosterName, int>> announced;
  const auto listening = bus.Subscribe<BoosterAmountChanged>(
      [&](const BoosterAmountChanged& signal) { announced.emplace_back(signal.BoosterName, signal.Count); });

  user.GrantBoosters(magnifier, 2);
  // Of these two applications only one is charged and announced: the grant brought the count to 3,
  // and it ends at 2.
  bus.Fire(BoosterApplied{magnifier, true});
  bus.Fire(BoosterApplied{magnifier, false});
  // Anything already held on top of INT_MAX would overflow, so the count stops at INT_MAX.
  user.GrantBoosters(show_random_syllable, INT_MAX);
  EXPECT_EQ(user.GetBoosterCount(fireworks), -1);
  // Dispose ends the listening, so the application fired next changes neither the count nor the
  // list of announcements.
  user.Dispose();
  bus.Fire(BoosterApplied{magnifier, false});

  EXPECT_THAT(announced, ElementsAre(Pair(magnifier, 3), Pair(magnifier, 2), Pair(show_random_syllable, INT_MAX)));
  EXPECT_EQ(Saved("boosters"), R"({"magnifier":2,"show_random_syllable":2147483647,"fireworks":-1})");
}

TEST_F(UserDataTest, OnlyASwitchThatChangedStartsCountsOver) {
  // The boosters in the file are owned, and expected is what the update must leave. A switch
  // missing from switches counts as off in the file, so finding it on is a change.
  struct Case {
    std::string switches;
    std::string_view owned;
    std::string_view expected;
  };
  const std::string multiple = R"("is_multiple_boosters_system_enabled": true,)";
  const std::string random = R"("is_random_syllables_booster_enabled": true,)";
  const std::string glass = R"("is_magnifier_booster_enabled": true,)";
  // In the first row all three switches are already on, so 8 magnifiers stay. In the second the
  // magnifier switch is new: 8 becomes the starting 1, and the 4 fireworks are untouched. In the
  // last the switch of the whole system is new, so the magnifiers start over too and kinds absent
  // from the file get entries.
  for (const auto& [switches, owned, expected] : std::vector<Case>{
           {multiple + random + glass, R"({"magnifier":8})", R"({"magnifier":8})"},
           {multiple + random, R"({"magnifier":8,"fireworks":4})", R"({"magnifier":1,"fireworks":4})"},
           {multiple + random, R"({"show_syllables":8})",
            R"({"show_syllables":8,"show_random_syllable":5,"magnifier":1,"fireworks":-1})"},
           {random + glass, R"({"magnifier":8})",
            R"({"show_syllables":-1,"show_random_syllable":5,"magnifier":1,"fireworks":-1})"},
       }) {
    // Doubled braces are literal in a format string, so the first three open the JSON object and
    // then take the switches, which bring their own trailing commas.
    folders.WriteSaved("user_data.sav", fmt::format(R"({{{} "boosters": {}}})", switches, owned));
    LoadUser().UpdateBoostersVisibilityChanges();
    EXPECT_EQ(Saved("boosters"), expected) << switches;
    // The switches are saved as on together with the counts, so a later update finds no change and
    // leaves the counts alone, as in the first row.
    EXPECT_EQ(Saved("is_multiple_boosters_system_enabled"), "true");
    EXPECT_EQ(Saved("is_magnifier_booster_enabled"), "true");
  }
}

TEST_F(UserDataTest, AFileThatFailsHalfWayKeepsWhatCameBefore) {
  // No booster is called wand, so reading stops there: the level before it is kept, and the locale
  // after it is never reached.
  folders.WriteSaved("user_data.sav", R"({"main_level_index": 12, "boosters": {"wand": 1}, "locale": "es"})");
  const auto& user = LoadUser();
  EXPECT_EQ(user.LevelIndex(), 12);
  EXPECT_EQ(user.Locale(), "");
  EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr("boosters.wand")));
}

TEST_F(UserDataTest, ALevelBeforeTheFirstIsReportedAndCountsAsTheFirst) {
  // Unlike an unknown booster, a negative index does not end the reading: it is replaced by 0, and
  // the rare index behind it still arrives.
  folders.WriteSaved("user_data.sav", R"({"main_level_index": -1, "rare_level_index": 4})");
  const auto& user = LoadUser();
  EXPECT_EQ(user.LevelIndex(), 0);
  EXPECT_EQ(user.RareLevelIndex(), 4);
  EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr("main_level_index")));
}

}  // namespace
}  // namespace mornetta

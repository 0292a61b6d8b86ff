/*
 * Starts the game on saved files that were written by hand, cut short or locked against writing,
 * and checks what its records hold afterwards. The damage tests share one course: put a good
 * backup beside a spoilt file, start, ask the live service for the value, and look for the spoilt
 * file under the extension .bad. The game must be stopped while files are changed, because a
 * running one writes them itself.
 */
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "commerce/shop/shop_service.hpp"
#include "engine/signals/signal_bus.hpp"
#include "foundation/services/app_services.hpp"
#include "foundation/services/currency_service.hpp"
#include "foundation/services/rate_us_service.hpp"
#include "foundation/signals/booster_signals.hpp"
#include "foundation/storage/device_data.hpp"
#include "foundation/storage/path_service.hpp"
#include "foundation/storage/persistent_data_facade.hpp"
#include "foundation/storage/reward_persistent_data.hpp"
#include "foundation/storage/serializers.hpp"
#include "foundation/storage/unit_of_work.hpp"
#include "foundation/storage/user_data.hpp"
#include "gameplay/dock/dock.hpp"
#include "meta/periodic_events/periodic_events_persistent_data.hpp"
#include "play/play_fixture.hpp"
#include "support/failing_files.hpp"
#include "support/test_levels.hpp"

namespace mornetta {
namespace {

namespace fs = std::filesystem;

TEST_F(PlayTest, AReturningPlayersRecordsAreLiveFromTheStart) {
  folders.PatchAsset("config/rate_us.json", R"({"is_enabled": true, "level_indexes": [6]})");
  folders.WriteSaved("user_data.sav", R"({"main_level_index": 6, "boosters": {"magnifier": 2}})");
  Start();
  // Fired straight on the bus, with no screen involved: the count falls from 2 to 1 only if the
  // record is already listening.
  Resolve<SignalBus>().Fire(BoosterApplied{BoosterName::magnifier, false});
  // 180000 seconds are 50 hours, so two full days have passed and the third has not.
  Do("clock 180000");
  Restart();

  EXPECT_EQ(Resolve<UserData>().GetBoosterCount(BoosterName::magnifier), 1);
  EXPECT_EQ(Resolve<IPlayerProfileService>().DaysInGame(), 2);
  EXPECT_TRUE(Resolve<IRateUsService>().CanShowCustomRateUsDialog());
}

// A journal's text for a record is checked as that record would read it, before any record loads.
TEST_F(PlayTest, EveryRecordHasACheckOfTheTextsThatAJournalHoldsForIt) {
  Start();
  for (const auto& name : PathService().RecordNames()) EXPECT_TRUE(UnitOfWork::HasRecordCheck(name)) << name;
}

// A folder that the game cannot write: the player is told, once, and plays on.
TEST_F(PlayTest, APlayerWhoseProgressCannotBeSavedIsToldOnce) {
  AllowError("read-only file system");
  Start();
  // Made after the start, which still needs to write, and kept to the end of the test, so that the
  // second booster meets the same failure as the first.
  const ReadOnlyFiles readOnly;
  Resolve<SignalBus>().Fire(BoosterApplied{BoosterName::magnifier, false});
  WaitForScreen("ProgressNotSavedDialog");
  Press("Close");
  WaitForNoScreen("ProgressNotSavedDialog");
  Resolve<SignalBus>().Fire(BoosterApplied{BoosterName::magnifier, false});
  Wait(1s);
  EXPECT_FALSE(Shows("ProgressNotSavedDialog"));
}

class DamagedRecordTest : public PlayTest {
 protected:
  DamagedRecordTest() {
    AllowError(".sav");
    TestLevels::Write(folders, {TestLevels::kStacked});
  }

  // The good copy as the backup, and beside it the file cut in half, its first byte spoilt.
  void DamageBeside(const std::string& name, const std::string& good) {
    // For {"coins": 777}, 14 characters long, the backup holds all of it, and the main file the
    // spoilt byte followed by the 7 characters "coins" with their quotes.
    folders.WriteSaved(name + ".bak", good);
    folders.WriteSaved(name + ".sav", "\x7F" + good.substr(1, good.size() / 2));
  }

  // Whether the level can be continued with that many words to find.
  bool ContinuesWith(std::size_t words) {
    // Expects the main menu and ends there in both cases, so it can be followed by another step
    // from the menu.
    if (!CanPress("ContinueGame")) return false;
    EnterLevel();
    const bool isBack = Resolve<Dock>().Words().LevelWords().size() == words;
    Back();
    WaitForScreen("MainMenu");
    return isBack;
  }
};

TEST_F(DamagedRecordTest, EverySavedRecordComesBackFromItsBackup) {
  const struct {
    std::string name;
    std::string good;
    // Called only after Start, so that it resolves the services of the game that has just read the
    // damaged file, not those of an earlier run.
    std::function<bool()> isBack;
  } records[] = {
      {"user_data", R"({"main_level_index": 6, "tutorial_completed": true})",
       [&] { return Resolve<UserData>().LevelIndex() == 6; }},
      {"device_data", R"({"last_enter_date": 134173584000000000, "energy_count": 3})",
       [&] { return Resolve<DeviceData>().EnergyCount() == 3; }},
      {"currency_data", R"({"coins": 777})",
       [&] { return Resolve<CurrencyService>().GetCurrencyAmount(CurrencyType::Coins) == 777; }},
      {"rewards", R"({"periodic_event_rewards": ["garden"]})",
       [&] { return Resolve<RewardPersistentData>().HasAnyReward(); }},
      {"shop_data", ZipCompressor().Compress(R"({"PurchaseCount": 5})"),
       [&] { return Resolve<ShopService>().ShopData().PurchaseCount == 5; }},
      {"periodic_event_data", R"({"introduction_screen_shown": true})",
       [&] { return Resolve<PeriodicEventsPersistentData>().IsIntroductionScreenShown(); }},
      {"daily_challenges_data", R"({"introduction_banner_screen_shown": true, "level_index": 4})",
       [&] { return Resolve<IDailyChallengesProgress>().LevelIndex() == 4; }},
  };
  for (const auto& [name, good, isBack] : records) {
    SCOPED_TRACE(name);
    // The other records need a player who is past the tutorial, or the game would not open at the
    // menu. The text for user_data brings its own level and finished tutorial.
    if (name != "user_data") SavePlayerAtLevel(5);
    DamageBeside(name, good);
    Start();
    WaitForScreen("MainMenu");
    EXPECT_TRUE(isBack());
    EXPECT_TRUE(fs::exists(folders.Data() / (name + ".bad")));
    Quit();
    // Leaves neither the file nor its backup to the next round, where another record is the
    // damaged one.
    fs::remove(folders.Data() / (name + ".sav"));
    fs::remove(folders.Data() / (name + ".bak"));
  }
}

// These two are written by the game itself: a level left after its first word, and one stashed as the game died.
TEST_F(DamagedRecordTest, ALevelsProgressAndItsStashComeBackFromTheirBackups) {
  StartAtLevel(3);
  EnterLevel();
  SolveWord();
  Back();
  WaitForScreen("MainMenu");
  Quit();
  // What the game has just saved serves as the good copy, so the file is read after Quit and
  // before it is spoilt.
  DamageBeside("level_progress", folders.ReadSaved("level_progress.sav"));
  Start();
  WaitForScreen("MainMenu");
  EXPECT_TRUE(ContinuesWith(7));
  EXPECT_TRUE(fs::exists(folders.Data() / "level_progress.bad"));

  EnterLevel();
  SolveWord();
  Kill();
  // Now the progress has to come from the stash. The number of words tells the two apart: seven
  // were left when the level was last saved here, six when the game died.
  fs::remove(folders.Data() / "level_progress.sav");
  DamageBeside("level_progress_stash", folders.ReadSaved("level_progress_stash.sav"));
  Start();
  WaitForScreen("MainMenu");
  EXPECT_TRUE(ContinuesWith(6));
  EXPECT_TRUE(fs::exists(folders.Data() / "level_progress_stash.bad"));
}

}  // namespace
}  // namespace mornetta

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "app/game.hpp"
#include "commerce/store/iap_service.hpp"
#include "engine/core/enum.hpp"
#include "engine/core/errors.hpp"
#include "engine/tasks/frame_loop.hpp"
#include "foundation/config/booster_config.hpp"
#include "foundation/services/currency_service.hpp"
#include "foundation/storage/level_progress.hpp"
#include "foundation/storage/persistent_data_facade.hpp"
#include "foundation/storage/user_data.hpp"
#include "gameplay/dock/dock.hpp"
#include "gameplay/levels/level_loader.hpp"
#include "gameplay/levels/level_progress_storage.hpp"
#include "gameplay/levels/loaded_level_info.hpp"
#include "platform/sandbox/sandbox_memory.hpp"
#include "platform/sandbox/sandbox_store.hpp"
#include "platform/sandbox/sheets.hpp"
#include "services/ads/ads_removed.hpp"
#include "soak/monkey.hpp"
#include "support/console_lines.hpp"

namespace mornetta {
namespace {

// scripts/soak makes the runs long through these.
int Setting(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text ? std::stoi(text) : fallback;
}

int FirstSeed() { return Setting("MORNETTA_SOAK_SEED", 1); }

// A round has a phone and a monkey of its own, so its seed alone repeats it.
void PlayRound(int seed, const std::function<void(Phone&, Monkey&)>& play) {
  Phone phone(seed);
  Monkey monkey(phone, seed);
  try {
    play(phone, monkey);
    phone.afterFrame = {};
    phone.Quit();
  } catch (const std::exception& failure) {
    ADD_FAILURE() << failure.what() << "\n" << phone.Report();
  }
}

void Require(bool condition, const std::string& complaint) {
  if (!condition) throw Exception(complaint);
}

void WaitForStart(Phone& phone) {
  for (int second = 0; phone.State() == "BootstrapState"; ++second) {
    Require(second < 30, "The game does not start.");
    phone.Wait(1s);
  }
}

// Whatever came before, the menu at rest has no trace of it.
void CheckMenu(Phone& phone, Monkey& monkey) {
  for (int tries = 0; tries == 0 || !monkey.IsOnMenu(); ++tries) {
    Require(tries < 20, "The menu does not come to rest.");
    monkey.FindMenu();
    phone.Wait(3s);
  }

  const ScreenView screen = phone.GetDriver().Look();
  for (const char* leftover : {"CellView", "CellDragView", "CluePresenter"}) {
    Require(screen.With(leftover).empty(), fmt::format("A {} is left on the menu.", leftover));
  }
  Require(!screen.Find("BannerLayer"), "The banner is left on the menu.");
  Require(Frames().TimeScale() == 1, "Time stands still on the menu.");
  // The timers and the adverts' retries come to nine or ten.
  const int routines = phone.GetEngine().Stats().routines;
  Require(routines <= 12, fmt::format("{} routines are left on the menu.", routines));
  for (const auto name : EnumValues<BoosterName>()) {
    // One that is not in use counts -1.
    const int least = std::min(0, phone.Resolve<BoosterConfig>().GetBoosterInitialCount(name));
    Require(phone.Resolve<UserData>().GetBoosterCount(name) >= least, fmt::format("The player owes a {}.", name));
  }

  const ConsoleLines warnings(LogLevel::Warning);
  phone.Do("key escape");
  Require(std::ranges::count(warnings.lines, "Minimized!") == 1, "The back key does nothing on the menu.");
}

TEST(Soak, NoInputBreaksTheGameOrShutsThePlayerIn) {
  constexpr int kRoundInputs = 2500;
  int inputs = 0;
  std::map<std::string, int> seen;
  for (int seed = FirstSeed(); inputs < Setting("MORNETTA_SOAK_INPUTS", 2 * kRoundInputs); ++seed) {
    PlayRound(seed, [&](Phone& phone, Monkey& monkey) {
      const int before = inputs++;
      phone.Launch();
      for (int romps = 1; monkey.Inputs() < kRoundInputs; ++romps) {
        monkey.Romp();
        if (romps % 5 == 0) monkey.FinishLevel();
        if (romps % 3 == 0) CheckMenu(phone, monkey);
        inputs = before + monkey.Inputs();
      }
      for (const auto& [screen, count] : monkey.Seen()) seen[screen] += count;
    });
  }
  fmt::print("{} inputs, by screen: {}\n", inputs, seen);
}

// All that a player would miss.
using Holdings = std::map<std::string, int>;

// The level in play at a death, whose accepted words a kill must not take.
struct LevelInPlay {
  std::string key;
  std::string id;
  int words = 0;
};

std::optional<LevelInPlay> LevelOn(const Phone& phone) {
  if (phone.State() != "GameplayState") return std::nullopt;
  const auto level = phone.Resolve<LevelLoader>().LoadedLevelInfo();
  const auto progress = level ? level->LevelProgress() : nullptr;
  if (!progress || level->IsReplay()) return std::nullopt;
  return LevelInPlay{progress->StorageKey(), level->LevelInfo().Id(), level->LevelInfo().WordsCount()};
}

// Of that level: those taken in play, or those that its saved record no longer asks for. The last word is saved with
// the win that ends its turn, and counts among the levels.
int WordsFound(const Phone& phone, const LevelInPlay& level) {
  int left = 0;
  if (const auto playing = LevelOn(phone); playing && playing->key == level.key) {
    left = static_cast<int>(phone.Resolve<Dock>().Words().LevelWords().size());
  } else {
    const auto progress = phone.Resolve<LevelProgressStorage>().Pull(level.key, level.id);
    left = progress->Words() ? static_cast<int>(progress->Words()->size()) : level.words;
  }
  return std::min(level.words - left, level.words - 1);
}

Holdings HeldOn(const Phone& phone, const std::optional<LevelInPlay>& level = std::nullopt) {
  auto& player = phone.Resolve<UserData>();
  Holdings held{{"coins", phone.Resolve<CurrencyService>().GetCurrencyAmount(CurrencyType::Coins)},
                {"no ads", AreAdsRemoved()},
                {"levels", player.LevelIndex()},
                {"rare levels", player.RareLevelIndex()},
                {"daily levels", phone.Resolve<IDailyChallengesProgress>().LevelIndex()},
                {"event levels", phone.Resolve<IPeriodicEventsProgress>().CurrentEventCompletedLevels().value_or(0)}};
  // The tutorial hands out boosters of its own each time that it starts.
  for (const auto name : EnumValues<BoosterName>()) {
    held[fmt::to_string(name)] = player.TutorialCompleted() ? player.GetBoosterCount(name) : -1;
  }
  held["words found"] = level ? WordsFound(phone, *level) : 0;
  return held;
}

bool Covers(const Holdings& held, const Holdings& owed) {
  return std::ranges::all_of(owed, [&](const auto& entry) { return held.at(entry.first) >= entry.second; });
}

int OrderCount(const std::string& sandboxFile) {
  const auto ledger = Json::Parse(sandboxFile).Find("store_ledger");
  return ledger ? ledger->At("order_count").AsInt() : 0;
}

struct Killed {};

struct Death {
  Holdings before;  // the frame in which it died
  Holdings after;
  bool wasCharged = false;  // the store had the money for a purchase that `after` includes
  std::optional<LevelInPlay> level;
};

// Plays until the disk has died: at one of the next changes, or at one of those that the next purchase makes.
Death PlayToDeath(Phone& phone, Monkey& monkey, Random& random) {
  Death death{.before = HeldOn(phone)};
  bool granted = false;
  const auto granting = phone.Resolve<IIAPService>().OnPurchaseGrantedEvent.Subscribe(
      [&granted](const PurchaseEvent&) { granted = true; });
  const bool diesBuying = random.Range(0, 2) == 0;
  // A restart, a win or the last life drops the level's record while its board is still shown: from then on its words
  // are not owed, until its record is stashed again.
  std::optional<std::string> kept;
  std::optional<std::string> dropped;
  const auto owed = [&](std::optional<LevelInPlay> level) {
    const bool isKept = level && phone.Resolve<LevelProgressStorage>().Keeps(level->key);
    if (isKept) {
      dropped.reset();
    } else if (level && kept == level->key) {
      dropped = kept;
    }
    kept = isKept ? std::optional(level->key) : std::nullopt;
    return level && dropped == level->key ? std::nullopt : level;
  };
  phone.afterFrame = [&] {
    if (phone.disk.Remains() || Application().QuitRequested) throw Killed();
    death.level = LevelOn(phone);
    death.before = HeldOn(phone, owed(death.level));
    granted = false;
    if (!phone.disk.IsDying() && phone.Resolve<Sheets>().ShownName() == "purchase") {
      phone.disk.DieAfter(random.Range(0, 45));
    }
  };
  try {
    if (diesBuying) monkey.Pursue([] { return false; }, {"OnBuyPress", "GoToShop", "Shop", "GoToMainMenu"}, 60);
    phone.disk.DieAfter(random.Range(0, 100));
    if (random.Range(0, 2) == 0) monkey.FinishLevel();
    for (int romps = 0; romps < 3; ++romps) monkey.Romp();
  } catch (const Killed&) {
  }
  phone.afterFrame = {};
  phone.disk.DieNow();

  // The game goes on for a moment, to show what it would have granted.
  if (phone.Resolve<SandboxStore>().UnfinishedCount() > 0) phone.RunFrame();
  // The frame of the death may have dropped the level.
  death.after = HeldOn(phone, owed(death.level));
  const auto ledger = phone.disk.DataFolder() / SandboxMemory::kFile;
  death.wasCharged = granted && phone.disk.Remains()->contains(ledger) &&
                     OrderCount(phone.disk.Remains()->at(ledger)) == OrderCount(phone.disk.Read(ledger));
  return death;
}

TEST(Soak, AKillLosesNoLevelCoinOrPurchase) {
  constexpr int kRoundKills = 10;
  int kills = 0;
  int purchases = 0;
  int wordsKept = 0;
  for (int seed = FirstSeed(); kills < Setting("MORNETTA_SOAK_KILLS", kRoundKills); ++seed) {
    PlayRound(seed, [&](Phone& phone, Monkey& monkey) {
      // An event that ends takes its levels with it.
      monkey.jumpsClock = monkey.restarts = false;
      Random random(seed);
      phone.Launch();
      for (int left = kRoundKills; left > 0; --left) {
        ++kills;
        WaitForStart(phone);
        const auto [before, after, wasCharged, level] = PlayToDeath(phone, monkey, random);
        phone.Kill();
        if (random.Range(0, 4) == 0) {
          // Once more, while it recovers.
          phone.disk.DieAfter(random.Range(0, 30));
          phone.Launch();
          WaitForStart(phone);
          phone.Kill();
        }
        phone.Launch();
        WaitForStart(phone);
        phone.Wait(1s);

        const Holdings held = HeldOn(phone, level);
        Require(Covers(held, after) || (!wasCharged && Covers(held, before)),
                fmt::format("A kill lost something{}.\nBefore: {}\nAfter:  {}\nLeft:   {}",
                            wasCharged ? " that was paid for" : "", before, after, held));
        purchases += wasCharged;
        Require(!wasCharged || Covers(after, held),
                fmt::format("A kill granted a purchase twice.\nAfter: {}\nLeft:  {}", after, held));
        wordsKept += before.at("words found");
        phone.GetEngine().clock.Advance(std::chrono::hours(random.Range(0, 20)));
        phone.Quit();
        phone.Launch();
      }
    });
  }
  fmt::print("{} kills; {} in a paid purchase; {} words accepted before a kill\n", kills, purchases, wordsKept);
}

TEST(Soak, PlayGoesOnWhenNothingCanBeSaved) {
  for (const auto health : {MemoryDisk::Health::Full, MemoryDisk::Health::ReadOnly}) {
    PlayRound(FirstSeed() + static_cast<int>(health), [health](Phone& phone, Monkey& monkey) {
      monkey.restarts = false;
      phone.AllowError("Cannot use");
      // A purchase that could not be saved stays unfinished with the store, which will not sell it again meanwhile.
      phone.AllowError("DuplicateTransaction");
      phone.SavePlayerAtLevel(2);
      phone.disk.health = health;
      phone.Launch();
      monkey.WinLevel();
      Require(phone.Resolve<UserData>().LevelNumber() == 3, "The level was not won.");
      // Alone, or in the journal of all that is held with it.
      Require(phone.HasLogged("user_data") || phone.HasLogged("saves.journal"), "The failed save was not logged.");
      while (monkey.Inputs() < Setting("MORNETTA_SOAK_INPUTS", 0) / 100 + 300) monkey.Romp();
      monkey.FindMenu();
    });
  }
}

TEST(Soak, LevelsLeaveNothingBehind) {
  PlayRound(FirstSeed(), [](Phone& phone, Monkey& monkey) {
    phone.SavePlayerAtLevel(16);
    phone.folders.PatchAsset("config/special_offers.json", R"({"enabled": false})");
    phone.folders.PatchAsset("config/energy.json", R"({"_isEnabled": false})");
    phone.Launch();
    const auto countAfter = [&](int levels) {
      for (; levels > 0; --levels) monkey.WinLevel();
      monkey.FindMenu();
      phone.Wait(10s);
      const auto stats = phone.GetEngine().Stats();
      return fmt::format("{} nodes, {} tweens, {} routines, {} subscriptions", stats.nodes, stats.tweens,
                         stats.routines, stats.subscriptions);
    };
    const int levels = Setting("MORNETTA_SOAK_LEVELS", 10);
    const auto early = countAfter(5);
    const auto late = countAfter(levels - 5);
    fmt::print("After 5 levels: {}\nAfter {} levels: {}\n", early, levels, late);
    Require(phone.Resolve<UserData>().GetCumulativeLevelIndex() >= 15 + levels, "Not every level was won.");
    EXPECT_EQ(early, late);
  });
}

}  // namespace
}  // namespace mornetta

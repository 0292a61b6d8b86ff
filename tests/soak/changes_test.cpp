#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "app/dialogs/level_dialogs.hpp"
#include "app/dialogs/notice_dialogs.hpp"
#include "commerce/offers/special_offers_service.hpp"
#include "commerce/shop/shop_config.hpp"
#include "commerce/shop/shop_service.hpp"
#include "commerce/store/iap_service.hpp"
#include "commerce/store/package_names.hpp"
#include "commerce/store/purchase_failed_dialog.hpp"
#include "commerce/store/restore_controller.hpp"
#include "engine/core/enum.hpp"
#include "engine/core/errors.hpp"
#include "engine/tasks/frame_loop.hpp"
#include "engine/ui/event_system.hpp"
#include "foundation/config/booster_config.hpp"
#include "foundation/services/currency_service.hpp"
#include "foundation/storage/device_data.hpp"
#include "foundation/storage/level_progress.hpp"
#include "foundation/storage/unit_of_work.hpp"
#include "foundation/storage/user_data.hpp"
#include "foundation/ui/ui_service.hpp"
#include "gameplay/boosters/booster_service.hpp"
#include "gameplay/dock/dock.hpp"
#include "gameplay/energy/no_energy_left_dialog.hpp"
#include "gameplay/levels/level_loader.hpp"
#include "gameplay/levels/level_progress_storage.hpp"
#include "gameplay/levels/loaded_level_info.hpp"
#include "gameplay/views/cell_drag_view.hpp"
#include "meta/periodic_events/periodic_events_persistent_data.hpp"
#include "meta/reward_service.hpp"
#include "platform/sandbox/sandbox_memory.hpp"
#include "platform/sandbox/sandbox_store.hpp"
#include "services/ads/ads_removed.hpp"
#include "soak/monkey.hpp"

// Each change that writes several records, killed at each of its file operations in turn: the next start must find
// all of it or none of it, and all of it when the store was paid. Some of them also meet a disk that fails one of their
// operations, or a run of them, and are then played on: the next start must find all of it.

namespace mornetta {
namespace {

using namespace PackageNames;

int Setting(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text ? std::stoi(text) : fallback;
}

void Require(bool condition, const std::string& complaint) {
  if (!condition) throw Exception(complaint);
}

// One change alone, by its name, to look into it; or all.
bool IsChosen(const std::string& name) {
  const char* only = std::getenv("MORNETTA_SOAK_CHANGE");
  return !only || name == only;
}

using Holdings = std::map<std::string, int>;

// What a change may give. A level's words are those still to be found in its saved record, -1 when there is none.
// The key and the id of a level's saved record.
using LevelKey = std::pair<std::string, std::string>;

Holdings HeldOn(Phone& phone, const std::optional<LevelKey>& level) {
  auto& player = phone.Resolve<UserData>();
  Holdings held{{"coins", phone.Resolve<CurrencyService>().GetCurrencyAmount(CurrencyType::Coins)},
                {"no ads", AreAdsRemoved()},
                {"free part", player.IsOnePlusOnePackBought()},
                {"stashed rewards", phone.Resolve<PeriodicEventsPersistentData>().HasStashedReward()},
                {"levels", player.LevelIndex()},
                {"energy", phone.Resolve<DeviceData>().EnergyCount()},
                {"video refills", phone.Resolve<DeviceData>().AdsAtempt()}};
  for (const auto name : EnumValues<BoosterName>()) held[fmt::to_string(name)] = player.GetBoosterCount(name);
  if (level) {
    const auto progress = phone.Resolve<LevelProgressStorage>().Pull(level->first, level->second);
    held["words left"] = progress->Words() ? static_cast<int>(progress->Words()->size()) : -1;
    held["lives"] = progress->Lives();
    held["mistakes"] = progress->Mistakes();
  }
  return held;
}

int OrderCount(const std::optional<std::string>& ledger) {
  const auto found = ledger ? Json::Parse(*ledger).Find("store_ledger") : std::nullopt;
  return found ? found->At("order_count").AsInt() : 0;
}

// The level documents are read for a slice of real time in each frame, so a start takes a few frames more or fewer
// from one run to the next. The runs of a change must take the same road, so the monkey begins at the same frame of
// each launch, long after the start, and not a second after whichever frame the start ended in.
constexpr std::int64_t kFirstFrameOfPlay = 100;

void WaitForStart(Phone& phone) {
  for (int second = 0; phone.State() == "BootstrapState"; ++second) {
    Require(second < 30, "The game does not start.");
    phone.Wait(1s);
  }
  // The store comes up, and delivers what was left unfinished.
  phone.Wait(3s);
  while (Frames().FrameCount() < kFirstFrameOfPlay) phone.RunFrame(FrameLoop::kLongestFrame);
}

struct Change {
  std::string name;
  // Before the change is measured, once a launch has started.
  std::function<void(Phone&, Monkey&)> prepare;
  // Returns when it is done, or when the disk has died.
  std::function<void(Phone&, Monkey&)> make;
  bool isPaid = false;
  // Each submit costs a point, and none comes back by itself meanwhile.
  bool spendsEnergy = false;
  // A wrong word takes a life.
  bool takesLives = false;
  // The player has no magnifier.
  bool lacksMagnifiers = false;
};

void RunUntil(Phone& phone, const std::function<bool()>& done, Seconds longest = 20s) {
  for (Seconds waited = 0s; !done() && !phone.disk.Remains() && waited < longest; waited += HeadlessEngine::kFrame) {
    phone.RunFrame();
  }
  for (int frame = 0; frame < 30 && !phone.disk.Remains(); ++frame) phone.RunFrame();
}

void Buy(Phone& phone, std::string_view productId) {
  const auto item = phone.Resolve<ShopConfig>().FindItem(productId).value();
  const auto purchase = phone.Resolve<ShopService>().TryPurchase(item, {});
  RunUntil(phone, [&] { return purchase.IsCompleted() && phone.Resolve<SandboxStore>().UnfinishedCount() == 0; });
}

// The level of the main road, from the menu, with at least `fewest` words left: a level that was left there is
// continued at the next start. A monkey that strays into an event or a daily challenge, or runs out of tries among
// their screens, starts again from the menu.
void EnterLevel(Phone& phone, Monkey& monkey, int fewest = 3) {
  const auto isReady = [&] {
    const auto level = monkey.WordsLeft() >= fewest ? phone.Resolve<LevelLoader>().LoadedLevelInfo() : nullptr;
    const auto& dock = phone.Resolve<Dock>();
    return level && (level->LevelType() == LevelType::Standard || level->IsRare()) && !dock.IssuedWords().empty() &&
           !dock.IsTurnInProgress() && Input().IsEnabled();
  };
  for (int attempt = 0; attempt < 5; ++attempt) {
    monkey.FindMenu();
    if (monkey.Pursue(isReady, {"ContinueGame", "StartNewGame", "Close", "Cancel"}, 60)) return phone.Wait(1s);
  }
  Require(false, "No level can be entered.");
}

std::optional<LevelKey> LoadedLevel(Phone& phone) {
  const auto level = phone.State() == "GameplayState" ? phone.Resolve<LevelLoader>().LoadedLevelInfo() : nullptr;
  if (!level || !level->LevelProgress()) return std::nullopt;
  return LevelKey{level->LevelProgress()->StorageKey(), level->LevelInfo().Id()};
}

// Every tile of the first clue's word, so that the next good move is the submit.
void DockAWord(Phone& phone, Monkey& monkey) {
  const auto& dock = phone.Resolve<Dock>();
  RunUntil(phone, [&] { return !dock.IsTurnInProgress() && !dock.IssuedWords().empty() && Input().IsEnabled(); });
  Require(!dock.IssuedWords().empty(), "No word is on offer.");
  const auto length = dock.IssuedWords().front()->Syllables().size();
  for (int tries = 0; dock.DockedTiles().size() < length; ++tries) {
    Require(tries < 100, "The word cannot be docked.");
    if (!monkey.MakeGoodMove()) phone.Wait(0.2s);
    phone.Wait(0.1s);
  }
}

std::vector<Change> Changes() {
  const auto buying = [](std::string_view productId) {
    return [productId](Phone& phone, Monkey&) { Buy(phone, productId); };
  };
  const auto submitting = [](std::function<bool(Phone&)> done) {
    return [done](Phone& phone, Monkey& monkey) {
      Require(monkey.MakeGoodMove(), "The word cannot be submitted.");
      RunUntil(phone, [&] { return done(phone); });
    };
  };
  const auto nothing = [](Phone&, Monkey&) {};
  return {
      {"coins", nothing, buying(Coins650), true},
      {"a bundle of boosters", nothing, buying(HintBucket1), true},
      {"a booster bought with coins",
       [](Phone& phone, Monkey&) {
         const int price = phone.Resolve<BoosterConfig>().GetBoosterPriceSetting(BoosterName::magnifier).Price;
         phone.Resolve<CurrencyService>().AddCurrency({CurrencyType::Coins, price});
         // One in stock would be used, not bought.
         Require(phone.Resolve<UserData>().GetBoosterCount(BoosterName::magnifier) == 0, "A magnifier is in stock.");
       },
       [](Phone& phone, Monkey&) {
         phone.Resolve<BoosterService>().TryUseBooster(BoosterName::magnifier, false);
         RunUntil(phone, [] { return true; });
       },
       false, false, false, true},
      {"the removal of adverts", nothing, buying(NoAds), true},
      {"a one-plus-one pack", nothing, buying(WordySale), true},
      {"its free part", buying(WordySale),
       [](Phone& phone, Monkey&) { phone.Resolve<SpecialOffersService>().GetFreeChooseOnePackReward(WordySale); }},
      {"a restore",
       [](Phone& phone, Monkey&) {
         Buy(phone, NoAds);
         phone.Quit();
         // A new installation, but for what the store remembers.
         for (const auto& file : phone.disk.List(phone.disk.DataFolder())) {
           if (file.filename() != SandboxMemory::kFile) phone.disk.Delete(file);
         }
         phone.SavePlayerAtLevel(20);
         phone.Launch();
         WaitForStart(phone);
       },
       [](Phone& phone, Monkey&) {
         phone.Resolve<RestoreController>().Run({RestoreType::NoAds}).Forget();
         const auto restore = phone.Resolve<IIAPService>().RestoreTransactions();
         RunUntil(phone, [&] { return restore.IsCompleted() && AreAdsRemoved(); });
       }},
      {"a stage reward",
       [](Phone& phone, Monkey&) {
         auto& events = phone.Resolve<PeriodicEventsPersistentData>();
         Require(events.CurrentEvent() != nullptr, "There is no event.");
         events.StashStageReward(0);
       },
       [](Phone& phone, Monkey&) {
         phone.Resolve<RewardService>().PayStashedReward(phone.Resolve<PeriodicEventsPersistentData>());
         RunUntil(phone, [] { return true; });
       }},
      {"a level's turn",
       [](Phone& phone, Monkey& monkey) {
         EnterLevel(phone, monkey);
         DockAWord(phone, monkey);
       },
       submitting([](Phone& phone) { return !phone.Resolve<Dock>().IsTurnInProgress(); }), false, true},
      {"a level's wrong word",
       [](Phone& phone, Monkey& monkey) {
         EnterLevel(phone, monkey);
         // No word is a single syllable.
         Require(monkey.MakeGoodMove(), "No tile can be docked.");
         RunUntil(phone, [&] { return phone.Resolve<Dock>().DockedTiles().size() == 1; });
       },
       [](Phone& phone, Monkey& monkey) {
         const auto& dock = phone.Resolve<Dock>();
         Require(monkey.Pursue([&] { return dock.IsTurnInProgress(); }, {"Submit"}, 5),
                 "The word cannot be submitted.");
         RunUntil(phone, [&] { return !dock.IsTurnInProgress(); });
       },
       false, true, true},
      // None of it: the day's try unspent and no energy; all of it: the try spent with the energy that it bought.
      {"a refill by video", [](Phone& phone, Monkey&) { phone.Resolve<DeviceData>().UpdateEnergy(0); },
       [](Phone& phone, Monkey& monkey) {
         phone.Resolve<IUiService>().ShowScreen<NoEnergyLeftDialog>();
         const auto& energy = phone.Resolve<DeviceData>();
         monkey.Pursue([&] { return energy.EnergyCount() > 0 || phone.disk.Remains(); }, {"RefillForVideo"}, 30, false);
         RunUntil(phone, [] { return true; });
       },
       false, true},
      // The level's last life taken, and its record with it. None of it: the level as the loss left it, with no record
      // to continue and the video unpaid; all of it: the record with its words and the lives that the video gave.
      {"a second chance by video",
       [](Phone& phone, Monkey& monkey) {
         EnterLevel(phone, monkey);
         const auto& dock = phone.Resolve<Dock>();
         for (int tries = 0; !phone.Resolve<IUiService>().IsScreenShown<TryAgainDialog>(); ++tries) {
           Require(tries < 10, "The level's lives cannot be lost.");
           Require(monkey.MakeGoodMove(), "No tile can be docked.");
           RunUntil(phone, [&] { return dock.DockedTiles().size() == 1; });
           Require(monkey.Pursue([&] { return dock.IsTurnInProgress(); }, {"Submit"}, 5), "No wrong word is sent.");
           RunUntil(phone, [&] { return !dock.IsTurnInProgress(); }, 5s);
         }
       },
       [](Phone& phone, Monkey& monkey) {
         const auto lives = [&] { return phone.Resolve<LevelLoader>().LoadedLevelInfo()->LevelProgress()->Lives(); };
         monkey.Pursue([&] { return lives() > 0 || phone.disk.Remains(); }, {"OnGetOneMoreLife"}, 30, false);
         RunUntil(phone, [] { return true; });
       },
       false, false, true},
      {"a level's last word",
       [](Phone& phone, Monkey& monkey) {
         EnterLevel(phone, monkey);
         for (int tries = 0; monkey.WordsLeft() > 1; ++tries) {
           Require(tries < 400, "The level cannot be played to its last word.");
           if (!monkey.MakeGoodMove()) phone.Wait(0.2s);
           phone.Wait(0.1s);
         }
         // Taken into the saved records at the next start, and continued.
         phone.Quit();
         phone.Launch();
         WaitForStart(phone);
         EnterLevel(phone, monkey, 1);
         DockAWord(phone, monkey);
       },
       submitting([](Phone& phone) { return phone.State() == "LevelCompleteState"; }), false, true},
      {"a level's restart",
       [](Phone& phone, Monkey& monkey) {
         EnterLevel(phone, monkey);
         const int left = monkey.WordsLeft();
         for (int tries = 0; monkey.WordsLeft() == left; ++tries) {
           Require(tries < 200, "No word can be found.");
           if (!monkey.MakeGoodMove()) phone.Wait(0.2s);
           phone.Wait(0.1s);
         }
         // Taken into the saved records at the next start, and continued.
         phone.Quit();
         phone.Launch();
         WaitForStart(phone);
         EnterLevel(phone, monkey);
       },
       [](Phone& phone, Monkey& monkey) {
         const auto played = phone.Resolve<LevelLoader>().LoadedLevelInfo()->LevelProgress();
         monkey.Pursue(
             [&] {
               const auto level = phone.Resolve<LevelLoader>().LoadedLevelInfo();
               return level && level->LevelProgress() != played && Input().IsEnabled();
             },
             {"ShowPauseDialog", "Restart", "Confirm"}, 60, false);
         RunUntil(phone, [] { return true; });
       }},
  };
}

// What befalls the disk while the change is made.
struct Trouble {
  // So many changes of the disk are let through, and then the game is killed.
  std::optional<int> dieAfter;
  MemoryDisk::Health health = MemoryDisk::Health::Sound;
  // The operations that fail, the first and how many.
  std::optional<std::pair<int, int>> failing;
  // Then, on a sound disk, how the player plays on, if at all, before the next start.
  enum class Then { Stop, BuyAndDie, PauseAndDie, BuyPauseAndQuit } then = Then::Stop;
};

// A later change, which builds on what the change before it left in memory.
void BuyCoins(Phone& phone) {
  const auto item = phone.Resolve<ShopConfig>().FindItem(Coins250).value();
  const auto purchase = phone.Resolve<ShopService>().TryPurchase(item, {});
  RunUntil(phone, [&] { return purchase.IsCompleted(); });
}

// Which writes what is held.
void Pause(Phone& phone) {
  phone.Do("app pause");
  phone.Wait(1s);
}

void PlayOn(Phone& phone, Trouble::Then then) {
  using enum Trouble::Then;
  if (then == BuyAndDie || then == BuyPauseAndQuit) BuyCoins(phone);
  if (then == PauseAndDie || then == BuyPauseAndQuit) Pause(phone);
  if (then == BuyPauseAndQuit) {
    phone.Do("app resume");
    phone.Wait(1s);
    return phone.Quit();
  }
  phone.Kill();
}

// One launch of a phone that is set for the change, and the next start.
struct Outcome {
  Holdings before;
  Holdings left;       // at the next start
  int changes = 0;     // that the change made, when it was let finish
  int operations = 0;  // likewise, of those that a failing disk counts
  bool paid = false;   // the store took the money
  bool held = false;   // something that no journal had was held, after a frame of the change or once it was made
  int told = 0;        // how often the player heard that progress or a purchase could not be kept
  std::optional<LevelKey> level;
};

Outcome Try(const Change& change, int seed, const Trouble& trouble) {
  Phone phone(seed);
  Monkey monkey(phone, seed);
  monkey.jumpsClock = monkey.restarts = false;
  phone.SavePlayerAtLevel(20);
  phone.Configure("special_offers", R"("enabled": true)");
  phone.Configure("energy", change.spendsEnergy ? R"("_isEnabled": true, "_restoreTimeInSeconds": 100000)"
                                                : R"("_isEnabled": false)");
  phone.Configure("lives", change.takesLives ? R"("use_lives_system": true)" : R"("use_lives_system": false)");
  if (change.lacksMagnifiers) {
    phone.Configure("boosters", R"("enable_multiple_boosters_system": true, "magnifier_initial": 0)");
  }
  if (trouble.health != MemoryDisk::Health::Sound || trouble.failing) {
    phone.AllowError("Cannot use");
    phone.AllowError("Failed to write");
    phone.AllowError("Failed to delete");
  }
  Outcome outcome;
  try {
    phone.Launch();
    WaitForStart(phone);
    change.prepare(phone, monkey);
    outcome.level = LoadedLevel(phone);
    outcome.before = HeldOn(phone, outcome.level);
    const auto ledger = phone.disk.DataFolder() / SandboxMemory::kFile;
    const int orders = OrderCount(phone.disk.Exists(ledger) ? std::optional(phone.disk.Read(ledger)) : std::nullopt);
    const int changesBefore = phone.disk.Changes();
    const int operationsBefore = phone.disk.Operations();
    phone.disk.health = trouble.health;
    if (trouble.dieAfter) phone.disk.DieAfter(*trouble.dieAfter);
    if (trouble.failing) phone.disk.FailFrom(trouble.failing->first, trouble.failing->second);
    bool isTelling = false;
    phone.afterFrame = [&] {
      const auto& ui = phone.Resolve<IUiService>();
      const bool tells = ui.IsScreenShown<ProgressNotSavedDialog>() || ui.IsScreenShown<PurchaseFailedDialog>();
      if (tells && !std::exchange(isTelling, true)) ++outcome.told;
      if (!tells) isTelling = false;
      outcome.held |= UnitOfWork::HoldsWhatNoJournalHas();
    };
    change.make(phone, monkey);
    outcome.changes = phone.disk.Changes() - changesBefore;
    outcome.operations = phone.disk.Operations() - operationsBefore;
    if (trouble.then != Trouble::Then::Stop) {
      phone.disk.StopFailing();
      outcome.held |= UnitOfWork::HoldsWhatNoJournalHas();
      PlayOn(phone, trouble.then);
      phone.afterFrame = {};
    } else {
      phone.afterFrame = {};
      phone.disk.DieNow();
      const auto& remains = *phone.disk.Remains();
      outcome.paid = OrderCount(remains.contains(ledger) ? std::optional(remains.at(ledger)) : std::nullopt) > orders;
      phone.Kill();
    }
    phone.disk.health = MemoryDisk::Health::Sound;
    phone.Launch();
    WaitForStart(phone);
    outcome.left = HeldOn(phone, outcome.level);
    phone.Quit();
  } catch (const std::exception& failure) {
    ADD_FAILURE() << change.name << ", seed " << seed << ": " << failure.what() << "\n" << phone.Report();
  }
  phone.afterFrame = {};
  return outcome;
}

std::string Describe(const Holdings& holdings) { return fmt::format("{}", holdings); }

TEST(Soak, EachChangeIsMadeWholeOrNotAtAllWhereverItIsKilled) {
  // Every operation in a long run; every few, from a different one each time, in a short one.
  const int stride = Setting("MORNETTA_SOAK_KILLS", 10) >= 50 ? 1 : 5;
  const int seed = Setting("MORNETTA_SOAK_SEED", 1);
  int kills = 0;
  std::map<std::string, int> killsOf;
  for (const auto& change : Changes()) {
    if (!IsChosen(change.name)) continue;
    SCOPED_TRACE(fmt::format("{}, seed {}", change.name, seed));
    const Outcome whole = Try(change, seed, {});
    const Holdings& after = whole.left;
    ASSERT_NE(after, whole.before) << change.name << " changed nothing";

    const auto judge = [&](const Outcome& outcome, const std::string& how) {
      Require(outcome.before == whole.before, fmt::format("{}: another start: {}", how, Describe(outcome.before)));
      const bool isAll = outcome.left == after;
      Require(isAll || outcome.left == whole.before,
              fmt::format("{} left part of it.\nBefore: {}\nAfter:  {}\nLeft:   {}", how, Describe(whole.before),
                          Describe(after), Describe(outcome.left)));
      Require(isAll || !outcome.paid, fmt::format("{} lost what was paid for: {}", how, Describe(outcome.left)));
    };
    for (int step = (seed + static_cast<int>(change.name.size())) % stride; step < whole.changes; step += stride) {
      judge(Try(change, seed, {.dieAfter = step}),
            fmt::format("{}, seed {}: a kill at operation {}", change.name, seed, step));
      ++kills;
      ++killsOf[change.name];
    }
    if (change.isPaid) {
      for (const auto health : {MemoryDisk::Health::Full, MemoryDisk::Health::ReadOnly}) {
        const Outcome outcome = Try(change, seed, {.health = health});
        judge(outcome, health == MemoryDisk::Health::Full ? "A full folder" : "A read-only folder");
        Require(outcome.left == after, "A purchase made on a bad disk was not granted later.");
      }
    }
  }
  fmt::print("{} kills at the file operations of a change: {}\n", kills, killsOf);
}

// A disk that fails one operation of a change, or twenty from there, as one that fills up or wears out does; then the
// player plays on, on a sound disk: a purchase that builds on the change and a kill; a pause and a kill; or both and a
// quit. The next start finds all of the change and of what followed: what failed was held whole, and went with the next
// save; a purchase that could not be kept was delivered again. When something was held the player heard of it, once.
TEST(Soak, EachChangeThatADiskFailsIsKeptWholeOnceThePlayerPlaysOn) {
  using enum Trouble::Then;
  const int stride = Setting("MORNETTA_SOAK_KILLS", 10) >= 50 ? 1 : 5;
  const int seed = Setting("MORNETTA_SOAK_SEED", 1);
  const std::vector<std::string> roads{"coins", "a booster bought with coins", "a level's last word",
                                       "a refill by video", "a second chance by video"};
  constexpr std::array kEndings{BuyAndDie, PauseAndDie, BuyPauseAndQuit};
  const std::map<Trouble::Then, std::string> endingNames{
      {BuyAndDie, "a purchase and a kill"}, {PauseAndDie, "a pause and a kill"}, {BuyPauseAndQuit, "both and a quit"}};
  int runs = 0;
  std::map<std::string, int> runsOf;
  std::map<std::string, int> operationsOf;
  for (const auto& change : Changes()) {
    if (std::ranges::find(roads, change.name) == roads.end() || !IsChosen(change.name)) continue;
    SCOPED_TRACE(fmt::format("{}, seed {}", change.name, seed));
    std::map<Trouble::Then, Outcome> wholes;
    for (const auto then : kEndings) {
      const Outcome& whole = wholes[then] = Try(change, seed, {.then = then});
      ASSERT_GT(whole.operations, 0) << change.name << " wrote nothing";
      ASSERT_EQ(whole.told, 0) << change.name << " told of a failure on a sound disk";
    }
    operationsOf[change.name] = wholes[BuyAndDie].operations;
    for (int step = (seed + static_cast<int>(change.name.size())) % stride; step < operationsOf[change.name];
         step += stride) {
      for (const int count : {1, 20}) {
        const auto then = kEndings[runsOf[change.name]++ % kEndings.size()];
        const Outcome& whole = wholes[then];
        const Outcome outcome = Try(change, seed, {.failing = std::pair(step, count), .then = then});
        const auto how = fmt::format("{}, seed {}: {} failed from operation {}, then {}", change.name, seed,
                                     count == 1 ? "one operation" : "twenty operations", step, endingNames.at(then));
        ++runs;
        if (outcome.before != whole.before) {
          ADD_FAILURE() << how << ": another start: " << Describe(outcome.before) << "\nnot " << Describe(whole.before);
          continue;
        }
        EXPECT_EQ(outcome.left, whole.left)
            << how << " did not keep all of it.\nBefore: " << Describe(whole.before)
            << "\nWhole:  " << Describe(whole.left) << "\nLeft:   " << Describe(outcome.left);
        EXPECT_LE(outcome.told, 1) << how << ": the player was told more than once";
        EXPECT_TRUE(!outcome.held || outcome.told == 1) << how << ": something was held, and the player not told";
      }
    }
  }
  fmt::print("{} runs of failed operations: {}, of the operations of each change: {}\n", runs, runsOf, operationsOf);
}

// Each of these once sent the monkey astray in a level's restart: between its two launches into an event level, or
// round the daily challenges until it was out of tries; or, within the restart, to a booster first.
TEST(Soak, ALevelLeftAtOneStartIsContinuedAndRestartedAtTheNext) {
  const auto changes = Changes();
  const auto& restart = *std::ranges::find(changes, "a level's restart", &Change::name);
  for (const int seed : {400001, 900001, 1200001}) {
    const Outcome outcome = Try(restart, seed, {});
    const auto wordsLeft = outcome.before.find("words left");
    EXPECT_TRUE(wordsLeft != outcome.before.end() && wordsLeft->second > 0) << "seed " << seed;
    // The saved record goes, and nothing else changes.
    auto restarted = outcome.before;
    restarted["words left"] = -1;
    EXPECT_EQ(outcome.left, restarted) << "seed " << seed;
  }
}

// A purchase of which only the journal reached the disk, and then a start on a read-only folder: that start shows the
// purchase, read from the journal that it cannot write out, and so does a later start that can.
TEST(Soak, APurchaseThatOnlyTheJournalHoldsOutlivesAReadOnlyStart) {
  Phone phone(1);
  phone.SavePlayerAtLevel(20);
  phone.AllowError("Cannot use");
  phone.AllowError("Failed to write");
  const auto journal = phone.disk.DataFolder() / "saves.journal";
  const auto coins = [&] { return phone.Resolve<CurrencyService>().GetCurrencyAmount(CurrencyType::Coins); };
  try {
    phone.Launch();
    WaitForStart(phone);
    const int paid = coins() + 650;
    phone.disk.spared.push_back(journal);
    phone.disk.health = MemoryDisk::Health::ReadOnly;
    Buy(phone, Coins650);
    Require(coins() == paid && phone.disk.Exists(journal), "The purchase is not in the journal alone.");
    phone.Kill();
    phone.disk.spared.pop_back();

    phone.Launch();
    WaitForStart(phone);
    EXPECT_EQ(coins(), paid) << "on the read-only start";
    phone.Quit();

    phone.disk.health = MemoryDisk::Health::Sound;
    phone.Launch();
    WaitForStart(phone);
    EXPECT_EQ(coins(), paid) << "on the start that can write";
    EXPECT_FALSE(phone.disk.Exists(journal));
    phone.Quit();
  } catch (const std::exception& failure) {
    ADD_FAILURE() << failure.what() << "\n" << phone.Report();
  }
}

}  // namespace
}  // namespace mornetta

/*
 * Turns arbitrary bytes into the files that the game reads, then runs the game's own readers and
 * writers over them. One target serves the input as a level asset and plays the levels that it
 * names. The other writes the input into the data folder under the file name on its first line,
 * and runs the reader registered for that name. Both share a base with the configs, the signal bus
 * and a player. A broken rule shows as a failed Require or as an exception that escapes.
 */
#include <functional>
#include <set>
#include <tuple>

#include "app/bootstrap/user_progress_utils.hpp"
#include "commerce/shop/shop_data.hpp"
#include "engine/signals/signal_bus.hpp"
#include "engine/storage/preference_store.hpp"
#include "foundation/config/app_configs.hpp"
#include "foundation/config/booster_config.hpp"
#include "foundation/config/gameplay_configs.hpp"
#include "foundation/services/currency_service.hpp"
#include "foundation/services/localization_service.hpp"
#include "foundation/signals/declarations.hpp"
#include "foundation/storage/device_data.hpp"
#include "foundation/storage/level_progress.hpp"
#include "foundation/storage/local_data.hpp"
#include "foundation/storage/notification.hpp"
#include "foundation/storage/path_service.hpp"
#include "foundation/storage/reward_persistent_data.hpp"
#include "foundation/storage/unit_of_work.hpp"
#include "foundation/storage/user_data.hpp"
#include "foundation/util/date_time_provider.hpp"
#include "fuzz/fuzz_target.hpp"
#include "gameplay/board/board_model.hpp"
#include "gameplay/board/tile_signals.hpp"
#include "gameplay/levels/level_database.hpp"
#include "gameplay/levels/level_info_factory.hpp"
#include "gameplay/levels/level_progress_storage.hpp"
#include "gameplay/session/turn.hpp"
#include "gameplay/session/word_rack.hpp"
#include "meta/daily_challenges/daily_challenges_persistent_data.hpp"
#include "meta/periodic_events/periodic_events_config.hpp"
#include "meta/periodic_events/periodic_events_persistent_data.hpp"

namespace mornetta {
namespace {

// What the readers of levels and of saved records both need.
class GameDataTarget : public FuzzTarget {
 protected:
  // The fields below are already built when this body runs, so the player and the localization
  // exist before the signals are declared.
  GameDataTarget() {
    DeclareSignals(bus);
    DeclarePlaySignals(bus);
    boosters->Initialize();
  }

  // Gives the ids that the text names, whether their levels were taken or not.
  std::vector<std::string> LoadLevels(LevelDatabase& database, std::string_view text) {
    // The asset is stored under the folder and the name together, but the database is asked for
    // the name alone.
    const auto name = fmt::format(LevelDatabase::LevelDatabaseAssetKey, "EN");
    const auto key = fmt::format("{}{}", LevelDatabase::kAssetFolder, name);
    ReplaceAsset(key, text);
    // A FormatException from here is not caught: it is the refusal of the whole list, which the
    // caller has to judge. The catch further down covers single items only.
    database.LoadLevels(name);
    // Item by item, as the reader takes them: a broken item is left out, and the rest of the list is read.
    std::vector<std::string> ids;
    const auto read = Assets().Text(key);
    for (const auto item : Json::SplitItems(read)) {
      try {
        // An item that parses but has no id is passed over, and an id that occurs twice is given
        // twice.
        if (auto id = LevelInfoFactory::TryGetLevelId(Json::Parse(item))) ids.push_back(std::move(*id));
      } catch (const FormatException&) {
        continue;  // left out, and logged by the reader
      }
    }
    return ids;
  }

  // A few turns, with hints.
  static void Play(const LevelInfo& level, const LevelProgress* saved) {
    // With no saved progress the board is fresh and the rack may offer its full number of clues;
    // otherwise both go on from the record, with the number of clues kept there.
    BoardModel board(level, saved);
    WordRack rack(board);
    rack.Load(level, saved, saved ? saved->ClueCount() : WordRack::MaxClueCount);
    // The check for an empty rack comes before each turn because the turn submits the front word,
    // and a finished level has none.
    for (int turn = 0; turn < 3 && !rack.IssuedWords().empty(); ++turn) {
      rack.TryHighlightWordCells();
      rack.TryHighlightRandomCell();
      // The board and the rack each write their part into a blank record, and the level must
      // accept the two together. This is checked before every submit, so also for the state just
      // loaded.
      LevelProgress progress(level.Id(), level.Id(), 1);
      board.Store(progress);
      rack.Store(progress);
      Require(level.CanContinueFrom(progress), "a level in play can be continued");

      auto free = board.GetNonBlockedCells();
      Turn(board, rack).Submit(TakeCells(free, rack.IssuedWords().front()->Syllables()), true);
    }
  }

  // The order of these fields matters: the player is built from the bus, both configs and the
  // paths, and the localization from the player and its config, so each must stand below what it
  // uses.
  PathService paths;
  SignalBus bus;
  std::shared_ptr<BoosterConfig> boosters = LoadConfig<BoosterConfig>();
  std::shared_ptr<LevelsConfig> levels = LoadConfig<LevelsConfig>();
  UserData player{bus, *boosters, *levels, paths};
  LocalizationConfig localizationConfig;
  LocalizationService localization{player, localizationConfig};
};

// The input is a level database.
class LevelDatabaseTarget final : public GameDataTarget {
  void Read(std::string_view input) override {
    LevelDatabase database(*levels, localization);
    std::vector<std::string> ids;
    try {
      // Only the loading is inside the try. A FormatException thrown while a level is played is
      // not excused as a refusal.
      ids = LoadLevels(database, input);
    } catch (const FormatException& refusal) {
      return Require(std::string_view(refusal.what()).starts_with(LevelDatabase::kAssetFolder),
                     "a refusal names the file");
    }
    for (const auto& id : ids) {
      // An id may belong to an item that the database left out, so a missing level is skipped
      // here.
      if (const auto level = database.TryGetLevelInfo(id)) Play(*level, nullptr);
    }
  }
};

// The input is the name of a file in the data folder, a line break, and the file's bytes.
class SavedRecordsTarget final : public GameDataTarget {
 public:
  // The levels come from a fixed seed file and not from the input, so that saved progress has
  // known levels to belong to.
  SavedRecordsTarget() : _levelIds(LoadLevels(_database, Files().Read(SeedFolder("level_database") / "first.json"))) {}

 private:
  void Read(std::string_view input) override {
    // For "rewards.sav\n{}" the name is "rewards.sav" and the bytes are "{}". Without a line
    // break, find gives npos and the name is the whole input.
    const auto name = input.substr(0, input.find('\n'));
    const auto reader = _readers.find(name);
    // The second test drops a known name without a line break. Past it, substr would start one
    // beyond the end and throw out_of_range.
    if (reader == _readers.end() || name == input) return;
    const auto bytes = input.substr(name.size() + 1);

    // A mutated archive seldom unpacks, so what is inside one is also searched by itself.
    const bool isPacked = name.starts_with("level_progress") || name.starts_with("shop_data");
    // A body that starts with a brace is taken for plain JSON: it is read once compressed, and
    // once more as it stands under the Development profile. Any other body is written unchanged
    // and read once.
    const bool mustPack = isPacked && bytes.starts_with('{');
    Load(name, mustPack ? ZipCompressor().Compress(bytes) : std::string(bytes), reader->second);
    if (!mustPack) return;
    Application().Profile = BuildProfile::Development;
    Load(name, bytes, reader->second);
  }

  void Load(std::string_view name, std::string_view bytes, const std::function<void()>& read) {
    // The name has been found among the keys of _readers by now, so the input chooses one of the
    // fixed file names and does not form a path.
    Files().Write(Files().DataFolder() / name, bytes);
    // Built after the file is written, because the constructor reads the saved preferences, and
    // kept until the reader has finished.
    PreferenceStore preferences;
    read();
  }

  // However damaged the file was, what has been saved over it since reads back whole.
  static void RequireSame(JsonSource saved, JsonSource loaded) {
    // Comparing the JSON covers what the records write out, without an equality operator for each
    // type.
    Require(ToJson(saved) == ToJson(loaded), "a record reads back as it was saved");
  }

  // Nothing is saved explicitly here, so the comparison at the end also shows that these calls
  // write their changes to disk themselves.
  void ReadUser() {
    UserData user(bus, *boosters, *levels, paths);
    user.Initialize();
    Require(user.GetCumulativeLevelIndex() >= 0, "the player is at a level");
    user.UpdateBoostersVisibilityChanges();
    for (const auto name : EnumValues<BoosterName>()) user.GrantBoosters(name, 1);
    user.IncrementMainLevelIndex();
    user.IncrementRareLevelIndex();
    LocalizationService(user, localizationConfig).SetInitLocale();

    UserData next(bus, *boosters, *levels, paths);
    next.Initialize();
    RequireSame(user, next);
  }

  // No result is compared: this reader looks for exceptions while a damaged record is loaded and
  // changed.
  void ReadDevice() {
    DeviceData device(paths, *_energy, bus);
    device.OnConfigUpdated();
    device.AddEnergyClamped(1, EnergySource{});
    device.TrySpendEnergy(1);
    device.ReduceAdsAtempt();
  }

  // ReadJournal calls this too, for the save that it makes.
  void ReadWallet() {
    CurrencyService wallet(*_currency, paths);
    wallet.Initialize();
    wallet.AddCurrency({CurrencyType::Coins, 100});
    wallet.TryRemoveCurrency({CurrencyType::Coins, 60});
  }

  void ReadRewards() {
    RewardPersistentData rewards(paths);
    rewards.RegisterDailyChallengeRewardDate(DateTime::Now());
    rewards.RegisterPeriodicEventArtwork("ev_1_1");
    // Holds whatever the file contained, as two rewards have just been registered.
    Require(rewards.HasAnyReward(), "a reward is kept");
    RequireSame(rewards, RewardPersistentData(paths));
  }

  void ReadDailyChallenges() {
    DailyChallengesPersistentData daily(paths);
    // The answers are dropped; what matters is that any date accepted from the file can be asked
    // about.
    for (const auto date : daily.CompletedDates()) daily.MonthIsCompleted(date);
    // A file with a level_index of -1 must have been corrected while loading.
    Require(daily.LevelIndex() >= 0, "the next challenge is in the sequence");
    // The file may already link a level to today, and that link is then left alone.
    if (!daily.TryGetLinkedLevelId(DateTime::Now())) daily.LinkLevelToDate(DateTime::Now(), "level");
    daily.RegisterDateAsCompleted(DateTime::Now());
    RequireSame(daily, DailyChallengesPersistentData(paths));
  }

  void ReadEvents() {
    PeriodicEventsPersistentData events(_calendar, _eventsConfig, paths);
    std::ignore =
        std::tuple(events.TimeSinceFirstLaunch(), events.LastEventFinishDateTime(), events.HasReviewableEvent());
    events.TryPullStashedReward([](const StageReward& reward) {
      // A number that names no declared booster, such as the 7 in one of the replayed findings,
      // must be gone before a reward is handed out.
      Require(!DeclaredEnumName(reward.BoosterName).empty(), "a reward is a booster");
    });
    // Asks for the first stage unchecked, so an event loaded with an empty list of stages must not
    // come out as the current one.
    if (const auto& event = events.CurrentEvent()) event->GetStageAt(0).GetDimension();
    const auto next = events.HasOngoingEvent() ? events.CurrentEvent()->TryGetFirstIncompleteLevelId() : std::nullopt;
    if (next) events.RegisterLevelAsCompleted(*next);
    // Saved outright, as without an ongoing event no level is registered above.
    events.Save();
    RequireSame(events, PeriodicEventsPersistentData(_calendar, _eventsConfig, paths));
  }

  void ReadShop() {
    FilePersistenceHandler file(paths.GetShopDataPath(), true, std::make_unique<FieldJsonSerializer>());
    auto shop = file.TryLoad<ShopData>().value_or(ShopData());
    // The product ids come from the loaded entries themselves, so each lookup concerns an entry
    // that the file supplied.
    for (const auto& delay : shop.DelayAfterUseConditions) shop.IsDelayOver(delay.ProductId, 60);
    for (const auto& timer : shop.OpenLevelCloseTimerConditions) shop.IsTimerActive(timer.ProductId, 60);
    file.Save(shop);
    RequireSame(shop, file.TryLoad<ShopData>());
  }

  void ReadLevelProgress() {
    const LevelProgressFactory factory;
    LevelProgressStorage storage(factory, _database, paths);
    for (const auto& id : _levelIds) {
      const auto share = storage.HasProgress(id);
      if (!share) continue;
      Require(*share >= 0 && *share <= 1, "progress is a share");
      const auto progress = storage.Pull(id);
      progress->IncrementBoosterUsageCount(BoosterName::magnifier);
      std::ignore = progress->TimeSpent();
      // A record with progress must belong to a level that the database holds: value() throws if
      // it does not.
      Play(_database.TryGetLevelInfo(id).value(), progress.get());
    }
  }

  // Whatever it names, a journal changes no file but the records' own, the preferences' and its own.
  void ReadJournal() {
    // The list of changed files only needs checking from here on, which leaves out the journal
    // that Load has just written.
    const auto changedBefore = Disk().Changed().size();
    UnitOfWork::ApplyJournal();
    std::set<std::string> own{"saves.journal", "saves.bad", "preferences.json", "preferences.json.tmp"};
    for (const auto& record : paths.RecordNames()) {
      for (const auto extension : {".sav", ".bak", ".tmp", ".bad"}) own.insert(record + extension);
    }
    for (std::size_t index = changedBefore; index < Disk().Changed().size(); ++index) {
      const auto& file = Disk().Changed()[index];
      // Both halves are needed: the folder test stops a name that leads elsewhere, and the set
      // stops a strange name inside the data folder.
      Require(file.parent_path() == Files().DataFolder() && own.contains(file.filename().string()),
              "a journal changes only the game's own files");
    }
    // A record that the start could not write out is written with the next save.
    ReadWallet();
    Require(!Files().Exists(UnitOfWork::JournalPath()), "a journal is gone once it has been written out");
  }

  void ReadPreferences() {
    UserProgressUtils::TryGetOldProgressCurrentLevelIndex();
    Notification reminders;
    reminders.Clear();
    Prefs().SetInt("changed", 1);
    Prefs().Flush();
    // Throws away the complaints about the damaged input, so that the check below sees only those
    // of the second store.
    TakeErrors();
    const PreferenceStore next;
    Require(TakeErrors().empty(), "saved preferences are read without complaint");
  }

  static void ReadLocalData() {
    try {
      const auto text = LocalDataManger::Load("text").value();
      LocalDataManger::Save("text", text);
      Require(LocalDataManger::Load("text") == text, "a text reads back as it was saved");
    } catch (const InvalidCastException&) {
      // How a damaged file is reported.
    }
  }

  std::shared_ptr<EnergyConfig> _energy = LoadConfig<EnergyConfig>();
  std::shared_ptr<CurrencyConfig> _currency = LoadConfig<CurrencyConfig>();
  PeriodicEventsConfig _eventsConfig;
  RealDateTimeProvider _calendar;
  // Must stay above _levelIds, whose initializer loads the levels into this database.
  LevelDatabase _database{*levels, localization};
  std::vector<std::string> _levelIds;
  // The lambdas hold this, so the target must stay where it was built; make_unique below sees to
  // that. Names are matched exactly, and both progress files share one reader.
  const std::map<std::string_view, std::function<void()>> _readers{
      {"user_data.sav", [this] { ReadUser(); }},
      {"device_data.sav", [this] { ReadDevice(); }},
      {"currency_data.sav", [this] { ReadWallet(); }},
      {"rewards.sav", [this] { ReadRewards(); }},
      {"daily_challenges_data.sav", [this] { ReadDailyChallenges(); }},
      {"periodic_event_data.sav", [this] { ReadEvents(); }},
      {"shop_data.sav", [this] { ReadShop(); }},
      {"level_progress.sav", [this] { ReadLevelProgress(); }},
      {"level_progress_stash.sav", [this] { ReadLevelProgress(); }},
      {"preferences.json", [this] { ReadPreferences(); }},
      {"saves.journal", [this] { ReadJournal(); }},
      {"text.dat", ReadLocalData},
  };
};

}  // namespace

std::unique_ptr<FuzzTarget> CreateSavedRecordsTarget() { return std::make_unique<SavedRecordsTarget>(); }
std::unique_ptr<FuzzTarget> CreateLevelDatabaseTarget() { return std::make_unique<LevelDatabaseTarget>(); }

}  // namespace mornetta

/*
 * Keeps the player's record in memory and writes it out as it changes. Initialize loads the saved
 * text over the constructor's defaults and subscribes to the signals; from then on a setter
 * changes its field and saves the record through the persistence handler. Booster counts live in
 * an optional map that Boosters creates and CountOf fills in on demand from the configured counts,
 * so even a read can add an entry. Advancing the main level also copies its index to the
 * preferences and counts down to the next rare level.
 */
#include "foundation/storage/user_data.hpp"

#include <fmt/format.h>

#include "engine/core/console.hpp"
#include "engine/core/errors.hpp"
#include "engine/json/fields.hpp"
#include "engine/signals/signal_bus.hpp"
#include "engine/storage/preference_store.hpp"
#include "foundation/config/booster_config.hpp"
#include "foundation/config/gameplay_configs.hpp"
#include "foundation/signals/booster_signals.hpp"
#include "foundation/signals/tutorial_signals.hpp"
#include "foundation/storage/path_service.hpp"
#include "foundation/storage/persistence_handler.hpp"
#include "foundation/storage/prefs_data.hpp"

namespace mornetta {

UserData::UserData(SignalBus& signalBus, const BoosterConfig& boosterConfig, const LevelsConfig& levelsConfig,
                   const BasePathService& pathService)
    : _signalBus(signalBus),
      _boosterConfig(boosterConfig),
      _levelsConfig(levelsConfig),
      _persistenceHandler(pathService.GetUserDataPath()),
      _levelsBeforeRareLevel(levelsConfig.RareLevelsStartLevel()) {}

// Tries the text on a throwaway record with its own bus and default configurations. Initialize is
// not called on it, so it subscribes to nothing and the live record stays untouched.
bool UserData::AcceptsSaved(const std::string& text) {
  SignalBus signalBus;
  const BoosterConfig boosterConfig;
  const LevelsConfig levelsConfig;
  UserData scratch(signalBus, boosterConfig, levelsConfig, UnsavedPathService());
  return TextPersistenceHandler::AcceptsInto(scratch, text);
}

void UserData::Initialize() {
  _persistenceHandler.TryLoadInto(*this);
  // There is no level before the first, and every start would fail looking for it.
  const auto mend = [this](std::string_view field, int& index) {
    // The old index goes into the message while std::exchange sets the field to 0: a loaded -3 is
    // logged as -3 and becomes 0. Nothing is saved here, so the file changes with the next save.
    if (index >= 0) return;
    Console::LogError(fmt::format("Field '{}': {} is no level index. (in file '{}')", field, std::exchange(index, 0),
                                  _persistenceHandler.FilePath().string()));
  };
  mend("main_level_index", _levelIndex);
  mend("rare_level_index", _rareLevelIndex);
  _subscriptions += _signalBus.Subscribe<BoosterApplied>(this, &UserData::OnBoosterApplied);
  _subscriptions += _signalBus.Subscribe<mornetta::TutorialCompleted>(this, &UserData::SetTutorialCompleted);
}

void UserData::Reset() {
  // Copied before the fields go to their defaults, so that the boosters the record already lists
  // get their configured counts back. The Store at the end saves the whole reset once.
  BoosterCounts boosters = Boosters();
  for (auto& [name, count] : boosters) count = _boosterConfig.GetBoosterInitialCount(name);

  SetJsonPropertiesToDefaults(*this);
  _levelsBeforeRareLevel = _levelsConfig.RareLevelsStartLevel();
  Store(_boosters, std::move(boosters));
}

int UserData::GetCurrentLevelIndex(LevelType levelType) const {
  if (levelType == LevelType::Standard) return _levelIndex;
  if (levelType == LevelType::Rare) return _rareLevelIndex;
  throw ArgumentOutOfRangeException("levelType", fmt::format("'levelType' is out of range: {}.", levelType));
}

int UserData::GetCumulativeLevelIndex() const {
  // With indexes 12 and 3 this gives 15, or 12 while rare levels are disabled.
  return SaturatingAdd(_levelIndex, _levelsConfig.IsRareLevelsEnabled() ? _rareLevelIndex : 0);
}

void UserData::IncrementLevelIndex(LevelType levelType) {
  if (levelType == LevelType::Standard) IncrementMainLevelIndex();
  if (levelType == LevelType::Rare) IncrementRareLevelIndex();
}

void UserData::IncrementMainLevelIndex() {
  _levelIndex = SaturatingAdd(_levelIndex, 1);
  // Stops at 0 and stays there through further main levels, until a call such as PostponeRareLevel
  // refills it.
  if (_levelsBeforeRareLevel > 0) --_levelsBeforeRareLevel;
  SaveWithLevelPosition();
}

void UserData::IncrementRareLevelIndex() {
  _rareLevelIndex = SaturatingAdd(_rareLevelIndex, 1);
  // This saves too, so the new index and the refilled countdown go out in one write.
  PostponeRareLevel();
}

void UserData::SkipStandardLevels(int count) {
  // Each step is a full one with its own save: skipping 3 with the countdown at 2 leaves it at 0.
  // A zero or negative count does nothing.
  for (int skipped = 0; skipped < count; ++skipped) IncrementMainLevelIndex();
}

void UserData::DecrementLevelIndex() {
  _levelIndex = SaturatingAdd(_levelIndex, -1);
  SaveWithLevelPosition();
}

void UserData::DecrementRareLevelIndex() {
  _rareLevelIndex = SaturatingAdd(_rareLevelIndex, -1);
  SaveWithLevelPosition();
}

void UserData::PostponeRareLevel() { Store(_levelsBeforeRareLevel, _levelsConfig.RareLevelsInterval()); }

int UserData::GetBoosterCount(BoosterName boosterName) {
  // Must be asked before CountOf, which adds the entry; a read that added nothing needs no save.
  const bool isNew = !Boosters().contains(boosterName);
  const int count = CountOf(boosterName);
  if (isNew) Save();
  return count;
}

void UserData::GrantBoosters(BoosterName boosterName, int count) {
  _signalBus.Fire(BoosterAmountChanged{boosterName, ChangeCount(boosterName, count)});
  Save();
}

void UserData::AnnounceBoosterCount(BoosterName boosterName) {
  _signalBus.Fire(BoosterAmountChanged{boosterName, CountOf(boosterName)});
}

void UserData::ResetBoosters() {
  // Emptied first, because CountOf leaves an existing entry as it is.
  _boosters.emplace();
  for (const auto name : EnumValues<BoosterName>()) CountOf(name);
  Save();
}

void UserData::UpdateBoostersVisibilityChanges() {
  if (const bool enabled = _boosterConfig.EnableMultipleBoostersSystem(); enabled != _isMultipleBoostersSystemEnabled) {
    ResetBoosters();
    SetMultipleBoosterSystemEnabled(enabled);
  }

  // Compares the setting with the one last applied to the record, so one switch resets the count
  // once. The reset is saved before the flag: a stop between the two repeats the reset at the next
  // call instead of losing it.
  const auto align = [this](BoosterName name, bool enabled, bool& applied) {
    if (enabled == applied) return;
    ResetBooster(name);
    Store(applied, enabled);
  };
  align(BoosterName::show_random_syllable, _boosterConfig.EnableShowRandomSyllablesBooster(),
        _isRandomSyllablesBoosterEnabled);
  align(BoosterName::magnifier, _boosterConfig.EnableMagnifierBooster(), _isMagnifierBoosterEnabled);
  align(BoosterName::fireworks, _boosterConfig.EnableFireworksBooster(), _isFireworksBoosterEnabled);
}

void UserData::AddChooseOnePackBoughtId(std::string id) {
  if (!_chooseOnePackBoughtIds) _chooseOnePackBoughtIds.emplace();
  _chooseOnePackBoughtIds->push_back(std::move(id));
  Save();
}

void UserData::Describe(Fields& fields) {
  fields("main_level_index", _levelIndex);
  fields("rare_level_index", _rareLevelIndex);
  fields("levels_before_rare", _levelsBeforeRareLevel);
  fields("tutorial_completed", _tutorialCompleted);
  // -1 stands for a booster that is not in use.
  fields.Count("boosters", _boosters, -1);
  fields("is_multiple_boosters_system_enabled", _isMultipleBoostersSystemEnabled);
  fields("is_random_syllables_booster_enabled", _isRandomSyllablesBoosterEnabled);
  fields("is_magnifier_booster_enabled", _isMagnifierBoosterEnabled);
  fields("is_fireworks_booster_enabled", _isFireworksBoosterEnabled);
  fields("fireworks_booster_initial", _fireworksBoosterInitial);
  fields("fireworks_booster_reward", _fireworksBoosterReward);
  fields("is_rare_level_tutorial_shown", _isRareLevelTutorialShown);
  fields("is_magnifier_booster_tutorial_shown", _isMagnifierBoosterTutorialShown);
  fields("is_fireworks_booster_tutorial_shown", _isFireworksBoosterTutorialShown);
  fields("locale", _locale);

  fields.Property("is_rated", _isRated);
  fields.Property("is_rateus_shown", _isRateUsShown);
  fields.Property("non_shop_pack_indexes", _nonShopPackIndexes);
  fields.Property("non_shop_pack_queue_index", _nonShopPackQueueIndex);
  fields.Property("non_shop_pack_charges_count_left", _nonShopPackChargesCountLeft);
  fields.Property("non_shop_pack_first_show_time", _nonShopPackFirstShowTime);
  fields.Property("non_shop_pack_recharge_start_time", _nonShopPackRechargeStartTime);
  fields.Property("one_plus_one_pack_bought", _isOnePlusOnePackBought);
  fields.Property("choose_one_pack_bought_ids", _chooseOnePackBoughtIds);
}

void UserData::Save() { _persistenceHandler.Save(*this); }

void UserData::SaveWithLevelPosition() {
  // The preference gets the main index even when only the rare one changed. Inside an open
  // UnitOfWork, it and the record reach the disk together.
  Prefs().SetInt(CommonKeys::LAST_LEVEL_POS, _levelIndex);
  Save();
}

UserData::BoosterCounts& UserData::Boosters() { return _boosters ? *_boosters : _boosters.emplace(); }

// Adds the entry when it is missing.
int& UserData::CountOf(BoosterName boosterName) {
  // The result refers into the map, so ChangeCount and ResetBooster write through it. It must not
  // be kept across ResetBoosters, which replaces the map.
  if (!Boosters().contains(boosterName)) Boosters()[boosterName] = _boosterConfig.GetBoosterInitialCount(boosterName);
  return Boosters().at(boosterName);
}

int UserData::ChangeCount(BoosterName boosterName, int change) {
  int& count = CountOf(boosterName);
  count = SaturatingAdd(count, change);
  return count;
}

void UserData::ResetBooster(BoosterName boosterName) {
  if (Boosters().contains(boosterName)) {
    CountOf(boosterName) = _boosterConfig.GetBoosterInitialCount(boosterName);
  } else {
    // Gives each booster without an entry its configured count, this one included; counts that
    // exist stay as they are.
    for (const auto name : EnumValues<BoosterName>()) CountOf(name);
  }
  Save();
}

// A count never goes below zero: a use with none in stock is logged, and takes nothing.
void UserData::OnBoosterApplied(const BoosterApplied& signal) {
  if (signal.IsFree) return;
  // Also true for -1, the mark of a booster not in use, which therefore stays -1.
  if (CountOf(signal.BoosterName) <= 0) {
    return Console::LogWarning(fmt::format("A {} was used with none in stock.", signal.BoosterName));
  }
  const int count = ChangeCount(signal.BoosterName, -1);
  Save();
  _signalBus.Fire(BoosterAmountChanged{signal.BoosterName, count});
}

}  // namespace mornetta

#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/container/lifecycle.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ordered_map.hpp"
#include "engine/locale/date_time.hpp"
#include "foundation/storage/persistence_handler.hpp"
#include "foundation/util/game_enums.hpp"

namespace mornetta {

class BasePathService;
class BoosterConfig;
class LevelsConfig;
class SignalBus;
struct BoosterApplied;

// The player's progress and choices. Every change is saved at once.
class UserData final : public IInitializable, public IDisposable {
 public:
  UserData(SignalBus& signalBus, const BoosterConfig& boosterConfig, const LevelsConfig& levelsConfig,
           const BasePathService& pathService);

  void Initialize() override;
  // Whether the text would be read whole as this record's saved file.
  static bool AcceptsSaved(const std::string& text);
  void Dispose() override { _subscriptions.Clear(); }
  // Back to a new player, but for the rating flags and the special-offer queue.
  void Reset();

  // Where the player stands. An index is that of the next level to play, from 0.
  int LevelIndex() const { return _levelIndex; }
  int LevelNumber() const { return SaturatingAdd(_levelIndex, 1); }
  int RareLevelIndex() const { return _rareLevelIndex; }
  // Of the standard or the rare levels; any other type is an `ArgumentOutOfRangeException`.
  int GetCurrentLevelIndex(LevelType levelType) const;
  int GetCumulativeLevelIndex() const;
  void IncrementLevelIndex(LevelType levelType);
  void IncrementMainLevelIndex();
  void IncrementRareLevelIndex();
  void SkipStandardLevels(int count);
  void SetLevelIndex(int index) { Store(_levelIndex, index); }
  void DecrementLevelIndex();
  void DecrementRareLevelIndex();

  // Main levels still to win before a rare one is due.
  int LevelsBeforeRareLevel() const { return _levelsBeforeRareLevel; }
  void PostponeRareLevel();
  void ResetRareLevelPostponement() { Store(_levelsBeforeRareLevel, 0); }

  // A booster that the player has no count for starts at its configured one.
  int GetBoosterCount(BoosterName boosterName);
  void GrantBoosters(BoosterName boosterName, int count);
  // For a change that could not be saved and was taken back, which announced the count that it gave.
  void AnnounceBoosterCount(BoosterName boosterName);
  void ResetBoosters();
  // Starts a booster's count over when the configuration has switched it since the last call.
  void UpdateBoostersVisibilityChanges();
  void SetMultipleBoosterSystemEnabled(bool value) { Store(_isMultipleBoostersSystemEnabled, value); }
  void SetRandomSyllablesBoosterEnabled(bool value) { Store(_isRandomSyllablesBoosterEnabled, value); }
  void SetMagnifierBoosterEnabled(bool value) { Store(_isMagnifierBoosterEnabled, value); }
  void SetFireworksBoosterEnabled(bool value) { Store(_isFireworksBoosterEnabled, value); }

  bool TutorialCompleted() const { return _tutorialCompleted; }
  bool IsRareLevelTutorialShown() const { return _isRareLevelTutorialShown; }
  bool IsMagnifierBoosterTutorialShown() const { return _isMagnifierBoosterTutorialShown; }
  bool IsFireworksBoosterTutorialShown() const { return _isFireworksBoosterTutorialShown; }
  void SetTutorialCompleted() { Store(_tutorialCompleted, true); }
  void SetRareLevelTutorialShown(bool value) { Store(_isRareLevelTutorialShown, value); }
  void SetMagnifierBoosterTutorialShown() { Store(_isMagnifierBoosterTutorialShown, true); }
  void SetFireworksBoosterTutorialShown() { Store(_isFireworksBoosterTutorialShown, true); }

  // Empty until one is chosen.
  std::string Locale() const { return _locale.value_or(""); }
  void SetLocale(std::optional<std::string> locale) { Store(_locale, std::move(locale)); }

  bool IsRated() const { return _isRated; }
  bool IsRateUsShown() const { return _isRateUsShown; }
  void SetRateUs(bool value) { Store(_isRated, value); }
  void SetRateUsShown(bool value) { Store(_isRateUsShown, value); }

  // The special-offer queue.
  const std::optional<std::vector<int>>& NonShopPackIndexes() const { return _nonShopPackIndexes; }
  int NonShopPackQueueIndex() const { return _nonShopPackQueueIndex; }
  int NonShopPackChargesCountLeft() const { return _nonShopPackChargesCountLeft; }
  DateTime NonShopPackFirstShowTime() const { return _nonShopPackFirstShowTime; }
  DateTime NonShopPackRechargeStartTime() const { return _nonShopPackRechargeStartTime; }
  bool IsOnePlusOnePackBought() const { return _isOnePlusOnePackBought; }
  const std::optional<std::vector<std::string>>& ChooseOnePackBoughtIds() const { return _chooseOnePackBoughtIds; }
  void SetNonShopPackIndexes(std::vector<int> indexes) { Store(_nonShopPackIndexes, std::move(indexes)); }
  void SetNonShopPackQueueIndex(int index) { Store(_nonShopPackQueueIndex, index); }
  void SetNonShopPackChargesCountLeft(int count) { Store(_nonShopPackChargesCountLeft, count); }
  void SetNonShopPackFirstShowTime(DateTime time) { Store(_nonShopPackFirstShowTime, time); }
  void SetNonShopPackRechargeStartTime(DateTime time) { Store(_nonShopPackRechargeStartTime, time); }
  void SetOnePlusOnePackBought(bool value) { Store(_isOnePlusOnePackBought, value); }
  void SetChooseOnePackBoughtIds(std::vector<std::string> ids) { Store(_chooseOnePackBoughtIds, std::move(ids)); }
  void AddChooseOnePackBoughtId(std::string id);

  void Describe(Fields& fields);

 private:
  using BoosterCounts = OrderedMap<BoosterName, int>;

  template <class Member, class Value>
  void Store(Member& member, Value value) {
    member = std::move(value);
    Save();
  }
  void Save();
  void SaveWithLevelPosition();

  BoosterCounts& Boosters();
  int& CountOf(BoosterName boosterName);
  int ChangeCount(BoosterName boosterName, int change);
  void ResetBooster(BoosterName boosterName);
  void OnBoosterApplied(const BoosterApplied& signal);

  SignalBus& _signalBus;
  const BoosterConfig& _boosterConfig;
  const LevelsConfig& _levelsConfig;
  FilePersistenceHandler _persistenceHandler;
  Subscriptions _subscriptions;

  int _levelIndex = 0;
  int _rareLevelIndex = 0;
  int _levelsBeforeRareLevel;
  bool _tutorialCompleted = false;
  std::optional<BoosterCounts> _boosters;
  bool _isMultipleBoostersSystemEnabled = false;
  bool _isRandomSyllablesBoosterEnabled = false;
  bool _isMagnifierBoosterEnabled = false;
  bool _isFireworksBoosterEnabled = false;
  bool _fireworksBoosterInitial = false;
  bool _fireworksBoosterReward = false;
  bool _isRareLevelTutorialShown = false;
  bool _isMagnifierBoosterTutorialShown = false;
  bool _isFireworksBoosterTutorialShown = false;
  std::optional<std::string> _locale;

  bool _isRated = false;
  bool _isRateUsShown = false;
  std::optional<std::vector<int>> _nonShopPackIndexes;
  int _nonShopPackQueueIndex = 0;
  int _nonShopPackChargesCountLeft = 0;
  DateTime _nonShopPackFirstShowTime;
  DateTime _nonShopPackRechargeStartTime;
  bool _isOnePlusOnePackBought = false;
  std::optional<std::vector<std::string>> _chooseOnePackBoughtIds;
};

}  // namespace mornetta

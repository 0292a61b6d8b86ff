#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/container/lifecycle.hpp"
#include "engine/core/event.hpp"
#include "engine/locale/date_time.hpp"
#include "foundation/storage/reward_persistent_data.hpp"
#include "foundation/util/state.hpp"
#include "gameplay/levels/level_info.hpp"
#include "gameplay/levels/level_signals.hpp"
#include "gameplay/ports/analytics_literal.hpp"
#include "gameplay/ports/meta_features.hpp"
#include "meta/daily_challenges/daily_level_choice.hpp"

namespace mornetta {

class AppCore;
class DailyChallengesConfig;
class DailyChallengesPersistentData;
class IDateTimeProvider;
class IGamePlayAnalytics;
class IUiService;
class LevelProgressStorage;
class LevelProvider;
class RewardService;
class SignalBus;
struct LevelWon;

// Gives each date a level, starts it, and records the days and months that are won.
class DailyChallengeService final : public IDisposable, public IDailyChallenges {
 public:
  static constexpr std::string_view StashRewardFormat = RewardPersistentData::kMonthPattern;

  // What the report of an abandoned attempt gives as its count of words.
  enum class ReportedWords { OfTheLevel, StillToFind };

  DailyChallengeService(SignalBus& signalBus, const DailyChallengesConfig& config, AppCore& appCore,
                        DailyChallengesPersistentData& persistentData, const LevelProvider& levelProvider,
                        LevelProgressStorage& levelProgressStorage, RewardService& rewardService, IUiService& uiService,
                        const IDateTimeProvider& dateTimeProvider, IGamePlayAnalytics& analytics);
  void Dispose() override { _levelWon.Reset(); }

  static std::string GetProgressStorageKey(DateTime date);
  // The first day of a month that `StashRewardFormat` wrote. Any other text is a `FormatException`.
  static DateTime ParseDate(std::string_view text);

  bool FeatureEnabled() const override;
  int CurrentLevelIndex() const;
  bool IsDailyChallengeCompletedForToday() const;
  // How much of the date's level a saved attempt has found.
  std::optional<float> GetProgress(DateTime date) const;

  // Past the end of the sequence, a random level other than the one linked last.
  LevelInfo GetLevelInfo(int levelIndex) const;
  // Gives the next level to a date that has none.
  LevelInfo SaveLinkedLevelIdToDate(DateTime date);
  std::shared_ptr<LoadedLevelInfo> RelinkLevel(DateTime date) override;
  // The date's level, which it is given now if need be: dates take the sequence in the order in which they are played.
  LevelInfo GetLevelOf(DateTime date) { return _levelChoice.Of(date).level; }

  // Continues the saved attempt, if there is one.
  void Play(DateTime date);
  // Reports the date's attempt as failed, and drops it.
  void AbandonAttempt(DateTime date, AnalyticsLiteral::StartLevelPlacement placement, ReportedWords words);

  // The month that was completed last, once.
  std::optional<DateTime> PopStashedMonthReward();

 private:
  std::shared_ptr<LoadedLevelInfo> Load(DailyLevelChoice::Choice level, DateTime date) const;
  void OnInitializeFinished();
  void OnLevelWon(const LevelWon& signal);
  void ReceiveReward(DateTime date);

  SignalBus& _signalBus;
  const DailyChallengesConfig& _config;
  AppCore& _appCore;
  DailyChallengesPersistentData& _persistentData;
  const LevelProvider& _levelProvider;
  LevelProgressStorage& _levelProgressStorage;
  RewardService& _rewardService;
  IUiService& _uiService;
  const IDateTimeProvider& _dateTimeProvider;
  IGamePlayAnalytics& _analytics;
  DailyLevelChoice _levelChoice;
  std::optional<DateTime> _stashedMonthReward;
  Subscription _initializeFinished;
  Subscription _levelWon;
};

// Drops the attempts that are left over at dates which are completed.
class DailyChallengeMainMenuStateHook final : public IStateHook {
 public:
  DailyChallengeMainMenuStateHook(const DailyChallengesPersistentData& persistentData,
                                  LevelProgressStorage& levelProgressStorage)
      : _persistentData(persistentData), _levelProgressStorage(levelProgressStorage) {}

  void OnBeforeEnter() override { CleanupOrphanLevelProgresses(); }

 private:
  void CleanupOrphanLevelProgresses();

  const DailyChallengesPersistentData& _persistentData;
  LevelProgressStorage& _levelProgressStorage;
};

}  // namespace mornetta

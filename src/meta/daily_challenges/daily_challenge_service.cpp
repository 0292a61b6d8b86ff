/*
 * Runs the levels that belong to calendar dates, from choosing and loading one to recording its
 * win. A date leads to a level through the level choice and to a saved attempt through its storage
 * key, and `Load` joins the two for the game. Nothing but the end of initialization is listened to
 * at first; its handler then subscribes to wins if the feature is on. A win registers the date and
 * may bring the month's reward, which is also stashed until someone pops it.
 */
#include "meta/daily_challenges/daily_challenge_service.hpp"

#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/signals/signal_bus.hpp"
#include "foundation/signals/app_signals.hpp"
#include "foundation/signals/gameplay_signals.hpp"
#include "foundation/storage/level_progress.hpp"
#include "foundation/ui/ui_service.hpp"
#include "foundation/util/date_time_provider.hpp"
#include "gameplay/levels/level_progress_storage.hpp"
#include "gameplay/levels/level_provider.hpp"
#include "gameplay/levels/level_signals.hpp"
#include "gameplay/levels/loaded_level_info.hpp"
#include "gameplay/ports/analytics.hpp"
#include "gameplay/scene/app_core.hpp"
#include "meta/daily_challenges/daily_challenges_config.hpp"
#include "meta/daily_challenges/daily_challenges_persistent_data.hpp"
#include "meta/reward_service.hpp"

namespace mornetta {

DailyChallengeService::DailyChallengeService(SignalBus& signalBus, const DailyChallengesConfig& config,
                                             AppCore& appCore, DailyChallengesPersistentData& persistentData,
                                             const LevelProvider& levelProvider,
                                             LevelProgressStorage& levelProgressStorage, RewardService& rewardService,
                                             IUiService& uiService, const IDateTimeProvider& dateTimeProvider,
                                             IGamePlayAnalytics& analytics)
    : _signalBus(signalBus),
      _config(config),
      _appCore(appCore),
      _persistentData(persistentData),
      _levelProvider(levelProvider),
      _levelProgressStorage(levelProgressStorage),
      _rewardService(rewardService),
      _uiService(uiService),
      _dateTimeProvider(dateTimeProvider),
      _analytics(analytics),
      _levelChoice(persistentData, levelProvider),
      _initializeFinished(signalBus.Subscribe<InitializeFinished>(this, &DailyChallengeService::OnInitializeFinished)) {
}

std::string DailyChallengeService::GetProgressStorageKey(DateTime date) { return DailyChallengeStorageKey(date); }

DateTime DailyChallengeService::ParseDate(std::string_view text) {
  if (const auto month = DateTime::ParseExact(text, StashRewardFormat)) return *month;
  throw FormatException(fmt::format("'{}' is not a month in the form {}.", text, StashRewardFormat));
}

bool DailyChallengeService::FeatureEnabled() const { return _config.FeatureEnabled(); }

int DailyChallengeService::CurrentLevelIndex() const { return _persistentData.LevelIndex(); }

bool DailyChallengeService::IsDailyChallengeCompletedForToday() const {
  return _persistentData.IsDateCompleted(_dateTimeProvider.Today());
}

std::optional<float> DailyChallengeService::GetProgress(DateTime date) const {
  return _levelProgressStorage.HasProgress(GetProgressStorageKey(date));
}

LevelInfo DailyChallengeService::GetLevelInfo(int levelIndex) const { return _levelChoice.GetLevelInfo(levelIndex); }

LevelInfo DailyChallengeService::SaveLinkedLevelIdToDate(DateTime date) { return _levelChoice.Link(date).level; }

std::shared_ptr<LoadedLevelInfo> DailyChallengeService::RelinkLevel(DateTime date) {
  auto level = SaveLinkedLevelIdToDate(date);
  // The index is read after the link has been saved, so the loaded level carries the index as it
  // stands after linking.
  return Load({std::move(level), CurrentLevelIndex()}, date);
}

void DailyChallengeService::Play(DateTime date) {
  auto level = Load(_levelChoice.Of(date), date);
  _uiService.HideAllScreensAsync().Forget();
  // Reported before `GoToGame`, which takes the pointer over and would leave `level` empty for the
  // id. Hiding the screens is not awaited.
  _analytics.SendStartLevel({AnalyticsLiteral::StartLevelPlacement::calendar, level->Id(), LevelType::DailyChallenge,
                             _levelProvider.GetBalanceVersion(LevelType::DailyChallenge), std::nullopt});
  _appCore.GoToGame(std::move(level));
}

void DailyChallengeService::AbandonAttempt(DateTime date, AnalyticsLiteral::StartLevelPlacement placement,
                                           ReportedWords words) {
  const auto level = GetLevelOf(date);
  const auto key = GetProgressStorageKey(date);
  const auto attempt = _levelProgressStorage.Pull(key, level.Id());
  auto result = LevelFinishedResult::Of(level, attempt.get(), LevelType::DailyChallenge, std::nullopt);
  // With 10 words in the level and 4 collected, `StillToFind` reports 10 - 4 = 6, and any other
  // choice reports 10 - 0 = 10. The collected count is read on the right before it is overwritten.
  result.WordsCollected = level.WordsCount() - (words == ReportedWords::StillToFind ? result.WordsCollected : 0);
  _analytics.SendLevelFinish({std::move(result), AnalyticsLiteral::FinishLevelResult::fail, placement,
                              _levelProvider.GetBalanceVersion(LevelType::DailyChallenge)});
  // Comes last, because the report above is built from the attempt pulled under this key.
  _levelProgressStorage.Dump({key});
}

std::optional<DateTime> DailyChallengeService::PopStashedMonthReward() {
  // Empties the stash as it reads it, so a month is handed over once and a second call returns
  // nothing until another month's reward is received.
  return std::exchange(_stashedMonthReward, std::nullopt);
}

std::shared_ptr<LoadedLevelInfo> DailyChallengeService::Load(DailyLevelChoice::Choice level, DateTime date) const {
  // Pulled in a statement of its own, because the next one moves the level away and its arguments
  // have no fixed order of evaluation, so the id could be read too late.
  auto progress = _levelProgressStorage.Pull(GetProgressStorageKey(date), level.level.Id());
  return LoadedLevelInfo::DailyChallenge(level.index, std::move(level.level), std::move(progress), date);
}

void DailyChallengeService::OnInitializeFinished() {
  // Drops its own subscription first, so the steps below run once, even when the feature is off.
  _initializeFinished.Reset();
  if (!_config.FeatureEnabled()) return;
  _appCore.StateMachine().AddStateHook<MainMenuState, DailyChallengeMainMenuStateHook>();
  _levelWon = _signalBus.Subscribe<LevelWon>(this, &DailyChallengeService::OnLevelWon);
  // A month's last day and its reward are in two files, and the game may have been killed between them.
  for (const auto date : _persistentData.CompletedDates()) {
    // Only the first day passes, so a month with 31 completed dates leads to one call, not 31. The
    // call is repeated at each start for months rewarded long ago, so the reward service has to
    // tolerate that. It bypasses `ReceiveReward`, so nothing is stashed here.
    if (date == date.FirstOfMonth() && _persistentData.MonthIsCompleted(date))
      _rewardService.ReceiveDailyChallengeReward(date);
  }
}

// Saved with the last word, in its unit of work.
void DailyChallengeService::OnLevelWon(const LevelWon& signal) {
  const auto& level = signal.LoadedLevelInfo;
  // The signal comes for other kinds of level too, and may carry no level at all.
  if (!level || level->LevelType() != LevelType::DailyChallenge) return;
  if (const auto progress = level->TryGetLevelProgress(false)) _levelProgressStorage.Dump({progress->StorageKey()});
  // The date is registered before the reward is received: if the game stops in between, the loop
  // in `OnInitializeFinished` finds the completed month and makes up for it.
  if (_persistentData.RegisterDateAsCompleted(level->Date())) ReceiveReward(level->Date());
}

void DailyChallengeService::ReceiveReward(DateTime date) {
  _rewardService.ReceiveDailyChallengeReward(date);
  // Stashes the month, not the day: a win on 17 May that completes the month leaves 1 May here. A
  // month not yet popped is overwritten.
  _stashedMonthReward = date.FirstOfMonth();
}

void DailyChallengeMainMenuStateHook::CleanupOrphanLevelProgresses() {
  std::vector<std::string> keys;
  // Covers completed dates only, so an attempt at an unfinished date keeps its progress. The keys
  // come from the same function that `Load` uses, and so match what was stored.
  for (const auto date : _persistentData.CompletedDates()) {
    keys.push_back(DailyChallengeService::GetProgressStorageKey(date));
  }
  _levelProgressStorage.Dump(keys);
}

}  // namespace mornetta

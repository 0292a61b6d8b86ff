/*
 * Decides when to ask the player for a rating and runs the store's review prompt. The custom
 * dialog needs both the shown and the rated flag unset and the native prompt needs both set, so
 * the two never qualify together. The level type from SetLoadedLevelType steers both checks.
 */
#include "foundation/services/rate_us_service.hpp"

#include <algorithm>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/console.hpp"
#include "engine/ports/review_prompt.hpp"
#include "engine/tasks/task.hpp"
#include "foundation/config/app_configs.hpp"
#include "foundation/storage/persistent_data_facade.hpp"
#include "foundation/storage/user_data.hpp"

namespace mornetta {
namespace {

void LogOutcome(std::string_view step, const IReviewPrompt::ErrorCode& error) {
  Console::Log(fmt::format("{} flow operation is {}", step, error ? "failed" : "successful"));
  if (error) Console::LogError(fmt::format("ANDROID_REVIEW {}ReviewFlow completed with error: {}", step, *error));
}

// The prompt has to outlive this task, which its caller starts and does not await.
Task<> RunReviewFlow(IReviewPrompt* prompt) {
  const auto request = co_await prompt->RequestReviewFlow();
  LogOutcome("Request", request.error);
  if (!request.error) LogOutcome("Launch", co_await prompt->LaunchReviewFlow(request.reviewInfo));
}

}  // namespace

bool RateUsService::CanShowCustomRateUsDialog() const {
  const auto& levels = _rateUsConfig.LevelIndexes();
  if (_userData.IsRateUsShown() || _userData.IsRated() || !_rateUsConfig.IsEnabled() || levels.empty()) return false;
  // With levels 5, 12 and 20 only index 5 qualifies here, while the native check accepts each of
  // the three.
  return levels.front() == _persistentDataFacade.GetCurrentLevelIndex(_levelType);
}

bool RateUsService::CanShowNativeRateUsDialog() const {
  const auto& levels = _rateUsConfig.LevelIndexes();
  return _userData.IsRateUsShown() && _userData.IsRated() && _levelType == LevelType::Standard &&
         _rateUsConfig.IsEnabled() && std::ranges::find(levels, _userData.LevelIndex()) != levels.end();
}

void RateUsService::TryShowNativeRateUsDialog() {
  if (CanShowNativeRateUsDialog()) RunReviewFlow(&_reviewPrompt).Forget();
}

}  // namespace mornetta

/*
 * Decides which finished levels and which first hour of play are worth a user acquisition event.
 */
#include "services/analytics/ua_service.hpp"

#include <algorithm>
#include <array>

#include "engine/storage/preference_store.hpp"
#include "engine/tasks/frame_loop.hpp"
#include "foundation/services/app_services.hpp"

namespace mornetta {
namespace {

constexpr std::string_view kFirstLaunchKey = "FIRST_LAUNCH";
// Must stay in ascending order, because binary_search relies on it.
constexpr std::array kFinishLevels{1, 5, 7, 10, 15, 20, 30, 40, 50, 60, 70, 80, 90, 100, 150, 200, 300};
constexpr std::array kEventDays{0, 3, 7};

}  // namespace

void UAService::Initialize() {
  if (Prefs().GetInt(kFirstLaunchKey) == 0) Prefs().SetInt(kFirstLaunchKey, 1);
  // The hour runs on its own, so Initialize returns at once.
  if (_playerProfileService.DaysInGame() <= 0) ReportFirstHour().Forget();
}

void UAService::SendUaFinishLevelAnalyticEvent(int levelIndex) {
  if (!std::ranges::binary_search(kFinishLevels, levelIndex)) return;
  for (const int day : kEventDays) {
    // Days are upper limits: level 5 finished on day 2 is sent for 3 and 7, but not for 0.
    if (_playerProfileService.DaysInGame() <= day) _playerAnalytics.g_finish_concrete_level_zero_day({levelIndex, day});
  }
}

Task<> UAService::ReportFirstHour() {
  co_await Delay(1h);
  _playerAnalytics.g_zero_day_playtime();
}

}  // namespace mornetta

/*
 * Runs two things as the main menu is entered: paying out stashed rewards one dialog at a time,
 * and bringing the event schedule up to date. The first is detached, so the second does not wait
 * for the player.
 */
#include "meta/periodic_events/periodic_events_main_menu_state_hook.hpp"

#include "gameplay/levels/level_progress_storage.hpp"
#include "meta/periodic_events/periodic_events_persistent_data.hpp"
#include "meta/periodic_events/ui/periodic_event_dialogs.hpp"
#include "meta/reward_service.hpp"
#include "meta/ui/presentation.hpp"

namespace mornetta {

PeriodicEventsMainMenuStateHook::PeriodicEventsMainMenuStateHook(
    PeriodicEventsPersistentData& persistentData, const PeriodicEventsStorage& storage,
    const PeriodicEventsConfig& config, IUiService& uiService, InputHandler& inputHandler, RewardService& rewardService,
    const IDateTimeProvider& dateTimeProvider, LevelProgressStorage& levelProgressStorage)
    : _persistentData(persistentData),
      _schedule(persistentData, storage, config, dateTimeProvider),
      _uiService(uiService),
      _inputHandler(inputHandler),
      _rewardService(rewardService),
      _levelProgressStorage(levelProgressStorage) {}

void PeriodicEventsMainMenuStateHook::OnAfterEnter() {
  RewardSequence().Forget();
  // Update returns the levels whose saved attempts no longer count, and their progress is dropped
  // here.
  _levelProgressStorage.Dump(_schedule.Update());
}

Task<> PeriodicEventsMainMenuStateHook::RewardSequence() {
  if (!_persistentData.HasStashedReward()) co_return;
  co_await HoldInput(_inputHandler, 0.75s);
  // The next reward is paid only after the previous dialog has closed. The current event is read
  // anew for each dialog, since the schedule may have replaced it meanwhile.
  while (const auto paid = _rewardService.PayStashedReward(_persistentData)) {
    co_await ShowRewardDialog(_uiService, _persistentData.CurrentEvent().get(), paid->Reward).WaitUntilClosed();
  }
}

}  // namespace mornetta

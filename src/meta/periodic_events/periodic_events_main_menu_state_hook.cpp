#include "meta/periodic_events/periodic_events_main_menu_state_hook.hpp"

#include <utility>

#include "engine/core/console.hpp"
#include "foundation/util/date_time_provider.hpp"
#include "gameplay/levels/level_progress_storage.hpp"
#include "meta/periodic_events/periodic_event_service.hpp"
#include "meta/periodic_events/periodic_events_persistent_data.hpp"
#include "meta/periodic_events/ui/periodic_event_dialogs.hpp"
#include "meta/reward_service.hpp"
#include "meta/ui/presentation.hpp"

namespace mornetta {

PeriodicEventsMainMenuStateHook::PeriodicEventsMainMenuStateHook(PeriodicEventService& service,
                                                                 PeriodicEventsPersistentData& persistentData,
                                                                 IUiService& uiService, InputHandler& inputHandler,
                                                                 RewardService& rewardService,
                                                                 const IDateTimeProvider& dateTimeProvider,
                                                                 LevelProgressStorage& levelProgressStorage)
    : _service(service),
      _persistentData(persistentData),
      _uiService(uiService),
      _inputHandler(inputHandler),
      _rewardService(rewardService),
      _dateTimeProvider(dateTimeProvider),
      _levelProgressStorage(levelProgressStorage) {}

void PeriodicEventsMainMenuStateHook::OnAfterEnter() {
  RewardSequence().Forget();
  if (_persistentData.IsFirstLaunch()) {
    Console::Log("First launch. Setting first launch date...");
    _persistentData.SetFirstLaunchToNow();
  }
  if (auto info = _service.TryApplyRemoteLevelsToSavedLevels()) _persistentData.SetCurrentEventInfo(std::move(*info));
  if (_persistentData.HasOngoingEvent()) return;

  if (auto* event = _persistentData.CurrentEvent().get(); TryFinishExpiredEvent(event)) {
    Console::Log("Expired event '" + event->Info().Title + "' finished.");
  }
  Console::Log("No ongoing event. Checking for upcoming or unfinished event...");
  const auto* next = _service.TryGetUpcomingEvent();
  if (!next) next = _service.TryGetUnfinishedEvent();
  if (next && _service.CanActivateNextEvent()) _persistentData.ActivateEvent(*next);
}

bool PeriodicEventsMainMenuStateHook::TryFinishExpiredEvent(PeriodicEvent* event) {
  if (!event || event->IsFinished() || event->IsOngoingAt(_dateTimeProvider.Now())) return false;
  ClearEventLevelProgresses(*event);
  // The pause before the next event counts from the expiry, however late that is noticed.
  event->Finish(event->ExpirationDateTime());
  _persistentData.SetEventAsFinished(*event);
  _persistentData.SetCompletedStageCountByEventId(*event);
  _persistentData.SetLastEventFinishDateTime(event->ExpirationDateTime());
  _persistentData.Save();
  return true;
}

void PeriodicEventsMainMenuStateHook::ClearEventLevelProgresses(const PeriodicEvent& event) {
  _levelProgressStorage.Dump(event.Info().LevelIds());
}

Task<> PeriodicEventsMainMenuStateHook::RewardSequence() {
  if (!_persistentData.HasStashedReward()) co_return;
  co_await HoldInput(_inputHandler, 0.75s);
  while (const auto paid = _rewardService.PayStashedReward(_persistentData)) {
    co_await ShowRewardDialog(_uiService, _persistentData.CurrentEvent().get(), paid->Reward).WaitUntilClosed();
  }
}

}  // namespace mornetta

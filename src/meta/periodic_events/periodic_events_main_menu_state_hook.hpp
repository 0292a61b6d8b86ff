/*
 * Declares the main menu hook that joins the event schedule with the payment of stashed rewards.
 * Both work on the same saved record, which the hook only refers to, so the record and the
 * services must outlive it.
 */
#pragma once

#include "engine/tasks/task.hpp"
#include "foundation/util/state.hpp"
#include "meta/periodic_events/periodic_event_schedule.hpp"

namespace mornetta {

class IDateTimeProvider;
class InputHandler;
class IUiService;
class LevelProgressStorage;
class PeriodicEventsConfig;
class PeriodicEventsPersistentData;
class PeriodicEventsStorage;
class RewardService;

// Events begin and expire only as the main menu is entered. Rewards that are still owed are paid there too.
class PeriodicEventsMainMenuStateHook final : public IStateHook {
 public:
  PeriodicEventsMainMenuStateHook(PeriodicEventsPersistentData& persistentData, const PeriodicEventsStorage& storage,
                                  const PeriodicEventsConfig& config, IUiService& uiService, InputHandler& inputHandler,
                                  RewardService& rewardService, const IDateTimeProvider& dateTimeProvider,
                                  LevelProgressStorage& levelProgressStorage);

  void OnAfterEnter() override;

 private:
  Task<> RewardSequence();

  PeriodicEventsPersistentData& _persistentData;
  // Owned by value, unlike the services around it, which is why its header is included rather than
  // the class forward declared.
  PeriodicEventSchedule _schedule;
  IUiService& _uiService;
  InputHandler& _inputHandler;
  RewardService& _rewardService;
  LevelProgressStorage& _levelProgressStorage;
};

}  // namespace mornetta

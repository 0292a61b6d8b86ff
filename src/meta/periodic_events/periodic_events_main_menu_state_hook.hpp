#pragma once

#include "engine/tasks/task.hpp"
#include "foundation/util/state.hpp"

namespace mornetta {

class IDateTimeProvider;
class InputHandler;
class IUiService;
class LevelProgressStorage;
class PeriodicEvent;
class PeriodicEventService;
class PeriodicEventsPersistentData;
class RewardService;

// Events begin and expire only as the main menu is entered. Rewards that are still owed are paid there too.
class PeriodicEventsMainMenuStateHook final : public IStateHook {
 public:
  PeriodicEventsMainMenuStateHook(PeriodicEventService& service, PeriodicEventsPersistentData& persistentData,
                                  IUiService& uiService, InputHandler& inputHandler, RewardService& rewardService,
                                  const IDateTimeProvider& dateTimeProvider,
                                  LevelProgressStorage& levelProgressStorage);

  void OnAfterEnter() override;

 private:
  bool TryFinishExpiredEvent(PeriodicEvent* event);
  void ClearEventLevelProgresses(const PeriodicEvent& event);
  Task<> RewardSequence();

  PeriodicEventService& _service;
  PeriodicEventsPersistentData& _persistentData;
  IUiService& _uiService;
  InputHandler& _inputHandler;
  RewardService& _rewardService;
  const IDateTimeProvider& _dateTimeProvider;
  LevelProgressStorage& _levelProgressStorage;
};

}  // namespace mornetta

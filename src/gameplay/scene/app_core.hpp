#pragma once

#include <memory>

#include "engine/container/lifecycle.hpp"
#include "foundation/util/state_machine.hpp"

namespace mornetta {

class AppCore;
class LoadedLevelInfo;
class PeriodicEvent;

// The states know the screens, so they live above; a name is enough to ask about one or to hook it.
class GameplayState;
class MainMenuState;

enum class AppCoreStateTrigger { Tutorial, MainMenu, Gameplay, Settings, Win, PeriodicEvent, DailyChallenges };

// A top-level mode of the game. It is made anew for every visit.
class AppCoreState : public IState<AppCore> {
 public:
  explicit AppCoreState(AppCore& context) : _context(context) {}

  AppCore& Context() const final { return _context; }
  void OnEnter() override {}
  void OnExit() override {}
  void Dispose() override {}

 private:
  AppCore& _context;
};

class AppCoreStateMachine final : public StateMachine<AppCore, AppCoreState, AppCoreStateTrigger> {
 public:
  explicit AppCoreStateMachine(AppCore& context) : StateMachine(context) {}
};

// Owns the app's state machine; all navigation goes through it. When a call returns, the old state has been left and
// the new one entered. A way that the current state does not allow is an `ArgumentException`.
class AppCore final : public IInitializable {
 public:
  // The machine has no states yet: whoever binds the core configures them.
  explicit AppCore(PlainClassFactory& factory);

  void Initialize() override { _stateMachine->Start(); }

  AppCoreStateMachine& StateMachine() const { return *_stateMachine; }
  template <class TState>
  bool IsIn() const {
    return _stateMachine->CurrentStateType() == TypeId::Of<TState>();
  }
  // The state in which the last navigation call was made, even one that was refused.
  TypeId PreviousStateType() const { return _previousStateType; }

  void GoToMainMenu();
  void GoToGame(std::shared_ptr<LoadedLevelInfo> loadedLevelInfo);
  void GoToSettings();
  // From a level, to which the settings then return.
  void GoToSettings(std::shared_ptr<LoadedLevelInfo> loadedLevelInfo);
  void GoToResultScreen(std::shared_ptr<LoadedLevelInfo> loadedLevelInfo);
  void GoToPeriodicEvent(std::shared_ptr<PeriodicEvent> periodicEvent);
  void GoToDailyChallenges();
  // No state allows it: the tutorial is a level, which `MainRoad` starts.
  void GoToTutorial();

 private:
  template <class... Payload>
  void GoToState(AppCoreStateTrigger trigger, Payload... payload);

  std::shared_ptr<AppCoreStateMachine> _stateMachine;
  TypeId _previousStateType;
};

}  // namespace mornetta

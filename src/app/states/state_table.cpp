/*
 * Builds the app core and fills in its state machine: the state it starts in and which states may
 * follow which. CreateAppCore calls Allow once for each source state, and Allow pairs every listed
 * target with the trigger that kTriggerOf holds for it. A new state therefore needs a
 * specialization of kTriggerOf and a place in the target list of some other state.
 */
#include "app/states/state_table.hpp"

#include "app/states/bootstrap_state.hpp"
#include "app/states/gameplay_state.hpp"
#include "app/states/level_complete_state.hpp"
#include "app/states/menu_states.hpp"
#include "app/states/settings_state.hpp"

namespace mornetta {
namespace {

// A trigger leads to the same state from wherever it is allowed.
template <class Target>
constexpr auto kTriggerOf = nullptr;
template <>
constexpr auto kTriggerOf<MainMenuState> = AppCoreStateTrigger::MainMenu;
template <>
constexpr auto kTriggerOf<GameplayState> = AppCoreStateTrigger::Gameplay;
template <>
constexpr auto kTriggerOf<SettingsState> = AppCoreStateTrigger::Settings;
template <>
constexpr auto kTriggerOf<LevelCompleteState> = AppCoreStateTrigger::Win;
template <>
constexpr auto kTriggerOf<PeriodicEventState> = AppCoreStateTrigger::PeriodicEvent;
template <>
constexpr auto kTriggerOf<DailyChallengesState> = AppCoreStateTrigger::DailyChallenges;

// The fold makes one AllowTransition call per target, from left to right. A target without its own
// specialization would be given the primary template's nullptr as its trigger.
template <class... Targets>
void Allow(const AppCoreStateMachine::StateConfiguration& from) {
  (from.AllowTransition<Targets>(kTriggerOf<Targets>), ...);
}

}  // namespace

std::shared_ptr<AppCore> CreateAppCore(Container& container) {
  auto core = container.Create<AppCore>();
  auto& machine = core->StateMachine();
  machine.SetInitialState<BootstrapState>(false);

  Allow<MainMenuState, GameplayState>(machine.Configure<BootstrapState>());
  // The menu is among its own targets, as gameplay is below, so either can be entered again from
  // itself.
  Allow<MainMenuState, SettingsState, GameplayState, PeriodicEventState, DailyChallengesState>(
      machine.Configure<MainMenuState>());
  // These are the same two states that list SettingsState as a target, so each way in has a way
  // back.
  Allow<MainMenuState, GameplayState>(machine.Configure<SettingsState>());
  Allow<GameplayState, SettingsState, MainMenuState, LevelCompleteState, DailyChallengesState, PeriodicEventState>(
      machine.Configure<GameplayState>());
  Allow<MainMenuState, GameplayState, PeriodicEventState, DailyChallengesState>(
      machine.Configure<LevelCompleteState>());
  Allow<MainMenuState, GameplayState>(machine.Configure<PeriodicEventState>());
  Allow<MainMenuState, GameplayState, DailyChallengesState>(machine.Configure<DailyChallengesState>());
  return core;
}

}  // namespace mornetta

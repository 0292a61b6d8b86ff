/*
 * Turns each navigation call into a trigger fired at the app's state machine, with the level or
 * the event as payload where one is given. The calls share one helper, which notes the state being
 * left before the machine moves on, and the constructor has each newly entered state logged.
 */
#include "gameplay/scene/app_core.hpp"

#include <string>
#include <utility>

#include "engine/core/console.hpp"
#include "foundation/util/value_extensions.hpp"

namespace mornetta {

AppCore::AppCore(PlainClassFactory& factory) : _stateMachine(factory.CreateStateMachine<AppCoreStateMachine>(*this)) {
  _stateMachine->SetStrictMode().OnStateChanged([this](AppCoreState&) {
    const auto line = std::string("Entered: ").append(_stateMachine->CurrentStateType().Name());
    Console::Log(StringExtensions::Color(StringExtensions::Bold(line, true), Color::Rgb(0x00FF00), true));
  });
}

template <class... Payload>
void AppCore::GoToState(AppCoreStateTrigger trigger, Payload... payload) {
  // Read before `Fire`, which changes the current type. As it is stored first, a refused trigger
  // overwrites it too: after a refused call from the settings, both the previous and the current
  // type are the settings.
  _previousStateType = _stateMachine->CurrentStateType();
  _stateMachine->Fire(trigger, std::move(payload)...);
}

void AppCore::GoToMainMenu() { GoToState(AppCoreStateTrigger::MainMenu); }

void AppCore::GoToGame(std::shared_ptr<LoadedLevelInfo> loadedLevelInfo) {
  GoToState(AppCoreStateTrigger::Gameplay, std::move(loadedLevelInfo));
}

void AppCore::GoToSettings() { GoToState(AppCoreStateTrigger::Settings); }

void AppCore::GoToSettings(std::shared_ptr<LoadedLevelInfo> loadedLevelInfo) {
  GoToState(AppCoreStateTrigger::Settings, std::move(loadedLevelInfo));
}

void AppCore::GoToResultScreen(std::shared_ptr<LoadedLevelInfo> loadedLevelInfo) {
  GoToState(AppCoreStateTrigger::Win, std::move(loadedLevelInfo));
}

void AppCore::GoToPeriodicEvent(std::shared_ptr<PeriodicEvent> periodicEvent) {
  GoToState(AppCoreStateTrigger::PeriodicEvent, std::move(periodicEvent));
}

void AppCore::GoToDailyChallenges() { GoToState(AppCoreStateTrigger::DailyChallenges); }

void AppCore::GoToTutorial() { GoToState(AppCoreStateTrigger::Tutorial); }

}  // namespace mornetta

/*
 * Gives a press of the back key to one callback per tick: the latest interception if there is one,
 * otherwise the tracked callback, unless that is suspended.
 */
#include "foundation/util/back_button_handler.hpp"

#include "engine/core/console.hpp"
#include "engine/ports/device.hpp"
#include "engine/ui/event_system.hpp"

namespace mornetta {

void AndroidBackButtonHandler::Tick() {
  // This comes before the checks below, so that an interception whose owner is gone neither takes
  // the key nor lifts a suspension.
  std::erase_if(_interceptions, [](const Interception& interception) { return !interception.owner; });
  if (!Input().WasKeyPressed(Key::Escape) || (IsSuspended() && _interceptions.empty())) return;
  // A copy, as the callback usually has itself replaced.
  if (const auto listener = _interceptions.empty() ? _listener : _interceptions.back().callback) listener();
}

void AndroidBackButtonHandler::Intercept(Ref<Object> owner, std::function<void()> callback) {
  _interceptions.push_back({std::move(owner), std::move(callback)});
}

void AppMinimizer::Minimize() {
  Console::LogWarning("Minimized!");
  if (Device().System() == OperatingSystem::Android) Device().MoveToBackground();
}

}  // namespace mornetta

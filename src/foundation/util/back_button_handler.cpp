#include "foundation/util/back_button_handler.hpp"

#include "engine/core/console.hpp"
#include "engine/ports/device.hpp"
#include "engine/ui/event_system.hpp"

namespace mornetta {

void AndroidBackButtonHandler::Tick() {
  if (_isTrackingSuspended || !Input().WasKeyPressed(Key::Escape)) return;
  // A copy, as the callback usually has itself replaced.
  if (const auto listener = _listener) listener();
}

void AppMinimizer::Minimize() {
  Console::LogWarning("Minimized!");
  if (Device().System() == OperatingSystem::Android) Device().MoveToBackground();
}

}  // namespace mornetta

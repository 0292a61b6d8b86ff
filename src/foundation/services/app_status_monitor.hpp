/*
 * Declares the component that passes on the application's pause, focus and quit signals as
 * AppStatus values; listeners subscribe to its one event, while the handlers stay private.
 */
#pragma once

#include <string_view>

#include "engine/core/event.hpp"
#include "engine/scene/node.hpp"

namespace mornetta {

enum class AppStatus { Paused, Unpaused, Focussed, Unfocused, Quit };

// The application's life cycle as one event.
class AppStatusMonitor final : public Component {
 public:
  Event<AppStatus> AppStatusChanged;

 private:
  void Awake() override;

  void OnApplicationPause(bool pauseStatus);
  void OnApplicationFocus(bool hasFocus);
  void OnApplicationQuit();
  void Report(AppStatus status, std::string_view logLine) const;
};

}  // namespace mornetta

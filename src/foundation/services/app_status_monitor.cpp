/*
 * Turns the application's pause, focus and quit signals into AppStatus values, raised through one
 * event and then logged. Awake subscribes to the signals and each handler ends in Report. Pause
 * and focus are reported separately, so neither status implies the other.
 */
#include "foundation/services/app_status_monitor.hpp"

#include <fmt/format.h>

#include "engine/application.hpp"
#include "engine/core/console.hpp"

namespace mornetta {
namespace {

// fmt would write a bool as "true" or "false"; the log lines use the capitalised forms.
std::string_view Spelled(bool flag) { return flag ? "True" : "False"; }

}  // namespace

void AppStatusMonitor::Awake() {
  Own(Application().PauseChanged.Subscribe(this, &AppStatusMonitor::OnApplicationPause));
  Own(Application().FocusChanged.Subscribe(this, &AppStatusMonitor::OnApplicationFocus));
  Own(Application().Quitting.Subscribe(this, &AppStatusMonitor::OnApplicationQuit));
}

void AppStatusMonitor::OnApplicationPause(bool pauseStatus) {
  Report(pauseStatus ? AppStatus::Paused : AppStatus::Unpaused,
         fmt::format("OnApplicationPause: pauseStatus: {}", Spelled(pauseStatus)));
}

void AppStatusMonitor::OnApplicationFocus(bool hasFocus) {
  Report(hasFocus ? AppStatus::Focussed : AppStatus::Unfocused,
         fmt::format("OnApplicationFocus: hasFocus: {}", Spelled(hasFocus)));
}

void AppStatusMonitor::OnApplicationQuit() { Report(AppStatus::Quit, "OnApplicationQuit"); }

void AppStatusMonitor::Report(AppStatus status, std::string_view logLine) const {
  AppStatusChanged.Raise(status);
  Console::Log(logLine);
}

}  // namespace mornetta

#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/event.hpp"

namespace mornetta {

enum class LogLevel { Trace, Debug, Information, Warning, Error, Critical };

// The engine's console: standard error, and whoever listens. Any thread may write.
namespace Console {

void Write(LogLevel level, std::string_view message);
inline void Log(std::string_view message) { Write(LogLevel::Information, message); }
inline void LogWarning(std::string_view message) { Write(LogLevel::Warning, message); }
inline void LogError(std::string_view message) { Write(LogLevel::Error, message); }
// Logs a failure as an error; a cancellation is silent.
void LogException(const std::exception_ptr& failure);

// Lines below this level are still raised by `Written`, but not printed.
void SetPrintLevel(LogLevel level);
Event<LogLevel, std::string_view>& Written();

}  // namespace Console

std::string MessageOf(const std::exception_ptr& failure);

// Runs a handler whose failure must not stop the frame.
template <class Action>
void RunGuarded(Action&& action) {
  try {
    action();
  } catch (...) {
    Console::LogException(std::current_exception());
  }
}

}  // namespace mornetta

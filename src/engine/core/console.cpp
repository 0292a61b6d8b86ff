/*
 * Sends each message to a spdlog logger on standard error and then to the subscribers of Written,
 * under one lock, so lines from several threads do not interleave. The print level belongs to the
 * logger alone. Exceptions are turned into text by MessageOf before they take the same path.
 */
#include "engine/core/console.hpp"

#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include "engine/core/errors.hpp"

namespace mornetta {
namespace {

spdlog::logger& Printer() {
  static spdlog::logger printer = [] {
    spdlog::logger logger("console", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    logger.set_pattern("%^%l%$: %v");
    logger.set_level(spdlog::level::trace);
    return logger;
  }();
  return printer;
}

// Both enumerations list the same levels in the same order.
spdlog::level::level_enum ToSpdlog(LogLevel level) { return static_cast<spdlog::level::level_enum>(level); }

}  // namespace

void Console::Write(LogLevel level, std::string_view message) {
  // Recursive, because a handler of Written may itself log on this thread, as RunGuarded does when
  // a handler throws; a plain mutex would deadlock there.
  static std::recursive_mutex mutex;
  const std::scoped_lock lock(mutex);
  Printer().log(ToSpdlog(level), message);
  Written().Raise(level, message);
}

void Console::LogException(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const OperationCanceled&) {
    return;
  } catch (...) {
    LogError(MessageOf(failure));
  }
}

void Console::SetPrintLevel(LogLevel level) { Printer().set_level(ToSpdlog(level)); }

Event<LogLevel, std::string_view>& Console::Written() {
  static Event<LogLevel, std::string_view> written;
  return written;
}

std::string MessageOf(const std::exception_ptr& failure) {
  try {
    // Rethrowing is how the type behind the pointer is found, so the pointer must not be null.
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    return error.what();
  } catch (const OperationCanceled&) {
    return "The operation was canceled.";
  } catch (...) {
    return "Unknown error.";
  }
}

}  // namespace mornetta

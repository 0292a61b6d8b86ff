#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/console.hpp"

namespace mornetta {

class LogSinks;

// Writes entries to its factory's sinks, from any thread, and never fails. It is cheap to copy and may outlive the
// factory. A message takes "{0}" placeholders; one without arguments is written as it stands.
class Logger {
 public:
  // Writes to the console alone.
  Logger() = default;
  // The same logger, but silent while `isOn` says so.
  Logger(const Logger& logger, std::function<bool()> isOn);

  const std::string& Category() const { return _category; }
  // Whether the sinks take entries of that level.
  bool IsEnabled(LogLevel level) const;

  template <class... Args>
  void Log(LogLevel level, std::string_view message, const Args&... args) const {
    Write(level, nullptr, message, fmt::make_format_args(args...));
  }
  void LogTrace(std::string_view message, const auto&... args) const { Log(LogLevel::Trace, message, args...); }
  void LogDebug(std::string_view message, const auto&... args) const { Log(LogLevel::Debug, message, args...); }
  void LogInformation(std::string_view message, const auto&... args) const {
    Log(LogLevel::Information, message, args...);
  }
  void LogWarning(std::string_view message, const auto&... args) const { Log(LogLevel::Warning, message, args...); }
  void LogError(std::string_view message, const auto&... args) const { Log(LogLevel::Error, message, args...); }
  void LogCritical(std::string_view message, const auto&... args) const { Log(LogLevel::Critical, message, args...); }

  // With an attached exception.
  template <class... Args>
  void Log(LogLevel level, const std::exception& failure, std::string_view message, const Args&... args) const {
    Write(level, &failure, message, fmt::make_format_args(args...));
  }
  void LogError(const std::exception& failure, std::string_view message, const auto&... args) const {
    Log(LogLevel::Error, failure, message, args...);
  }

 private:
  friend class LoggerFactory;

  void Write(LogLevel level, const std::exception* failure, std::string_view message, fmt::format_args arguments) const;

  std::string _category;
  std::shared_ptr<LogSinks> _sinks;
  std::function<bool()> _isOn;
};

struct LoggerOptions {
  LogLevel minimumLevel = LogLevel::Trace;
  bool console = true;
  // Appended to in the background, one bare message a line, with the console's warnings and errors from elsewhere.
  // When it cannot be opened, the console says so.
  std::filesystem::path file;
};

class LoggerFactory {
 public:
  explicit LoggerFactory(const LoggerOptions& options);
  ~LoggerFactory() { Dispose(); }
  LoggerFactory(const LoggerFactory&) = delete;
  LoggerFactory& operator=(const LoggerFactory&) = delete;

  Logger CreateLogger(std::string_view category) const;
  // Writes out what is queued and closes the file. Later entries reach only the console.
  void Dispose();

 private:
  std::shared_ptr<LogSinks> _sinks;
};

}  // namespace mornetta

#include "engine/log/logger.hpp"

#include <mutex>

#include <spdlog/async_logger.h>
#include <spdlog/details/thread_pool.h>
#include <spdlog/sinks/basic_file_sink.h>

#include "engine/core/errors.hpp"
#include "engine/locale/text.hpp"
#include "engine/log/log_scope.hpp"

namespace mornetta {

class LogSinks {
 public:
  explicit LogSinks(const LoggerOptions& options) : _options(options) {
    if (options.file.empty()) return;
    try {
      OpenFile();
    } catch (const std::exception& error) {
      Console::LogWarning(fmt::format("The log goes to the console only. {}", error.what()));
    }
  }

  bool IsEnabled(LogLevel level) const { return level >= _options.minimumLevel; }

  void Write(LogLevel level, const std::string& text) {
    if (!IsEnabled(level)) return;
    if (const std::scoped_lock lock(_mutex); _file) _file->info(text);
    if (_options.console) Console::Write(level, LogScope::Prefix() + text);
  }

  void CloseFile() {
    const std::scoped_lock lock(_mutex);
    _file.reset();
    _writer.reset();  // waits for the queue to empty
  }

 private:
  // Lines come a few at a time. Should the disk fall behind, the writer waits rather than losing one. Each place takes
  // some 400 bytes, for as long as the file is open.
  static constexpr std::size_t kQueueLength = 64;

  void OpenFile() {
    auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(_options.file.string());
    _writer = std::make_shared<spdlog::details::thread_pool>(kQueueLength, 1);
    _file = std::make_shared<spdlog::async_logger>("file", std::move(sink), _writer);
    _file->set_pattern("%v");
    _file->flush_on(spdlog::level::info);
  }

  LoggerOptions _options;
  std::mutex _mutex;
  std::shared_ptr<spdlog::details::thread_pool> _writer;
  std::shared_ptr<spdlog::logger> _file;
};

Logger::Logger(const Logger& logger, std::function<bool()> isOn) : Logger(logger) { _isOn = std::move(isOn); }

bool Logger::IsEnabled(LogLevel level) const { return !_sinks || _sinks->IsEnabled(level); }

void Logger::Write(LogLevel level, const std::exception* failure, std::string_view message,
                   fmt::format_args arguments) const {
  if (_isOn && !_isOn()) return;
  std::string text;
  try {
    text = arguments.get(0) ? FormatWith(message, arguments) : std::string(message);
  } catch (const FormatException& error) {
    text = error.what();
  }
  if (failure) text = fmt::format("{}\n{}", text, failure->what());
  if (_sinks) {
    _sinks->Write(level, text);
  } else {
    Console::Write(level, LogScope::Prefix() + text);
  }
}

LoggerFactory::LoggerFactory(const LoggerOptions& options) : _sinks(std::make_shared<LogSinks>(options)) {}

Logger LoggerFactory::CreateLogger(std::string_view category) const {
  Logger logger;
  logger._category = category;
  logger._sinks = _sinks;
  return logger;
}

void LoggerFactory::Dispose() { _sinks->CloseFile(); }

}  // namespace mornetta

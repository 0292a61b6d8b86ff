#include "engine/log/logger.hpp"

#include <mutex>

#include <spdlog/async_logger.h>
#include <spdlog/details/thread_pool.h>
#include <spdlog/sinks/base_sink.h>

#include "engine/core/errors.hpp"
#include "engine/locale/text.hpp"
#include "engine/log/log_scope.hpp"
#include "engine/ports/files.hpp"

namespace mornetta {
namespace {

// Set while a logger's own entry goes to the console, which the file has had already.
thread_local bool isWritingOwnEntry = false;

// Each line reaches the system as it is written, as a flush would make it. The port opens the file, so that nothing
// is written through a link, nor waits for a FIFO.
class AppendingSink final : public spdlog::sinks::base_sink<std::mutex> {
 public:
  explicit AppendingSink(std::unique_ptr<IAppendingFile> file) : _file(std::move(file)) {}

 protected:
  void sink_it_(const spdlog::details::log_msg& message) override {
    spdlog::memory_buf_t line;
    formatter_->format(message, line);
    _file->Append({line.data(), line.size()});
  }
  void flush_() override {}

 private:
  std::unique_ptr<IAppendingFile> _file;
};

}  // namespace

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
    if (!_options.console) return;
    isWritingOwnEntry = true;
    Console::Write(level, LogScope::Prefix() + text);
    isWritingOwnEntry = false;
  }

  void CloseFile() {
    _echo.Reset();
    const std::scoped_lock lock(_mutex);
    _file.reset();
    _writer.reset();  // waits for the queue to empty
  }

 private:
  // Lines come a few at a time. Should the disk fall behind, the writer waits rather than losing one. Each place takes
  // some 400 bytes, for as long as the file is open.
  static constexpr std::size_t kQueueLength = 64;

  void OpenFile() {
    auto sink = std::make_shared<AppendingSink>(Files().OpenForAppending(_options.file));
    _writer = std::make_shared<spdlog::details::thread_pool>(kQueueLength, 1);
    _file = std::make_shared<spdlog::async_logger>("file", std::move(sink), _writer);
    _file->set_pattern("%v");
    _file->flush_on(spdlog::level::info);
    _echo = Console::Written().Subscribe([this](LogLevel level, std::string_view line) { Echo(level, line); });
  }

  // What the engine and the platform say of the files, the assets and the like belongs in the log too.
  void Echo(LogLevel level, std::string_view line) {
    if (level < LogLevel::Warning || isWritingOwnEntry) return;
    if (const std::scoped_lock lock(_mutex); _file) _file->info(line);
  }

  LoggerOptions _options;
  std::mutex _mutex;
  std::shared_ptr<spdlog::details::thread_pool> _writer;
  std::shared_ptr<spdlog::logger> _file;
  Subscription _echo;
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

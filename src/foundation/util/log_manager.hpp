#pragma once

#include <filesystem>
#include <string_view>

#include "engine/core/type_id.hpp"
#include "engine/log/logger.hpp"

namespace mornetta {

class Container;

// The run's one logger factory: every level, to the console and to a file in the data folder. It is made on first use
// and disposed when the application quits. Outside a run, loggers write to the console alone.
class LogManager {
 public:
  static constexpr std::string_view LogsFile = "Current.log";

  static std::filesystem::path PathToLogs();

  // Of the category "Global".
  static mornetta::Logger Logger() { return GetLogger("Global"); }
  static mornetta::Logger GetLogger(std::string_view categoryName);
  template <class T>
  static mornetta::Logger GetLogger() {
    return GetLogger(NameOf<T>());
  }
};

// Whatever asks for a `Logger` gets one of its own, named after its class.
struct LoggerInstaller {
  static void InstallBindings(Container& container);
};

struct ScriptableLoggerInstaller {
  static void InstallBindings(Container& container) { LoggerInstaller::InstallBindings(container); }
};

}  // namespace mornetta

#pragma once

#include <string>
#include <utility>

#include "engine/log/log_scope.hpp"
#include "engine/log/logger.hpp"
#include "services/module_settings.hpp"

// Each service module logs through a logger of its own, which lets entries through only while the module's switch is
// on. The settings must outlive the logger.

namespace mornetta {

struct ModuleLogger : Logger {
  using Logger::Logger;

  // The scope opens whatever the switch says.
  LogScope BeginScope(std::string state) const { return LogScope(std::move(state)); }
};

struct IAdsLogger : ModuleLogger {
  using ModuleLogger::ModuleLogger;
};

struct AdsLogger : IAdsLogger {
  AdsLogger(const Logger& logger, const AdsSettings& settings)
      : IAdsLogger(logger, [&settings] { return settings.IsVerboseLogging(); }) {}
};

struct AnalyticsCoreLogger : ModuleLogger {
  AnalyticsCoreLogger(const Logger& logger, const AnalyticsCoreSettings& settings)
      : ModuleLogger(logger, [&settings] { return settings.Verbose(); }) {}
};

struct ConsentServiceLogger : ModuleLogger {
  ConsentServiceLogger(const Logger& logger, const ConsentSettings& settings)
      : ModuleLogger(logger, [&settings] { return settings.IsTestModeEnabled(); }) {}
};

struct RemoteSegmentationLogger : ModuleLogger {
  RemoteSegmentationLogger(const Logger& logger, const RemoteSegmentationSettings& settings)
      : ModuleLogger(logger, [&settings] { return settings.Verbose(); }) {}
};

struct AppsflyerLogger : ModuleLogger {
  AppsflyerLogger(const Logger& logger, const AppsflyerModuleSettings& settings)
      : ModuleLogger(logger, [&settings] { return settings.isDebugging; }) {}
};

struct UserLoginLogger : ModuleLogger {
  UserLoginLogger(const Logger& logger, const LoginSettings& settings)
      : ModuleLogger(logger, [&settings] { return settings.Verbose(); }) {}
};

}  // namespace mornetta

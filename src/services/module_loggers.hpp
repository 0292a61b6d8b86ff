#pragma once

#include "engine/log/logger.hpp"
#include "services/module_settings.hpp"

// Each service module logs through a logger of its own, which lets entries through only while the module's switch is
// on. The settings must outlive the logger.

namespace mornetta {

struct IAdsLogger : Logger {
  using Logger::Logger;
};

struct AdsLogger : IAdsLogger {
  AdsLogger(const Logger& logger, const AdsSettings& settings)
      : IAdsLogger(logger, [&settings] { return settings.IsVerboseLogging(); }) {}
};

struct AnalyticsCoreLogger : Logger {
  AnalyticsCoreLogger(const Logger& logger, const AnalyticsCoreSettings& settings)
      : Logger(logger, [&settings] { return settings.Verbose(); }) {}
};

struct ConsentServiceLogger : Logger {
  ConsentServiceLogger(const Logger& logger, const ConsentSettings& settings)
      : Logger(logger, [&settings] { return settings.IsTestModeEnabled(); }) {}
};

struct RemoteSegmentationLogger : Logger {
  RemoteSegmentationLogger(const Logger& logger, const RemoteSegmentationSettings& settings)
      : Logger(logger, [&settings] { return settings.Verbose(); }) {}
};

struct AppsflyerLogger : Logger {
  AppsflyerLogger(const Logger& logger, const AppsflyerModuleSettings& settings)
      : Logger(logger, [&settings] { return settings.isDebugging; }) {}
};

struct UserLoginLogger : Logger {
  UserLoginLogger(const Logger& logger, const LoginSettings& settings)
      : Logger(logger, [&settings] { return settings.Verbose(); }) {}
};

}  // namespace mornetta

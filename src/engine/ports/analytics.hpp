#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/console.hpp"
#include "engine/ports/analytics_value.hpp"
#include "engine/tasks/task.hpp"

// The SDKs that events are reported to. Each takes events whether or not it has finished starting.

namespace mornetta {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableMissing,
  UnavailableOutdated,
  UnavailableOther
};

class IFirebaseSdk {
 public:
  struct Parameter {
    std::string Name;
    std::variant<std::string, std::int64_t, double> Value;
  };

  virtual ~IFirebaseSdk() = default;

  // Ends on the main loop, wherever the check runs.
  virtual Task<DependencyStatus> CheckAndFixDependenciesAsync() = 0;
  virtual void SetLogLevel(LogLevel level) = 0;
  virtual void SetCrashReportingEnabled(bool enabled) = 0;
  virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
};

class IFacebookSdk {
 public:
  virtual ~IFacebookSdk() = default;

  virtual bool IsInitialized() const = 0;
  // Ends when the attempt has; `IsInitialized` then tells how it went.
  virtual Task<> InitializeAsync() = 0;
  virtual void ActivateApp() = 0;
  virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                           const ParameterMap& parameters) = 0;
};

// Where the attribution SDK delivers, on the main loop, what it finds out: a JSON object or an error's text.
class IAttributionCallbacks {
 public:
  virtual ~IAttributionCallbacks() = default;

  virtual void OnConversionDataSuccess(const std::string& data) = 0;
  virtual void OnConversionDataFail(const std::string& error) = 0;
  virtual void OnAppOpenAttribution(const std::string& data) = 0;
  virtual void OnAppOpenAttributionFailure(const std::string& error) = 0;
};

struct DeepLinkResult {
  enum class Outcome { Found, NotFound, Error };

  Outcome Status = Outcome::Error;
  bool IsDeferred = false;
  ParameterMap Values;
};

class IAppsFlyerSdk {
 public:
  using Texts = OrderedMap<std::string, std::string>;

  virtual ~IAppsFlyerSdk() = default;

  // Nothing more is delivered once the target is gone.
  virtual void Init(const std::optional<std::string>& key, const std::optional<std::string>& appId,
                    std::weak_ptr<IAttributionCallbacks> target) = 0;
  // Before `Init`. Without it, `DeepLinkReceived` is never raised.
  virtual void AttachDeepLinkReceiver() = 0;
  virtual void StartTracking() = 0;
  // Of this install; there is one before the SDK has started.
  virtual std::string GetAppsFlyerId() = 0;
  virtual void SendEvent(const std::string& name, const Texts& values) = 0;

  Event<DeepLinkResult> DeepLinkReceived;
};

}  // namespace mornetta

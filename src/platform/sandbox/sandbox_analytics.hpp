#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/json.hpp"
#include "engine/ports/analytics.hpp"

namespace mornetta {

class SandboxMemory;

// What the analytics stand-ins receive, as one line of JSON an event: "destination", "name" and "params".
class SandboxEventLog {
 public:
  static constexpr std::string_view kFile = "sandbox_events.jsonl";
  // A file that would outgrow this loses its older half.
  static constexpr std::size_t kLargestFile = std::size_t{256} * 1024;

  void Add(const Json& event);

  // Of those not taken, the newest kept, as the lines written: a long session that never takes them held every event
  // it sent, parsed, 13 KB a level.
  static constexpr std::size_t kMostRecorded = 500;

  // From now on the events are also kept until they are taken, the newest `kMostRecorded` of them.
  void StartRecording() { _recording = true; }
  std::vector<Json> TakeRecorded();

 private:
  void AppendLine(const std::string& line);

  std::optional<std::size_t> _fileSize;
  bool _recording = false;
  std::deque<std::string> _recorded;
};

class SandboxFirebase final : public IFirebaseSdk {
 public:
  explicit SandboxFirebase(SandboxEventLog& log) : _log(log) {}

  Task<DependencyStatus> CheckAndFixDependenciesAsync() override;
  void SetLogLevel(LogLevel level) override { logLevel = level; }
  void SetCrashReportingEnabled(bool enabled) override { reportsCrashes = enabled; }
  void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;

  DependencyStatus dependencies = DependencyStatus::Available;
  LogLevel logLevel = LogLevel::Information;
  bool reportsCrashes = false;

 private:
  SandboxEventLog& _log;
};

class SandboxFacebook final : public IFacebookSdk {
 public:
  explicit SandboxFacebook(SandboxEventLog& log) : _log(log) {}

  bool IsInitialized() const override { return _initialized; }
  Task<> InitializeAsync() override;
  void ActivateApp() override { ++activations; }
  void LogAppEvent(const std::string& name, std::optional<float> valueToSum, const ParameterMap& parameters) override;

  bool failsToStart = false;
  int activations = 0;

 private:
  SandboxEventLog& _log;
  bool _initialized = false;
};

// Every install is organic and came by no deep link. Without a connection it cannot even say that.
class SandboxAppsFlyer final : public IAppsFlyerSdk {
 public:
  SandboxAppsFlyer(SandboxEventLog& log, SandboxMemory& memory) : _log(log), _memory(memory) {}

  void Init(const std::optional<std::string>& key, const std::optional<std::string>& appId,
            std::weak_ptr<IAttributionCallbacks> target) override;
  void AttachDeepLinkReceiver() override { _receivesDeepLinks = true; }
  void StartTracking() override { Attribute().Forget(); }
  std::string GetAppsFlyerId() override;
  void SendEvent(const std::string& name, const Texts& values) override;

 private:
  Task<> Attribute();

  SandboxEventLog& _log;
  SandboxMemory& _memory;
  std::weak_ptr<IAttributionCallbacks> _target;
  bool _receivesDeepLinks = false;
};

}  // namespace mornetta

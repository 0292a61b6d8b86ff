/*
 * Decides where a logger comes from: within a run, a factory kept as per-run state; without one, a
 * bare factory made for that call.
 */
#include "foundation/util/log_manager.hpp"

#include <memory>

#include "engine/application.hpp"
#include "engine/container/container.hpp"
#include "engine/ports/files.hpp"

namespace mornetta {
namespace {

struct RunLog {
  void OnApplicationQuit() {
    quitting.Reset();
    factory.Dispose();
  }

  LoggerFactory factory{{.minimumLevel = LogLevel::Trace, .console = true, .file = LogManager::PathToLogs()}};
  // Declared after the factory that it disposes of on quitting, so it is destroyed before it.
  Subscription quitting = Application().Quitting.Subscribe(this, &RunLog::OnApplicationQuit);
};

}  // namespace

std::filesystem::path LogManager::PathToLogs() { return Files().DataFolder() / LogsFile; }

Logger LogManager::GetLogger(std::string_view categoryName) {
  // Checked first, as the per-run factory is reached through the application.
  if (!Ambient<ApplicationState>::Find()) return LoggerFactory({}).CreateLogger(categoryName);
  return Application().PerRun<RunLog>().factory.CreateLogger(categoryName);
}

void LoggerInstaller::InstallBindings(Container& container) {
  const auto create = [](Container&, TypeId consumer) {
    return std::make_shared<Logger>(LogManager::GetLogger(consumer.Name()));
  };
  container.BindMethod<Logger>(create).Transient();
}

}  // namespace mornetta

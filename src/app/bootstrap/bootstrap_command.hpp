#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/time.hpp"
#include "engine/tasks/task.hpp"

namespace mornetta {

// One step of the start-up. A step that has failed is run again when the player asks for another try.
class BootstrapCommand : public Object {
 public:
  virtual Task<> Run(CancellationToken cancellationToken) = 0;

  static void Log(std::string_view tag, std::string_view message);
  static void LogWarning(std::string_view tag, std::string_view message);
  static void LogError(std::string_view tag, std::string_view message);
};

// In the order in which they start.
struct BootstrapSteps {
  std::vector<std::shared_ptr<BootstrapCommand>> steps;
};

// Whether start-up has stopped waiting for its background steps. It never switches back.
class BackgroundLoadingProvider {
 public:
  bool IsBackgroundLoading() const { return _isBackgroundLoading; }
  void SwitchStateToBackground();

  Event<> StateSwitchedToBackground;

 private:
  bool _isBackgroundLoading = false;
};

// Starts its steps together, and fails as soon as one of them does. Run again, it restarts only those that failed.
class ParallelProcessorState final : public BootstrapCommand {
 public:
  explicit ParallelProcessorState(BootstrapSteps steps) : _initialSequenceSteps(std::move(steps.steps)) {}

  Task<> Run(CancellationToken cancellationToken) override;

 private:
  std::vector<std::shared_ptr<BootstrapCommand>> _initialSequenceSteps;
  std::vector<Task<>> _runs;
};

// Runs its steps one after another, but holds start-up only so long; slower ones go on in the background. Run again, it
// resumes with the step that failed.
class BackgroundProcessorState final : public BootstrapCommand {
 public:
  static constexpr Seconds SyncWaitingTime = 5s;

  BackgroundProcessorState(BackgroundLoadingProvider& backgroundLoadingProvider, BootstrapSteps steps)
      : _backgroundLoadingProvider(backgroundLoadingProvider), _backgroundSequenceSteps(std::move(steps.steps)) {}

  Task<> Run(CancellationToken cancellationToken) override;

 private:
  Task<> InitializeSteps(CancellationToken cancellationToken);

  BackgroundLoadingProvider& _backgroundLoadingProvider;
  std::vector<std::shared_ptr<BootstrapCommand>> _backgroundSequenceSteps;
  std::size_t _completedSteps = 0;
};

}  // namespace mornetta

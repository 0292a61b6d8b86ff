/*
 * Runs groups of start-up steps and keeps enough state between calls for a retry to repeat only
 * what is needed. The parallel group remembers one task per step, and the sequential group
 * remembers how many steps have finished. The sequential group races its steps against a time
 * limit; when the limit wins, it flips the shared background flag, which also decides whether a
 * later failure is thrown or merely logged.
 */
#include "app/bootstrap/bootstrap_command.hpp"

#include <fmt/format.h>

#include "engine/core/console.hpp"
#include "engine/tasks/frame_loop.hpp"
#include "foundation/util/log_manager.hpp"
#include "foundation/util/value_extensions.hpp"

namespace mornetta {
namespace {

void Write(LogLevel level, Color color, std::string_view tag, std::string_view message) {
  const auto line = fmt::format("{}: {}", tag, message);
  Console::Write(level, StringExtensions::Color(StringExtensions::Bold(line, true), color, true));
}

}  // namespace

void BootstrapCommand::Log(std::string_view tag, std::string_view message) {
  Write(LogLevel::Information, Color::Rgb(0x00FF00), tag, message);
}

void BootstrapCommand::LogWarning(std::string_view tag, std::string_view message) {
  Write(LogLevel::Warning, Color::Rgb(0xFF9900), tag, message);
}

void BootstrapCommand::LogError(std::string_view tag, std::string_view message) {
  Write(LogLevel::Error, Color::Rgb(0xFF0000), tag, message);
}

void BackgroundLoadingProvider::SwitchStateToBackground() {
  // Set before the event is raised, so a handler that asks IsBackgroundLoading already gets true.
  _isBackgroundLoading = true;
  StateSwitchedToBackground.Raise();
}

Task<> ParallelProcessorState::Run(CancellationToken cancellationToken) {
  for (std::size_t i = 0; i < _initialSequenceSteps.size(); ++i) {
    // `_runs` is filled in step order, so the two indexes match and equality means that step i has
    // never been started. With three steps of which the second failed, another call replaces only
    // `_runs[1]` and then waits for all three again.
    if (i == _runs.size()) {
      _runs.push_back(_initialSequenceSteps[i]->Run(cancellationToken));
    } else if (_runs[i].Status() == TaskStatus::Faulted) {
      _runs[i] = _initialSequenceSteps[i]->Run(cancellationToken);
    }
  }
  co_await WhenAll(_runs);
}

Task<> BackgroundProcessorState::Run(CancellationToken cancellationToken) {
  const auto logger = LogManager::GetLogger<BackgroundProcessorState>();
  // Index 0 is the steps, index 1 the delay. When the delay wins, the steps are not cancelled but
  // go on behind the game.
  if (co_await WhenAny({InitializeSteps(cancellationToken), Delay(SyncWaitingTime, cancellationToken)}) == 0) {
    logger.LogInformation("All background steps completed before waiting time.");
    co_return;
  }
  logger.LogInformation("Waiting time for background steps finished. Some steps are still running in the background.");
  _backgroundLoadingProvider.SwitchStateToBackground();
}

Task<> BackgroundProcessorState::InitializeSteps(CancellationToken cancellationToken) {
  try {
    // The counter moves only after a step has finished. If step 1 of 0, 1, 2 throws, it stays at 1
    // and the next call begins there, without repeating step 0.
    for (; _completedSteps < _backgroundSequenceSteps.size(); ++_completedSteps) {
      co_await _backgroundSequenceSteps[_completedSteps]->Run(cancellationToken);
    }
  } catch (const std::exception& error) {
    // While start-up is still waiting, the failure goes to the caller, so that the player can be
    // offered another try. Since the try block surrounds the loop, a failure ends this pass in
    // either case.
    if (!_backgroundLoadingProvider.IsBackgroundLoading()) throw;
    // The game has started without the step, so there is nobody left to fail.
    LogWarning("BackgroundProcessorState", error.what());
  }
}

}  // namespace mornetta

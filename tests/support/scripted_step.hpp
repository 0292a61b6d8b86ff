#pragma once

#include <memory>

#include "app/bootstrap/bootstrap_command.hpp"
#include "engine/tasks/frame_loop.hpp"

namespace mornetta {

// A start-up step that takes a while, and fails the first few times that it is run.
struct ScriptedStep final : BootstrapCommand {
  static std::shared_ptr<ScriptedStep> Taking(Seconds duration, int failures = 0) {
    auto step = std::make_shared<ScriptedStep>();
    step->duration = duration;
    step->failures = failures;
    return step;
  }

  Task<> Run(CancellationToken cancellationToken) override {
    const bool fails = ++started <= failures;
    co_await Delay(duration, cancellationToken);
    if (fails) throw IoException("The step broke.");
  }

  Seconds duration{};
  int failures = 0;
  int started = 0;
};

}  // namespace mornetta

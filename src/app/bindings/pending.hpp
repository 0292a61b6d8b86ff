#pragma once

#include <optional>
#include <string>

#include "engine/ports/review_prompt.hpp"
#include "foundation/storage/persistent_data_facade.hpp"

// Do-nothing classes, bound in place of features that the game does not have yet.

namespace mornetta {

class NoDailyChallengesProgress final : public IDailyChallengesProgress {
 public:
  int LevelIndex() const override { return 0; }
};

class NoPeriodicEventsProgress final : public IPeriodicEventsProgress {
 public:
  std::optional<int> CurrentEventCompletedLevels() const override { return std::nullopt; }
};

class NoReviewPrompt final : public IReviewPrompt {
 public:
  Task<Request> RequestReviewFlow() override { return TaskFromResult(Request()); }
  Task<ErrorCode> LaunchReviewFlow(std::string) override { return TaskFromResult(ErrorCode()); }
};

}  // namespace mornetta

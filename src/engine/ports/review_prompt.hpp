#pragma once

#include <optional>
#include <string>

#include "engine/tasks/task.hpp"

namespace mornetta {

// The store's own request for a rating. It never tells whether the player gave one.
class IReviewPrompt {
 public:
  // None on success.
  using ErrorCode = std::optional<std::string>;

  struct Request {
    ErrorCode error;
    std::string reviewInfo;  // good for one launch
  };

  virtual ~IReviewPrompt() = default;

  virtual Task<Request> RequestReviewFlow() = 0;
  // Ends when the prompt has closed.
  virtual Task<ErrorCode> LaunchReviewFlow(std::string reviewInfo) = 0;
};

}  // namespace mornetta

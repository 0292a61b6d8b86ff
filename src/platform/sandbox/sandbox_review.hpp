#pragma once

#include <string>

#include "engine/ports/review_prompt.hpp"

namespace mornetta {

class Sheets;

// It needs a connection, as the store does.
class SandboxReview final : public IReviewPrompt {
 public:
  explicit SandboxReview(Sheets& sheets) : _sheets(sheets) {}

  Task<Request> RequestReviewFlow() override;
  Task<ErrorCode> LaunchReviewFlow(std::string reviewInfo) override;

 private:
  Sheets& _sheets;
  int _requests = 0;
  std::string _unusedInfo;
};

}  // namespace mornetta

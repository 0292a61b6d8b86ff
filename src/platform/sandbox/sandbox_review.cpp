/*
 * Simulates the store's review prompt in two steps: a request hands out a numbered info, and a
 * launch spends it. A newer request replaces the info before it.
 */
#include "platform/sandbox/sandbox_review.hpp"

#include "engine/ports/device.hpp"
#include "engine/tasks/frame_loop.hpp"
#include "platform/sandbox/sheets.hpp"

namespace mornetta {

Task<IReviewPrompt::Request> SandboxReview::RequestReviewFlow() {
  co_await NextFrame();
  if (!Device().IsInternetReachable()) co_return Request{.error = "StoreUnreachable"};
  _unusedInfo = "review-" + std::to_string(++_requests);
  co_return Request{.reviewInfo = _unusedInfo};
}

Task<IReviewPrompt::ErrorCode> SandboxReview::LaunchReviewFlow(std::string reviewInfo) {
  // The test for empty matters, since an empty `_unusedInfo` means that none is outstanding.
  if (reviewInfo.empty() || reviewInfo != _unusedInfo) co_return "InvalidReviewInfo";
  _unusedInfo.clear();
  co_await _sheets.Ask(Question::Localized("review", "icons/star"));
  co_return std::nullopt;
}

}  // namespace mornetta

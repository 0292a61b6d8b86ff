/*
 * Collects paid impressions from other threads and sends them on from the main loop.
 * AddNewPaidInfo queues a record under the lock, and Drain wakes when the queue is not empty and
 * has ProcessNewAdInfo empty it. Cancelling the token ends the loop, and records still waiting
 * then are not sent.
 */
#include "services/ads/marketing_events_system.hpp"

#include <algorithm>
#include <utility>

#include "engine/tasks/frame_loop.hpp"
#include "services/ads/ads_analytics.hpp"

namespace mornetta {
namespace {

constexpr double kRevenueTolerance = 0.000001;

}  // namespace

// The order of the parameters does not matter. Revenue is a double, so it is compared with a
// tolerance, and the Facebook names and maps are not compared at all.
bool BaseMarketingEventsSystem::RevenueInfo::IsEqual(const RevenueInfo& other) const {
  return std::ranges::is_permutation(ADRevenuePaidParams, other.ADRevenuePaidParams) &&
         std::ranges::is_permutation(ADImpressionParams, other.ADImpressionParams) &&
         MathfExtension::Approximately(Revenue, other.Revenue, kRevenueTolerance);
}

void BaseMarketingEventsSystem::AddNewPaidInfo(RevenueInfo info) {
  // One lock covers both the search and the insertion, or two threads could each find no match and
  // queue the same impression twice.
  const std::scoped_lock lock(_lock);
  if (std::ranges::none_of(_revenuePaidInfo, [&info](const auto& queued) { return queued.IsEqual(info); })) {
    _revenuePaidInfo.push_back(std::move(info));
  }
}

Task<> BaseMarketingEventsSystem::Drain(CancellationToken token) {
  try {
    // Sent from the main loop in the next frame; with none waiting, nothing need wake the game.
    const auto hasNew = [this] {
      const std::scoped_lock lock(_lock);
      return !_revenuePaidInfo.empty();
    };
    while (true) {
      co_await WaitUntil(hasNew, token);
      ProcessNewAdInfo();
    }
  } catch (const OperationCanceled&) {
    _logger.LogInformation("Operation ProcessNewAdInfo was canceled");
  }
}

void BaseMarketingEventsSystem::ProcessNewAdInfo() {
  std::vector<RevenueInfo> waiting;
  {
    // The swap keeps the lock short and leaves an empty queue. Sending under the lock would block
    // the threads that add records, and what they add meanwhile goes out with the next batch.
    const std::scoped_lock lock(_lock);
    waiting.swap(_revenuePaidInfo);
  }
  // A send that fails loses its own event and no other.
  for (const auto& info : waiting) {
    RunGuarded([&] { _tracker.TrackAdRevenue(info.ADRevenuePaidParams); });
    RunGuarded([&] { _tracker.TrackAdImpression(info.ADImpressionParams); });
    RunGuarded([&] { _tracker.TrackAdImpressionFacebook(info.FacebookIapEventName, info.ADImpressionIapFacebook); });
    RunGuarded(
        [&] { _tracker.TrackAdImpressionFacebook(info.FacebookImpressionEventName, info.ADImpressionFacebook); });
  }
}

}  // namespace mornetta

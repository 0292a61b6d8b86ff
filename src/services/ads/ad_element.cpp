/*
 * Loads an advert unit once the added network, if any, has been asked, and repeats failed loads
 * after growing delays. Load takes the loading flag, awaits that network and calls InternalLoad.
 * OnLoadFailed then waits and loads again, while OnLoadComplete clears the flag and the count of
 * tries.
 */
#include "services/ads/ad_element.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/math.hpp"
#include "engine/tasks/frame_loop.hpp"

namespace mornetta {
namespace {

constexpr int kMostDoublings = 6;

}  // namespace

void DependedNetworkProvider::InitializeNetworks() {
  if (_dependedNetwork) _dependedNetwork->LoadNetwork();
}

Task<> DependedNetworkProvider::LoadAdsElements(AdElementType type, std::string unitId, CancellationToken token) {
  if (_dependedNetwork) co_await _dependedNetwork->LoadAdsElement(type, std::move(unitId), std::move(token));
}

Task<bool> AdElementRetryProvider::TryWaitRetryLoading() {
  if (std::exchange(_isRetryAwaitingStarted, true)) co_return false;
  _currentLoadingTriesCount = SaturatingAdd(_currentLoadingTriesCount, 1);
  // Counted up beforehand, so the waits run 2, 4, 8; from the sixth try the cap keeps them at 1 <<
  // 6 = 64.
  const int delay = 1 << std::min(kMostDoublings, _currentLoadingTriesCount);
  _adsLogger.LogInformation("Retry loading started with tries num {0}. Retry delay time {1}", _currentLoadingTriesCount,
                            delay);
  co_await Delay(Seconds(delay));
  _isRetryAwaitingStarted = false;
  co_return true;
}

void AdElementRetryProvider::ResetRetry() {
  _isRetryAwaitingStarted = false;
  _currentLoadingTriesCount = 0;
}

Task<> BaseAdElement::Load() {
  if (std::exchange(_isLoadingStarted, true)) co_return;
  try {
    co_await _dependedNetworksArbiter.LoadAdsElements(AdElementType(), UnitId(), _cancellationTokenSource.Token());
    InternalLoad();
  } catch (const OperationCanceled&) {
    _logger.LogWarning("Ads element initializing with type {0} was canceled by canceled operation", AdElementType());
  }
}

Task<bool> BaseAdElement::ShowAsync(AdsShowPayload payload, CancellationToken token) {
  // Stored first, as InternalShowAsync is given only the token.
  _payload = std::move(payload);
  return InternalShowAsync(std::move(token));
}

void BaseAdElement::Show(const AdsShowPayload& payload) {
  _payload = payload;
  InternalShow();
}

void BaseAdElement::OnLoadComplete() {
  _retryProvider.ResetRetry();
  _isLoadingStarted = false;
}

Task<> BaseAdElement::OnLoadFailed() {
  // Goes around Load, which would return at once while its flag is set. A failure reported during
  // the wait gets false and starts no second load.
  if (co_await _retryProvider.TryWaitRetryLoading()) InternalLoad();
}

}  // namespace mornetta

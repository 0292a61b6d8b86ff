/*
 * Picks the advert element that answers a request, given the one that was asked for. GetActiveAds
 * takes the element of the other format, tests its readiness and then the revenue of both, and
 * returns either the called element or its substitute. It shows nothing itself, so the caller has
 * to act on the returned reference.
 */
#include "services/ads/ads_elements_comparer.hpp"

#include "services/ads/ad_element.hpp"
#include "services/ads/ads_analytics.hpp"

namespace mornetta {
namespace {

constexpr std::string_view LogTag = "[AdsElementsComparer]";

}  // namespace

IAdsElement& AdsElementsComparer::GetActiveAds(IAdsElement& called) const {
  _adsLogger.LogInformation(
      "{0} Request ads comparer with configuration : \n - SelectActiveAds {1}\n - SelectProfitable {2}\n"
      " - ShowSelectAnalytics {3}",
      LogTag, _config.SelectActiveAds, _config.SelectProfitable, _config.ShowSelectAnalytics);

  auto& other = TakeCompareElement(called);
  // A substitute that is not ready is no help, so the called element is returned even when it is
  // not ready either.
  if (!other.IsReady()) return called;
  const bool isMissing = !called.IsReady();
  // A missing advert is judged by SelectActiveAds alone and a ready one by SelectProfitable alone.
  // With a rewarded video at 0.02, an interstitial at 0.05 and SelectProfitable on, the
  // interstitial is returned. With SelectProfitable off, PaysMore is not called and logs nothing.
  if (isMissing ? !_config.SelectActiveAds : !(_config.SelectProfitable && PaysMore(other, called))) return called;

  _adsLogger.LogInformation("{0} {1} will be shown instead of {2}. Reason : selected {3}", LogTag,
                            other.AdElementType(), called.AdElementType(), isMissing ? "active ads" : "profitable");
  // Both events describe an interstitial replacing a rewarded video, so a swap in the other
  // direction is logged but sends no event.
  if (_config.ShowSelectAnalytics && called.AdElementType() == AdElementType::Rewarded) {
    if (isMissing) {
      TrackActiveAnalytics();
    } else {
      TrackProfitableAnalytics();
    }
  }
  return other;
}

IAdsElement& AdsElementsComparer::TakeCompareElement(const IAdsElement& called) const {
  return called.AdElementType() == AdElementType::Rewarded ? _interstitial : _rewarded;
}

// The comparison is strict, so equal revenues keep the called element, as does missing information
// on either side.
bool AdsElementsComparer::PaysMore(const IAdsElement& other, const IAdsElement& called) const {
  if (other.AdElementInfo() && called.AdElementInfo())
    return other.AdElementInfo()->Revenue > called.AdElementInfo()->Revenue;
  _adsLogger.LogInformation("{0} Will be shown original ads type {1}. Because not all revenue info loaded.", LogTag,
                            called.AdElementType());
  return false;
}

void AdsElementsComparer::TrackActiveAnalytics() const {
  _analyticsService.SendEvent(AnalyticsKeys::InterInsteadRewarded, {}, kAdRequestDestinations);
}

// Both value() calls rely on PaysMore having just returned true, which needs the information of
// both elements. Called from elsewhere, this could throw.
void AdsElementsComparer::TrackProfitableAnalytics() const {
  const auto& interstitial = _interstitial.AdElementInfo().value();
  const auto& rewarded = _rewarded.AdElementInfo().value();
  _analyticsService.SendEvent(AnalyticsKeys::InterWinRewarded,
                              {{"inter_revenue", Decimal{interstitial.Revenue}},
                               {"rewarded_revenue", Decimal{rewarded.Revenue}},
                               {"inter_network", interstitial.Network},
                               {"rewarded_network", rewarded.Network},
                               {"currency", UsdCurrencyId}},
                              kAdRequestDestinations);
}

}  // namespace mornetta

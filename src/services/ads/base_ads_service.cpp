/*
 * Turns three advert elements, an interstitial, a rewarded video and a banner, into one service
 * that shows them. Both full-screen shows meet in TryShow, which checks readiness, tracks the
 * need, marks adverts as active for the length of the show and passes on the element's result.
 * Init comes first, and OnInitComplete then starts the loads. The banner has only a flag, so that
 * repeated calls do nothing.
 */
#include "services/ads/base_ads_service.hpp"

#include <utility>

#include <fmt/format.h>

#include "services/ads/ads_analytics.hpp"
#include "services/ads/ads_session_tracker.hpp"
#include "services/ads/marketing_events_system.hpp"

namespace mornetta {
namespace {

using AdsShowPayloadExtension::AddPlacementType;

// Of several elements of one type the first in the list wins. The reference shares no ownership,
// so somebody else must keep the element alive.
IAdsElement& FirstOf(const BaseAdsService::Elements& elements, AdElementType type) {
  for (const auto& element : elements) {
    if (element->AdElementType() == type) return *element;
  }
  throw ArgumentException(fmt::format("There is no advert element of the type {}.", type), "elements");
}

// Ends however the show does: with a result, a failure or a cancellation.
class AdsActiveScope {
 public:
  // A local of this type in a coroutine lives in its frame, so the state stays set across the wait
  // and is cleared when the coroutine ends.
  explicit AdsActiveScope(AdsSessionTracker& tracker) : _tracker(tracker) { _tracker.SetAdsState(true); }
  AdsActiveScope(const AdsActiveScope&) = delete;
  AdsActiveScope& operator=(const AdsActiveScope&) = delete;
  ~AdsActiveScope() { _tracker.SetAdsState(false); }

 private:
  AdsSessionTracker& _tracker;
};

}  // namespace

// FirstOf throws when a type has no element, so a service that has been built has all three. The
// selection provider is handed two of the references, so it must stay declared after them in the
// class.
BaseAdsService::BaseAdsService(const AdsSettings& settings, const Elements& elements,
                               const AdsAnalyticsTracker& analyticsTracker, IAnalyticsService& analyticsService,
                               IDependedNetworkArbiter& arbiter, AdsSessionTracker& sessionTracker,
                               IApplicationEventsListenerCollector& listenerCollector, const IAdsLogger& logger)
    : _interstitial(FirstOf(elements, AdElementType::Interstitial)),
      _rewarded(FirstOf(elements, AdElementType::Rewarded)),
      _banner(FirstOf(elements, AdElementType::Banner)),
      _adsAnalyticsTracker(analyticsTracker),
      _dependedNetworksArbiter(arbiter),
      _adsSessionTracker(sessionTracker),
      _eventsListenerCollector(listenerCollector),
      _selectionProvider({settings.SelectActiveAds(), settings.SelectProfitable(), settings.ShowSelectAnalytics()},
                         analyticsService, _interstitial, _rewarded, logger) {}

// The session tracker is registered before the adapter starts, so that it is already listening
// when the SDK comes up. Dispose undoes the registration.
void BaseAdsService::Init() {
  _eventsListenerCollector.AddListener(_adsSessionTracker, ListenerPriorityLevel::Normal);
  InternalInit();
}

// The loads are started together and none is awaited, so one slow element does not hold back the
// others.
void BaseAdsService::OnInitComplete() {
  for (auto* element : {&_interstitial, &_rewarded, &_banner}) element->Load().Forget();
}

void BaseAdsService::Dispose() { _eventsListenerCollector.RemoveListener(_adsSessionTracker); }

// The selection provider may answer with the interstitial. The placement type stays "reward" even
// then, as it tells what was asked for.
Task<bool> BaseAdsService::ShowRewardedVideoAsync(AdsShowPayload payload, CancellationToken token) {
  return TryShow(_selectionProvider.GetActiveAds(_rewarded),
                 AddPlacementType(std::move(payload), AdPlacementTypeReward), std::move(token));
}

Task<bool> BaseAdsService::ShowInterstitialAsync(AdsShowPayload payload, CancellationToken token) {
  return TryShow(_interstitial, AddPlacementType(std::move(payload), AdPlacementTypeInter), std::move(token));
}

// The payload and the token are taken by value, because the coroutine needs them after its caller
// has moved on. The element is a reference and must outlive the show.
Task<bool> BaseAdsService::TryShow(IAdsElement& element, AdsShowPayload payload, CancellationToken token) {
  // Leaving here tracks nothing and never touches the active state.
  if (!element.IsReady()) co_return false;
  // Read before the payload is moved into ShowAsync below.
  const auto needed = element.GetAdNeededAnalyticsParams(payload.Placement);
  // The element that is about to show decides the event: a rewarded request that was given the
  // interstitial is tracked as an interstitial.
  if (&element == &_rewarded) {
    _adsAnalyticsTracker.TrackRewardedNeeded(needed);
  } else {
    _adsAnalyticsTracker.TrackInterNeeded(needed);
  }
  const AdsActiveScope active(_adsSessionTracker);
  co_return co_await element.ShowAsync(std::move(payload), std::move(token));
}

// The flag holds what was asked for, not what is on the screen. A second call does nothing until
// HideBanner has cleared it.
void BaseAdsService::ShowBanner() {
  if (!std::exchange(_bannerIsActive, true)) _banner.Show({.Placement = "banner"});
}

void BaseAdsService::HideBanner() {
  if (std::exchange(_bannerIsActive, false)) _banner.Hide();
}

void AdsInitializingService::Init() {
  _adsService.Init();
  _baseMarketingEventsSystem.Init();
  _analyticsEventIdProvider.Init();
}

}  // namespace mornetta

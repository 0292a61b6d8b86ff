/*
 * Links the SDK's advert units to the common element interface. Init subscribes each element to
 * its unit's callbacks, which update its information and readiness and start the next load. A
 * full-screen show waits for an outcome that those callbacks set, whereas a banner just remembers
 * whether it should be visible. Init therefore has to come before the first load or show.
 */
#include "services/ads/applovin_elements.hpp"

#include <fmt/format.h>

#include "engine/json/json.hpp"
#include "engine/tasks/frame_loop.hpp"
#include "services/ads/ads_analytics.hpp"

namespace mornetta {

std::string AdsShowPayloadExtension::CreateCustomData(const AdsShowPayload& payload, int displayId) {
  const auto data = Json::Object({
      {"level_type", payload.LevelType},
      {"level_order", payload.LevelOrder},
      {"level_id", payload.LevelId},
      {"placement", payload.Placement},
      {"ad_display_id", displayId},
      {"ad_placement_type", payload.AdPlacementType},
  });
  return data.Compact();
}

ApplovinAdElement::ApplovinAdElement(const ApplovinElementContext& context, mornetta::AdElementType type,
                                     const ApplovinAdElementSettings& settings)
    : BaseAdElement(context.logger, context.arbiter, context.eventIds),
      _type(type),
      _settings(settings),
      _analytics(context.analytics) {}

// The event carries the number as it was before the increase: at 41 it reports 41 and leaves 42
// behind.
ParameterMap ApplovinAdElement::GetAdNeededAnalyticsParams(const std::string& placement) {
  auto parameters = AdElementEventParamsConstructor::ConstructAddNeeded(placement, _info, EventIdProvider().EventId());
  EventIdProvider().IncreaseId();
  return parameters;
}

// The handlers capture this, so they are dropped here, before the element can go away.
void ApplovinAdElement::Dispose() {
  BaseAdElement::Dispose();
  _subscriptions.Clear();
}

void ApplovinAdElement::RememberLoaded(const std::string& unitId, const std::optional<AdInfo>& info) {
  _analytics.LogAdsLoaded(unitId, info);
  // Cleared first, so a load without information does not leave the previous advert's revenue
  // behind for comparisons.
  _info.reset();
  if (!info) return;
  // The values are matched to the fields by position, so reordering AdElementInfo means reordering
  // them here.
  _info = {info->Revenue, info->NetworkName, info->Placement, info->AdFormat, ApplovinAnalyticsConst::ADPlatform,
           unitId,        UsdCurrencyId};
}

void ApplovinFullScreenElement::Init() {
  Own(_units.Loaded.Subscribe(this, &ApplovinFullScreenElement::OnLoaded));
  Own(_units.LoadFailed.Subscribe([this](const std::string&, AdError error) {
    Log(fmt::format("failed to load with error code: {}", error.Code));
    OnLoadFailed().Forget();
  }));
  // No advert will appear, so the waiting show is ended as a failure and a replacement is
  // requested.
  Own(_units.DisplayFailed.Subscribe([this](const std::string&, AdError error) {
    Log(fmt::format("failed to display with error code: {}", error.Code));
    EndShow(false);
    Load().Forget();
  }));
  Own(_units.Displayed.Subscribe([this] { Log("displayed"); }));
  Own(_units.Hidden.Subscribe([this] {
    Log("hidden");
    // An outcome already set is kept: an interstitial has succeeded on display, a rewarded video
    // on its reward. A video closed with no reward so far ends as a failure.
    if (!_outcome) EndShow(false);
    Load().Forget();
  }));
}

void ApplovinFullScreenElement::Log(std::string_view what) const {
  AdsLogger().LogDebug("{0} {1} {2}", _names.tag, _names.advert, what);
}

void ApplovinFullScreenElement::InternalShow() {
  if (!IsReady()) return;
  const auto customData = AdsShowPayloadExtension::CreateCustomData(Payload(), EventIdProvider().EventId());
  AdsLogger().LogDebug("{0} Custom data created : {1}", _names.tag, customData);
  _units.Show(UnitId(), Payload().Placement, customData);
}

Task<bool> ApplovinFullScreenElement::InternalShowAsync(CancellationToken token) {
  // InternalShow does nothing when no advert is ready, so without this check the wait below would
  // have no callback to end it.
  if (!IsReady()) co_return false;
  // An outcome left from the previous show would end the wait at once.
  _outcome.reset();
  InternalShow();
  co_await WaitUntil([this] { return _outcome.has_value(); }, token);
  // Counts as a failure if the wait ends with no outcome.
  co_return _outcome.value_or(false);
}

void ApplovinFullScreenElement::OnLoaded(const std::string& unitId, const std::optional<AdInfo>& info) {
  RememberLoaded(unitId, info);
  if (info) {
    AdsLogger().LogDebug("{0} {1} loaded with revenue {2}, network {3}", _names.tag, AdElementType(), info->Revenue,
                         info->NetworkName);
  }
  // Also reached without information, because the advert itself has loaded.
  OnLoadComplete();
}

ApplovinInterstitial::ApplovinInterstitial(const ApplovinElementContext& context)
    : ApplovinFullScreenElement(context, AdElementType::Interstitial, context.settings.InterstitialSettings,
                                context.sdk.Interstitials(), {"[ApplovinInterstitial]", "Interstitial"}) {}

void ApplovinInterstitial::Init() {
  ApplovinFullScreenElement::Init();
  // Added to the base subscriptions, so Displayed has two handlers: one logs and this one settles
  // the outcome.
  Own(Units().Displayed.Subscribe([this] { EndShow(true); }));
}

ApplovinRewarded::ApplovinRewarded(const ApplovinElementContext& context)
    : ApplovinFullScreenElement(context, AdElementType::Rewarded, context.settings.RewardedSettings,
                                context.sdk.RewardedVideos(), {"[ApplovinRewarded]", "Rewarded ad"}) {}

// Being displayed is not enough here. Only the reward sets success, and it overrides a failure
// recorded by Hidden if the wait has not yet read it.
void ApplovinRewarded::Init() {
  ApplovinFullScreenElement::Init();
  Own(Units().RewardReceived.Subscribe([this] {
    Log("received reward");
    EndShow(true);
  }));
}

ApplovinBanner::ApplovinBanner(const ApplovinElementContext& context)
    : ApplovinAdElement(context, AdElementType::Banner, context.settings.BannerSettings),
      _units(context.sdk.Banners()),
      _position(context.settings.BannerSettings.bannerPosition) {}

void ApplovinBanner::Init() {
  Own(_units.Loaded.Subscribe(this, &ApplovinBanner::OnLoaded));
  Own(_units.LoadFailed.Subscribe([this](const std::string&, AdError error) {
    AdsLogger().LogDebug(">>>>Banner ad failed to load with error code: {0}", error.Code);
    // Hides the failure from nobody: IsReady answers false until a later load succeeds.
    _isBannerReady = false;
    OnLoadFailed().Forget();
  }));
  Own(_units.Clicked.Subscribe([this] { AdsLogger().LogDebug(">>>>Banner ad clicked"); }));
}

void ApplovinBanner::Hide() {
  // Cleared so that a later load does not bring the banner back.
  _isShowed = false;
  _units.Hide(UnitId());
}

// The position is given at creation, and a value other than Top means the bottom centre.
void ApplovinBanner::InternalLoad() {
  _units.Create(UnitId(), _position == BannerPosition::Top ? AdViewPosition::TopCenter : AdViewPosition::BottomCenter);
  _units.SetExtraParameter(UnitId(), "adaptive_banner", "true");
}

void ApplovinBanner::InternalShow() {
  // Remembers the wish to show, so a banner that is not loaded yet appears from OnLoaded.
  _isShowed = true;
  _units.Show(UnitId());
}

// Not a coroutine, so the exception leaves the call itself and not the awaiting of a task.
Task<bool> ApplovinBanner::InternalShowAsync(CancellationToken) {
  throw NotSupportedException("A banner has no end to wait for.");
}

void ApplovinBanner::OnLoaded(const std::string& unitId, const std::optional<AdInfo>& info) {
  RememberLoaded(unitId, info);
  AdsLogger().LogDebug(">>>>Banner ad loaded");
  _isBannerReady = true;
  if (_isShowed) _units.Show(UnitId());
}

}  // namespace mornetta

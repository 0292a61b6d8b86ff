/*
 * Brings up the mediation SDK and turns its revenue callbacks into marketing events. InternalInit
 * prepares the SDK and starts it, and the rest of the set-up waits for its Initialized event,
 * which readies the three advert elements. ApplovinMarketingEventsSystem works separately: from
 * Init to Dispose it listens for paid impressions and queues one record for each that carries
 * information.
 */
#include "services/ads/applovin_ads_service.hpp"

#include "engine/ports/analytics.hpp"
#include "services/ads/applovin_elements.hpp"
#include "services/consent/consent_service.hpp"

namespace mornetta {

ApplovinAdsService::ApplovinAdsService(const AdsSettings& coreSettings, const Elements& elements,
                                       const AdsAnalyticsTracker& analyticsTracker, const Settings& settings,
                                       IAnalyticsService& analyticsService, IDependedNetworkArbiter& arbiter,
                                       const IConsentService& consentService, AdsSessionTracker& sessionTracker,
                                       IApplicationEventsListenerCollector& listenerCollector, const IAdsLogger& logger,
                                       IAdMediationSdk& sdk, IAppsFlyerSdk& attributionSdk)
    : BaseAdsService(coreSettings, elements, analyticsTracker, analyticsService, arbiter, sessionTracker,
                     listenerCollector, logger),
      _settings(settings),
      _consentService(consentService),
      _sdk(sdk),
      _attributionSdk(attributionSdk) {}

// The order matters. Consent is passed on before any network starts, and the handler is subscribed
// before Initialize, so that even an immediate answer is not missed. The key and the user id are
// likewise in place before the SDK starts.
void ApplovinAdsService::InternalInit() {
  UpdateConsentStatus();
  DependedNetworks().InitializeNetworks();
  _initialized = _sdk.Initialized.Subscribe(this, &ApplovinAdsService::OnSdkInitialized);
  _sdk.SetSdkKey(_settings.SDKKey);
  _sdk.SetUserId(_attributionSdk.GetAppsFlyerId());
  _sdk.Initialize();
}

void ApplovinAdsService::UpdateConsentStatus() {
  const auto status = _consentService.ConsentFormStatus();
  // With any other status the player's choice is not settled, so the SDK is told nothing rather
  // than a guessed refusal. In these two cases it may still be told false, when adverts are not
  // allowed.
  if (status == ConsentFormStatus::NotRequired || status == ConsentFormStatus::Obtained) {
    _sdk.SetHasUserConsent(_consentService.IsAdsAllowed());
  }
}

// The elements subscribe to their callbacks first, so a load that follows completion finds its
// handlers in place.
void ApplovinAdsService::OnSdkInitialized() {
  Interstitial().Init();
  Rewarded().Init();
  Banner().Init();
  OnInitComplete();
}

void ApplovinMarketingEventsSystem::Init() {
  BaseMarketingEventsSystem::Init();
  // The listener captures this, so the object must stay alive until Dispose has removed it.
  _sdk.SetRevenueListener([this](const auto& unitId, const auto& info) { OnAdRevenuePaid(unitId, info); });
}

void ApplovinMarketingEventsSystem::Dispose() {
  BaseMarketingEventsSystem::Dispose();
  _sdk.SetRevenueListener(nullptr);
}

void ApplovinMarketingEventsSystem::OnAdRevenuePaid(const std::string& unitId, const std::optional<AdInfo>& info) {
  if (!info) return AdsLogger().LogDebug("Ad info is null");
  // One amount feeds all four parameter maps, while the Revenue field at the end takes the SDK's
  // own figure. The currency is a fixed label and nothing is converted: a revenue of 0.02 is sent
  // as 0.02 US dollars.
  const Decimal revenue{info->Revenue};
  AddNewPaidInfo({
      .FacebookIapEventName = "fb_mobile_purchase",
      .FacebookImpressionEventName = FbImpression,
      .ADRevenuePaidParams = {{"ad_platform", ApplovinAnalyticsConst::ADPlatform},
                              {"ad_unit_name", unitId},
                              {"ad_format", info->AdFormat},
                              {"ad_source", info->NetworkName},
                              {"value", revenue},
                              {"currency", UsdCurrencyId},
                              {AfRevenue, revenue}},
      .ADImpressionParams = {{"ad_platform", ApplovinAnalyticsConst::ADPlatform},
                             {"ad_source", info->NetworkName},
                             {"ad_unit_name", info->AdUnitIdentifier},
                             {"ad_format", info->AdFormat},
                             {"value", revenue},
                             {"currency", UsdCurrencyId}},
      .ADImpressionIapFacebook = {{"fb_num_items", 1},
                                  {"fb_currency", UsdCurrencyId},
                                  {"fb_content_type", ContentType},
                                  {"fb_content_id", info->AdFormat},
                                  {FbRevenueValue, revenue}},
      .ADImpressionFacebook = {{"fb_currency", UsdCurrencyId}, {FbRevenueValue, revenue}},
      .Revenue = info->Revenue,
  });
}

}  // namespace mornetta

/*
 * Declares the mediation SDK's side of the adverts: a service that controls start-up and a queue
 * for paid impressions. Both use the same SDK object but do not call each other, and each has its
 * own moment to begin listening: the service when it is initialized, the queue in Init.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/ports/ad_mediation.hpp"
#include "services/ads/base_ads_service.hpp"
#include "services/ads/marketing_events_system.hpp"

namespace mornetta {

class IAppsFlyerSdk;
class IConsentService;

// Starts the mediation SDK with the player's consent, which it is told once a launch.
class ApplovinAdsService final : public BaseAdsService {
 public:
  struct Settings {
    std::string SDKKey;
  };

  ApplovinAdsService(const AdsSettings& coreSettings, const Elements& elements,
                     const AdsAnalyticsTracker& analyticsTracker, const Settings& settings,
                     IAnalyticsService& analyticsService, IDependedNetworkArbiter& arbiter,
                     const IConsentService& consentService, AdsSessionTracker& sessionTracker,
                     IApplicationEventsListenerCollector& listenerCollector, const IAdsLogger& logger,
                     IAdMediationSdk& sdk, IAppsFlyerSdk& attributionSdk);

 private:
  void InternalInit() override;
  void UpdateConsentStatus();
  // Runs from the SDK's event, so the elements are not initialized when InternalInit returns
  // unless the SDK answers at once.
  void OnSdkInitialized();

  // A reference, not a copy: the settings must outlive the service.
  const Settings& _settings;
  const IConsentService& _consentService;
  IAdMediationSdk& _sdk;
  IAppsFlyerSdk& _attributionSdk;
  // A member because the SDK may answer after InternalInit has returned.
  Subscription _initialized;
};

// Queues the SDK's paid impressions.
class ApplovinMarketingEventsSystem final : public BaseMarketingEventsSystem {
 public:
  // Repeats the amount already sent as "value" in the paid-revenue parameters.
  static constexpr const char* AfRevenue = "af_revenue";
  static constexpr const char* FbRevenueValue = "value";
  static constexpr const char* FbImpression = "AdImpression";
  static constexpr const char* ContentType = "ads";

  ApplovinMarketingEventsSystem(const AdsAnalyticsTracker& tracker, const IAdsLogger& logger, IAdMediationSdk& sdk)
      : BaseMarketingEventsSystem(tracker, logger), _sdk(sdk) {}

  void Init() override;
  // Must be called before destruction, since the SDK's listener points back to this object.
  void Dispose() override;

 private:
  void OnAdRevenuePaid(const std::string& unitId, const std::optional<AdInfo>& info);

  IAdMediationSdk& _sdk;
};

}  // namespace mornetta

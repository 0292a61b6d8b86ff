#pragma once

#include <memory>
#include <vector>

#include "services/ads/ad_element.hpp"
#include "services/ads/ads_elements_comparer.hpp"

namespace mornetta {

class AdsAnalyticsTracker;
class AdsSessionTracker;
class IApplicationEventsListenerCollector;
class IBaseMarketingEventsSystem;

// Adverts, whichever SDK supplies them and with none of the game's rules. A show that is not ready is false at once.
class IAdsService {
 public:
  virtual ~IAdsService() = default;

  virtual bool BannerReady() const = 0;
  virtual bool RewardedReady() const = 0;
  virtual bool InterReady() const = 0;
  virtual void Init() = 0;
  virtual void SetAdvertisingSelectionConfig(AdsElementsCompareConfig config) = 0;
  // True when the reward was earned, or when an interstitial that stood in was displayed.
  virtual Task<bool> ShowRewardedVideoAsync(AdsShowPayload payload, CancellationToken token) = 0;
  // True when it was displayed.
  virtual Task<bool> ShowInterstitialAsync(AdsShowPayload payload, CancellationToken token) = 0;
  // It appears as soon as one has loaded, and stays until it is hidden.
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
};

// An adapter derives from this, and supplies the start of its SDK.
class BaseAdsService : public IAdsService, public IDisposable {
 public:
  using Elements = std::vector<std::shared_ptr<IAdsElement>>;

  static constexpr const char* AdPlacementTypeInter = "inter";
  static constexpr const char* AdPlacementTypeReward = "reward";

  bool BannerReady() const override { return _banner.IsReady(); }
  bool RewardedReady() const override { return _rewarded.IsReady(); }
  bool InterReady() const override { return _interstitial.IsReady(); }
  void Init() override;
  void SetAdvertisingSelectionConfig(AdsElementsCompareConfig config) override {
    _selectionProvider.UpdateConfig(config);
  }
  Task<bool> ShowRewardedVideoAsync(AdsShowPayload payload, CancellationToken token) override;
  Task<bool> ShowInterstitialAsync(AdsShowPayload payload, CancellationToken token) override;
  void ShowBanner() override;
  void HideBanner() override;
  void Dispose() override;

 protected:
  // There must be an element of each type, and they must outlive the service.
  BaseAdsService(const AdsSettings& settings, const Elements& elements, const AdsAnalyticsTracker& analyticsTracker,
                 IAnalyticsService& analyticsService, IDependedNetworkArbiter& arbiter,
                 AdsSessionTracker& sessionTracker, IApplicationEventsListenerCollector& listenerCollector,
                 const IAdsLogger& logger);

  virtual void InternalInit() = 0;
  // For the adapter to call when its SDK is ready: loads all three.
  virtual void OnInitComplete();

  IAdsElement& Interstitial() const { return _interstitial; }
  IAdsElement& Rewarded() const { return _rewarded; }
  IAdsElement& Banner() const { return _banner; }
  IDependedNetworkArbiter& DependedNetworks() const { return _dependedNetworksArbiter; }

 private:
  Task<bool> TryShow(IAdsElement& element, AdsShowPayload payload, CancellationToken token);

  IAdsElement& _interstitial;
  IAdsElement& _rewarded;
  IAdsElement& _banner;
  const AdsAnalyticsTracker& _adsAnalyticsTracker;
  IDependedNetworkArbiter& _dependedNetworksArbiter;
  AdsSessionTracker& _adsSessionTracker;
  IApplicationEventsListenerCollector& _eventsListenerCollector;
  AdsElementsComparer _selectionProvider;
  bool _bannerIsActive = false;
};

// Starts the whole stack. Adverts begin to load later, when the SDK is ready.
class AdsInitializingService {
 public:
  AdsInitializingService(IAdsService& adsService, IBaseMarketingEventsSystem& marketingEventsSystem,
                         AnalyticsEventIdProvider& eventIdProvider)
      : _adsService(adsService),
        _baseMarketingEventsSystem(marketingEventsSystem),
        _analyticsEventIdProvider(eventIdProvider) {}

  void Init();

 private:
  IAdsService& _adsService;
  IBaseMarketingEventsSystem& _baseMarketingEventsSystem;
  AnalyticsEventIdProvider& _analyticsEventIdProvider;
};

}  // namespace mornetta

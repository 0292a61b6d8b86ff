#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ports/ad_mediation.hpp"
#include "services/ads/ad_element.hpp"
#include "services/deployment_settings.hpp"

// The elements that turn the mediation SDK's callbacks into the state of an advert unit.

namespace mornetta {

class AdElementsAnalytics;

namespace ApplovinAnalyticsConst {
inline constexpr const char* ADPlatform = "AppLovin";
}

namespace AdsShowPayloadExtension {

// The JSON that goes to the SDK with a full-screen show.
std::string CreateCustomData(const AdsShowPayload& payload, int displayId);

}  // namespace AdsShowPayloadExtension

enum class BannerPosition { Top, Bottom };

struct ApplovinAdElementSettings {
  PlatformID ElementId;
};

struct ApplovinBannerAdSettings : ApplovinAdElementSettings {
  BannerPosition bannerPosition = BannerPosition::Bottom;
};

struct ApplovinAdElementSettingsProvider {
  ApplovinAdElementSettings InterstitialSettings;
  ApplovinAdElementSettings RewardedSettings;
  ApplovinBannerAdSettings BannerSettings;
};

// What all three are made with.
struct ApplovinElementContext {
  ApplovinElementContext(IAdMediationSdk& mediationSdk, const ApplovinAdElementSettingsProvider& settingsProvider,
                         const IAdsLogger& adsLogger, IDependedNetworkArbiter& networkArbiter,
                         AnalyticsEventIdProvider& eventIdProvider, const AdElementsAnalytics& elementsAnalytics)
      : sdk(mediationSdk),
        settings(settingsProvider),
        logger(adsLogger),
        arbiter(networkArbiter),
        eventIds(eventIdProvider),
        analytics(elementsAnalytics) {}

  IAdMediationSdk& sdk;
  const ApplovinAdElementSettingsProvider& settings;
  IAdsLogger logger;
  IDependedNetworkArbiter& arbiter;
  AnalyticsEventIdProvider& eventIds;
  const AdElementsAnalytics& analytics;
};

class ApplovinAdElement : public BaseAdElement {
 public:
  mornetta::AdElementType AdElementType() const final { return _type; }
  const std::optional<mornetta::AdElementInfo>& AdElementInfo() const final { return _info; }
  ParameterMap GetAdNeededAnalyticsParams(const std::string& placement) final;
  void Dispose() final;

 protected:
  ApplovinAdElement(const ApplovinElementContext& context, mornetta::AdElementType type,
                    const ApplovinAdElementSettings& settings);

  const std::string& UnitId() const final { return _settings.ElementId.GetId(); }
  // An advert that comes without information can still be shown.
  void RememberLoaded(const std::string& unitId, const std::optional<AdInfo>& info);
  void Own(Subscription subscription) { _subscriptions += std::move(subscription); }

 private:
  mornetta::AdElementType _type;
  const ApplovinAdElementSettings& _settings;
  const AdElementsAnalytics& _analytics;
  std::optional<mornetta::AdElementInfo> _info;
  Subscriptions _subscriptions;
};

// Loads the next advert when one has closed or failed to display. The subclass says when a show has succeeded.
class ApplovinFullScreenElement : public ApplovinAdElement {
 public:
  bool IsReady() const final { return _units.IsReady(UnitId()); }
  void Init() override;

 protected:
  struct LogNames {
    std::string_view tag;
    std::string_view advert;
  };

  ApplovinFullScreenElement(const ApplovinElementContext& context, mornetta::AdElementType type,
                            const ApplovinAdElementSettings& settings, IFullScreenAdUnits& units, LogNames names)
      : ApplovinAdElement(context, type, settings), _units(units), _names(names) {}

  IFullScreenAdUnits& Units() const { return _units; }
  void Log(std::string_view what) const;
  // The outcome is read once a frame, so a reward that is told just after the closing still counts.
  void EndShow(bool success) { _outcome = success; }

 private:
  void InternalLoad() final { _units.Load(UnitId()); }
  void InternalShow() final;
  Task<bool> InternalShowAsync(CancellationToken token) final;
  void OnLoaded(const std::string& unitId, const std::optional<AdInfo>& info);

  IFullScreenAdUnits& _units;
  LogNames _names;
  std::optional<bool> _outcome;
};

// A show succeeds as soon as the advert is displayed.
class ApplovinInterstitial final : public ApplovinFullScreenElement {
 public:
  explicit ApplovinInterstitial(const ApplovinElementContext& context);

  void Init() override;
};

// A show succeeds as soon as the reward is granted.
class ApplovinRewarded final : public ApplovinFullScreenElement {
 public:
  explicit ApplovinRewarded(const ApplovinElementContext& context);

  void Init() override;
};

// The SDK refreshes it by itself, so it is loaded once, and again only after a failure.
class ApplovinBanner final : public ApplovinAdElement {
 public:
  explicit ApplovinBanner(const ApplovinElementContext& context);

  bool IsReady() const override { return _isBannerReady; }
  void Init() override;
  void Hide() override;

 private:
  void InternalLoad() override;
  void InternalShow() override;
  Task<bool> InternalShowAsync(CancellationToken token) override;
  void OnLoaded(const std::string& unitId, const std::optional<AdInfo>& info);

  IBannerAdUnits& _units;
  BannerPosition _position;
  bool _isBannerReady = false;
  bool _isShowed = false;
};

}  // namespace mornetta

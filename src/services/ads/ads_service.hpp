#pragma once

#include <string>

#include "engine/locale/date_time.hpp"
#include "gameplay/ports/ads.hpp"
#include "services/ads/ad_records.hpp"

namespace mornetta {

class AdsConfig;
class DevelopmentConfig;
class IAdsService;
class UserData;

class IAdsEventsProvider {
 public:
  virtual ~IAdsEventsProvider() = default;

  virtual bool IsAdsRemoved() const = 0;
};

// The game's rules for adverts: from which level, how often, and not for those who have paid. Rewarded videos are the
// player's own choice, and none of the rules holds them back.
class AdsService final : public IAds, public IAdsEventsProvider {
 public:
  static constexpr const char* StandardType = "standard";

  AdsService(const UserData& userData, IAdsService& adsService, const AdsConfig& adsConfig,
             const DevelopmentConfig& developmentConfig)
      : _userData(userData), _adsService(adsService), _adsConfig(adsConfig), _developmentConfig(developmentConfig) {}

  Task<> ShowInterstitialAsync(InterstitialPlacement placement, CancellationToken token) override;
  void ShowBanner() override;
  void HideBanner() override;
  Task<bool> ShowRewardedVideoAsync(RewardedVideoPlacement placement) override;
  void SetAdsRemoved() override;
  void Init() override;
  bool IsAdsRemoved() const override { return _isAdsRemoved; }

 private:
  bool IsInterstitialDue() const;
  AdsShowPayload PayloadAt(std::string placement) const;

  const UserData& _userData;
  IAdsService& _adsService;
  const AdsConfig& _adsConfig;
  const DevelopmentConfig& _developmentConfig;
  DateTime _lastInterstitialAttempt;
  bool _isAdsRemoved = false;
};

}  // namespace mornetta

/*
 * Applies the game's conditions to a request for an advert and forwards those that pass to the
 * underlying ads service, with a payload describing the current level. Each check reads the stored
 * removal flag afresh, so a purchase counts from the next request on.
 */
#include "services/ads/ads_service.hpp"

#include <utility>

#include "foundation/config/ads_config.hpp"
#include "foundation/config/app_configs.hpp"
#include "foundation/storage/user_data.hpp"
#include "services/ads/ads_removed.hpp"
#include "services/ads/base_ads_service.hpp"

namespace mornetta {

Task<> AdsService::ShowInterstitialAsync(InterstitialPlacement placement, CancellationToken) {
  if (!IsInterstitialDue()) co_return;
  co_await _adsService.ShowInterstitialAsync(PayloadAt(EnumName(placement)), {});
  // Set after the show has ended, so the interval runs between adverts: with 30 seconds, one that
  // ends at 12:00:00 allows the next from 12:00:30.
  _lastInterstitialAttempt = DateTime::Now();
}

// The minimum level is an index here, but a level's number for the banner.
bool AdsService::IsInterstitialDue() const {
  return !_developmentConfig.SkipInterstitialAds() && !AreAdsRemoved() &&
         _userData.LevelIndex() >= _adsConfig.InterstitialMinLevel() &&
         DateTime::Now() - _lastInterstitialAttempt >= std::chrono::seconds(_adsConfig.InterstitialInterval());
}

void AdsService::ShowBanner() {
  if (_developmentConfig.SkipBannerAds() || AreAdsRemoved()) return;
  if (_userData.LevelNumber() >= _adsConfig.BannerMinLevel()) _adsService.ShowBanner();
}

void AdsService::HideBanner() { _adsService.HideBanner(); }

Task<bool> AdsService::ShowRewardedVideoAsync(RewardedVideoPlacement placement) {
  // Reports success without a video, so the player still gets the reward when adverts are skipped
  // in development.
  if (_developmentConfig.SkipRewardedAds()) co_return true;
  co_return co_await _adsService.ShowRewardedVideoAsync(PayloadAt(EnumName(placement)), {});
}

void AdsService::SetAdsRemoved() {
  PlayerPrefsUtils::SetBool(kAdsRemovedKey, true);
  _isAdsRemoved = true;
}

// Fills the copy that IsAdsRemoved returns, which is false until then.
void AdsService::Init() { _isAdsRemoved = AreAdsRemoved(); }

AdsShowPayload AdsService::PayloadAt(std::string placement) const {
  // The level number goes out twice: level 7 gives the id "7" and the order 7.
  const int level = _userData.LevelNumber();
  return {.Placement = std::move(placement),
          .LevelId = std::to_string(level),
          .LevelType = StandardType,
          .LevelOrder = level};
}

}  // namespace mornetta

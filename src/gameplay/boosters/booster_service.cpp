/*
 * Decides whether a booster is open to the player, whether its introduction is due, and how a use
 * is paid for. A use that is free or in stock is approved by a signal; otherwise the price
 * settings lead to a purchase with coins or a rewarded video. Both of these only add to the stock,
 * without approving a use. Levels reached come from saved progress, and the flags for shown
 * introductions are kept in the user data.
 */
#include "gameplay/boosters/booster_service.hpp"

#include <algorithm>

#include "engine/core/console.hpp"
#include "engine/core/errors.hpp"
#include "engine/core/math.hpp"
#include "engine/signals/signal_bus.hpp"
#include "foundation/config/booster_config.hpp"
#include "foundation/services/currency_service.hpp"
#include "foundation/signals/booster_signals.hpp"
#include "foundation/storage/persistent_data_facade.hpp"
#include "foundation/storage/user_data.hpp"
#include "gameplay/levels/level_loader.hpp"
#include "gameplay/ports/ads.hpp"
#include "gameplay/ports/features.hpp"

namespace mornetta {
namespace {

// Each booster has its own placement; a new enumerator without a case here ends in the exception
// below.
RewardedVideoPlacement VideoPlacementOf(BoosterName name) {
  switch (name) {
    case BoosterName::show_syllables:
      return RewardedVideoPlacement::booster1;
    case BoosterName::show_random_syllable:
      return RewardedVideoPlacement::booster2;
    case BoosterName::magnifier:
      return RewardedVideoPlacement::booster3;
    case BoosterName::fireworks:
      return RewardedVideoPlacement::booster4;
  }
  throw KeyNotFoundException("BoosterService: the booster has no video placement");
}

}  // namespace

BoosterService::BoosterService(SignalBus& signalBus, UserData& userData,
                               const PersistentDataFacade& persistentDataFacade, IAds& ads,
                               IConnectionNotice& connectionNotice, const BoosterConfig& boosterConfig,
                               CurrencyService& currencyService, IShopController& shopController,
                               const LevelLoader& levelLoader)
    : _signalBus(signalBus),
      _userData(userData),
      _persistentDataFacade(persistentDataFacade),
      _ads(ads),
      _connectionNotice(connectionNotice),
      _boosterConfig(boosterConfig),
      _currencyService(currencyService),
      _shopController(shopController),
      _levelLoader(levelLoader) {}

bool BoosterService::CheckBoosterAvailability(BoosterName name) const {
  // The single booster and the set of three exclude each other.
  if (_boosterConfig.EnableMultipleBoostersSystem() == (name == BoosterName::show_syllables)) return false;
  // A negative open level means that the booster never opens.
  const int openLevel = _boosterConfig.GetBoosterOpenLevel(name);
  return openLevel >= 0 && IsSwitchedOn(name) && GetMaxCurrentLevelNumber() >= openLevel;
}

bool BoosterService::IsIntroductionDue(BoosterName name) const {
  // Due only on the very level that opens the booster, and not in a replay. A player already past
  // that level is handled by SkipPassedIntroductions.
  return !_levelLoader.IsReplay() && !IsIntroductionShown(name) && CheckBoosterAvailability(name) &&
         GetMaxCurrentLevelNumber() == _boosterConfig.GetBoosterOpenLevel(name);
}

void BoosterService::SkipPassedIntroductions() {
  for (const BoosterName name : {BoosterName::magnifier, BoosterName::fireworks}) {
    // With an open level of 10, a player at 10 still gets the introduction, while one at 11 has it
    // marked as shown.
    const bool passed = GetMaxCurrentLevelNumber() > _boosterConfig.GetBoosterOpenLevel(name);
    // A booster that is switched off or excluded stays unmarked, even when its level has passed.
    if (!passed || IsIntroductionShown(name) || !CheckBoosterAvailability(name)) continue;
    if (name == BoosterName::fireworks) _userData.SetFireworksBoosterTutorialShown();
    if (name == BoosterName::magnifier) _userData.SetMagnifierBoosterTutorialShown();
  }
}

// The others have none, so there is none to show.
bool BoosterService::IsIntroductionShown(BoosterName name) const {
  if (name == BoosterName::magnifier) return _userData.IsMagnifierBoosterTutorialShown();
  if (name == BoosterName::fireworks) return _userData.IsFireworksBoosterTutorialShown();
  return true;
}

void BoosterService::TryUseBooster(BoosterName name, bool freeBooster) {
  _userData.UpdateBoostersVisibilityChanges();
  // A use that costs nothing needs no stock: a guided step must not end at a price tag.
  if (freeBooster || _userData.GetBoosterCount(name) > 0) {
    // No stock is taken here; the signal tells its receivers whether the use was free.
    _signalBus.Fire(BoosterApplicationApproved{name, freeBooster});
    return;
  }
  const BoosterPriceSettings price = _boosterConfig.GetBoosterPriceSetting(name);
  if (price.AchieveBoosterType == AchieveBoosterType::Coins) {
    TryBuyBooster(name, price.Price);
  } else if (price.AchieveBoosterType == AchieveBoosterType::Ads) {
    // Not awaited, so this call returns while the video may still be showing.
    TryShowAds(name).Forget();
  } else {
    Console::LogError("BoosterService: AchieveBoosterType object has no handler");
  }
}

bool BoosterService::IsSwitchedOn(BoosterName name) const {
  // Only these two have a switch of their own.
  if (name == BoosterName::fireworks) return _boosterConfig.EnableFireworksBooster();
  if (name == BoosterName::magnifier) return _boosterConfig.EnableMagnifierBooster();
  return true;
}

int BoosterService::GetMaxCurrentLevelNumber() const {
  const auto index = [this](LevelType type) { return _persistentDataFacade.GetCurrentLevelIndex(type); };
  // The furthest of the three kinds of level counts: indexes of 4 standard, 7 daily and 2 event
  // give max(5, 7, 3) = 7. The saturating sum keeps a huge index from overflowing.
  return std::max({SaturatingAdd(index(LevelType::Standard), 1), index(LevelType::DailyChallenge),
                   SaturatingAdd(index(LevelType::PeriodicEvent), 1)});
}

void BoosterService::TryBuyBooster(BoosterName name, int price) {
  // The booster is granted through the callback of the payment; when the coins cannot be taken,
  // the shop opens instead.
  if (!_currencyService.TryRemoveCurrency({CurrencyType::Coins, price}, [&] { Grant(name); })) {
    _shopController.Open(AnalyticsLiteral::OpenShopPlacement::hint_buy);
  }
}

Task<> BoosterService::TryShowAds(BoosterName name) {
  // Without a connection no video is requested and nothing is granted.
  if (!_connectionNotice.RequireConnection()) co_return;
  // The reward depends on the result of the video, so a false result leaves the stock as it was.
  if (co_await _ads.ShowRewardedVideoAsync(VideoPlacementOf(name))) Grant(name);
}

void BoosterService::Grant(BoosterName name) {
  // The amount comes from the config, so one payment or video may add several.
  _userData.GrantBoosters(name, _boosterConfig.GetBoosterRewardCount(name));
}

}  // namespace mornetta

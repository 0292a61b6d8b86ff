#pragma once

#include <functional>

#include "gameplay/ports/analytics_params.hpp"  // IWYU pragma: export

// One operation for each event that the game reports. An event reads the player's saved records as they stand when it
// is sent, so it matters whether it comes before or after a change to them.

namespace mornetta {

class IGamePlayAnalytics {
 public:
  virtual ~IGamePlayAnalytics() = default;

  virtual void SendStartLevel(const StartLevelParams& params) = 0;
  virtual void SendGameContinue(const ContinueLevelParams& params) = 0;
  virtual void SendLevelFinish(const FinishLevelParams& params) = 0;
  // The same event, read from the records now and sent when the result is called: a win changes them before it is
  // reported.
  virtual std::function<void()> HoldLevelFinish(const FinishLevelParams& params) = 0;
  virtual void SendBoosterUsed(const BoosterUsedParams& params) = 0;
  virtual void SendSecondChanceAction(const SecondChanceParams& params) = 0;
  virtual void SendTutorialStep(const TutorialStepParams& params) = 0;
  virtual void SendPopupShow(const NoEnergyPopupShowParams& params) = 0;
  virtual void SendPopupClick(const NoEnergyPopupActionParams& params) = 0;
  virtual void SendSkipRareLevel() = 0;
  virtual void SendRewardCollectedEvent(const RewardCollectedParams& params) = 0;
  virtual void SendRareCategoryShown(const RareCategoryShowParams& params) = 0;
};

class IPlayerAnalytics {
 public:
  virtual ~IPlayerAnalytics() = default;

  virtual void g_zero_day_playtime() = 0;
  virtual void g_finish_concrete_level_zero_day(const FinishLevelZeroDayParams& params) = 0;
  virtual void SendAppLogin(const AppLoginParams& params) = 0;
  virtual void SendRateUsShown(const RateUsShownParams& params) = 0;
  virtual void SendRateUsViewed(const RateUsViewedParams& params) = 0;
};

class IPurchaseAnalytics {
 public:
  virtual ~IPurchaseAnalytics() = default;

  virtual void SendNoAdsClick(const NoAdsClickParams& params) = 0;
  virtual void SendNoAdsPopupShown(const NoAdsPopupShowParams& params) = 0;
  virtual void SendRestorePurchase() = 0;
  virtual void SendRestorePurchasePopup(const RestorePurchasePopupParams& params) = 0;
  virtual void SendShopOpenEvent(const OpenShopParams& params) = 0;
  virtual void SendShopPurchaseEvent(const ShopPurchaseParams& params) = 0;
  virtual void SendShopClosedEvent() = 0;
  virtual void SendTryPurchaseEvent(const TryPurchaseParams& params) = 0;
  virtual void SendFailPurchaseEvent(const FailPurchaseParams& params) = 0;
  virtual void SendOfferShowEvent(const OfferShowParams& params) = 0;
  virtual void SendOfferClickEvent(const OfferClickParams& params) = 0;
  virtual void SendAfPurchase(const AfPurchaseParams& params) = 0;
};

// The milestones of a new player's first week.
class IUAService {
 public:
  virtual ~IUAService() = default;

  // Once a launch, when start-up has finished.
  virtual void Initialize() = 0;
  // After every win, with the main level index as the win left it.
  virtual void SendUaFinishLevelAnalyticEvent(int levelIndex) = 0;
};

}  // namespace mornetta

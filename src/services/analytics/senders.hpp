/*
 * Declares three senders, for play, for the player and for purchases. Each implements a port that
 * the gameplay code can call and inherits SendEvent and the shared getters from Analytics. None
 * adds data members or a constructor of its own, so whatever state they use lives in that base
 * class. The constants tie a method to the event name that it sends.
 */
#pragma once

#include "gameplay/ports/analytics.hpp"
#include "services/analytics/analytics.hpp"

// The catalogue of the game's events. Reports rely on every name in it as it is, misspellings included.

namespace mornetta {

// Reports what happens in and around a level. Callers see it through IGamePlayAnalytics and so
// need not know the event names.
class GamePlayAnalytics final : public Analytics, public IGamePlayAnalytics {
 public:
  static constexpr const char* StartLevelKey = "g_start_level";
  static constexpr const char* ContinueGameKey = "g_game_continue";
  // Sent by the function that HoldLevelFinish returns, and so by SendLevelFinish too.
  static constexpr const char* GameFinishKey = "g_finish_level";
  static constexpr const char* BoosterUsedKey = "booster_used";
  static constexpr const char* SecondChanceActionKey = "g_second_chance_action";
  static constexpr const char* TutorialStepKey = "g_tutorial_step";
  static constexpr const char* PopupShownKey = "g_popup_show";
  static constexpr const char* PopupClickKey = "g_popup_click";
  // Has no g_ prefix, like booster_used, so a filter on that prefix does not find all the events
  // of this class.
  static constexpr const char* SkipRareLevelKey = "skip_rare_level";
  static constexpr const char* RewardCollectedKey = "g_item_collected";
  static constexpr const char* RareCategoryShownKey = "g_rareCategory_show";

  using Analytics::Analytics;

  void SendStartLevel(const StartLevelParams& params) override;
  void SendGameContinue(const ContinueLevelParams& params) override;
  void SendLevelFinish(const FinishLevelParams& params) override;
  // The returned function refers to this object, which must outlive it.
  std::function<void()> HoldLevelFinish(const FinishLevelParams& params) override;
  void SendBoosterUsed(const BoosterUsedParams& params) override;
  void SendSecondChanceAction(const SecondChanceParams& params) override;
  void SendTutorialStep(const TutorialStepParams& params) override;
  void SendPopupShow(const NoEnergyPopupShowParams& params) override;
  void SendPopupClick(const NoEnergyPopupActionParams& params) override;
  void SendSkipRareLevel() override;
  void SendRewardCollectedEvent(const RewardCollectedParams& params) override;
  void SendRareCategoryShown(const RareCategoryShowParams& params) override;
};

// Reports logins, answers to the rating prompt and milestones. The two milestone methods have no
// constant here, because their names are written or built in the method bodies.
class PlayerAnalytics final : public Analytics, public IPlayerAnalytics {
 public:
  static constexpr const char* AppLoginKey = "app_login";
  static constexpr const char* RateUsShownKey = "g_rateus_shown";
  static constexpr const char* RateUsViewedKey = "g_rateus_viewed";

  using Analytics::Analytics;

  // Sends whenever it is called: the caller, such as UAService, is the one that measures the hour.
  void g_zero_day_playtime() override;
  // Does not check the level or the day; UAService picks the pairs that are worth a call.
  void g_finish_concrete_level_zero_day(const FinishLevelZeroDayParams& params) override;
  void SendAppLogin(const AppLoginParams& params) override;
  void SendRateUsShown(const RateUsShownParams& params) override;
  void SendRateUsViewed(const RateUsViewedParams& params) override;

 private:
  // The part that the shown and viewed events have in common. It returns a fresh map, which the
  // caller may extend.
  ParameterMap RateUsParameters(LevelType levelType, int levelIndex) const;
};

// Reports the way to a purchase, from the opened shop or offer through the attempt to its success
// or failure.
class PurchaseAnalytics final : public Analytics, public IPurchaseAnalytics {
 public:
  static constexpr const char* NoAdsClickKey = "no_ads_click";
  static constexpr const char* NoAdsPopupShownKey = "no_ads_popup_show";
  static constexpr const char* RestorePurchaseKey = "restore_purchase";
  static constexpr const char* RestorePurchasePopupKey = "restore_purchase_popup";
  static constexpr const char* IapStoreOpenKey = "iap_store_open";
  // Goes with SendShopPurchaseEvent, while AFPurchaseKey goes with SendAfPurchase. They are
  // separate events with different parameters, and neither method sends the other's.
  static constexpr const char* ShopPurchaseKey = "iap_buy_complete";
  static constexpr const char* IapStoreClosedKey = "iap_store_close";
  static constexpr const char* IapTryBuyKey = "iap_buy_try";
  static constexpr const char* IapBuyFailKey = "iap_buy_fail";
  static constexpr const char* IapOfferShowKey = "iap_offer_show";
  static constexpr const char* IapOfferClickKey = "iap_offer_click";
  static constexpr const char* AFPurchaseKey = "af_purchase";

  using Analytics::Analytics;

  void SendNoAdsClick(const NoAdsClickParams& params) override;
  void SendNoAdsPopupShown(const NoAdsPopupShowParams& params) override;
  void SendRestorePurchase() override;
  void SendRestorePurchasePopup(const RestorePurchasePopupParams& params) override;
  void SendShopOpenEvent(const OpenShopParams& params) override;
  void SendShopPurchaseEvent(const ShopPurchaseParams& params) override;
  void SendShopClosedEvent() override;
  // TryPurchaseParams is also the product part of the fail, offer show and offer click params, so
  // a field added to it is available to all four events.
  void SendTryPurchaseEvent(const TryPurchaseParams& params) override;
  void SendFailPurchaseEvent(const FailPurchaseParams& params) override;
  void SendOfferShowEvent(const OfferShowParams& params) override;
  void SendOfferClickEvent(const OfferClickParams& params) override;
  // Unlike SendShopPurchaseEvent, it passes no AnalyticsType and sends the revenue as text.
  void SendAfPurchase(const AfPurchaseParams& params) override;
};

}  // namespace mornetta

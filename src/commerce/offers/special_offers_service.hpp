/*
 * Declares the service that other features use to push offers and to ask which pack is active. It
 * holds references to services owned elsewhere, which must outlive it, and owns the queue, the
 * purchase subscription and the flags of the current run. Those flags are not saved, so a new run
 * starts with all pushes open again.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "commerce/offers/offer_queue.hpp"
#include "engine/log/logger.hpp"
#include "gameplay/ports/features.hpp"

namespace mornetta {

class IGamePlayAnalytics;
class IIAPService;
class InAppSegmentationConfig;
class InputHandler;
class IUiService;
class NetworkConnectionService;
class RestoreController;
class ShopConfig;
class ShopService;
struct PurchaseEvent;
struct RewardProcessors;

// Decides when offers are pushed outside the shop: the queue's current pack and the best deals at the start, the
// beginner pack after the magnifier's introduction, and the removal of adverts during play; each once a run.
class SpecialOffersService final : public ISpecialOffersService {
 public:
  SpecialOffersService(UserData& userData, const ShopConfig& shopConfig, const SpecialOffersConfig& config,
                       IIAPService& iapService, IUiService& uiService, IGamePlayAnalytics& gamePlayAnalytics,
                       ShopService& shopService, const IDateTimeProvider& dateTimeProvider,
                       const RewardProcessors& rewardProcessors, RestoreController& restoreController,
                       const NetworkConnectionService& networkConnectionService, InputHandler& inputHandler,
                       const InAppSegmentationConfig& segmentationConfig);

  // Loads the queue's saved state. Purchases can be handled before this, as their handler loads
  // the queue itself.
  void Initialize() override { _queue.Load(); }
  Task<bool> TryShowSpecialOffers() override;
  Task<bool> TryShowBeginnerOffer() override;
  Task<bool> TryShowInGameSpecialOffer() override;
  bool IsStartSpecialOfferFlowCompleted() const override { return _isStartSpecialOfferFlowCompleted; }
  // Null when offers are disabled or the queue has no active pack. The pack belongs to the config,
  // so callers must not delete it.
  const SpecialOfferPackConfig* GetActiveNonShopSpecialOfferPackConfig() const override;
  // Returns without waiting for the dialog: nobody learns from here whether one was shown.
  void ShowCurrentSpecialOfferPopup() override { ShowActivePack().Forget(); }

  // The free part of a one-plus-one pack whose paid part has been bought.
  void GetFreeChooseOnePackReward(std::string_view productId);
  bool IsProductActive(std::string_view productId) const;
  // Null when no pack in the queue's list sells the product; best deals and the packs without
  // adverts are not searched.
  const SpecialOfferPackConfig* GetSpecialOfferByProductId(std::string_view productId) const {
    return _config.FindPack(productId);
  }

 private:
  Task<bool> RunStartFlow();
  Task<> ShowActivePack();
  Task<bool> TryInitializeShopPrices();
  bool TryFillPrices();
  Task<bool> TryShowNonShopOffer(bool fromOfferButton, AnalyticsLiteral::SpecialOfferPlacement placement);
  Task<bool> TryShowBestDealsOffers();
  std::vector<ProductPackInfo> GetActiveBestDealsProducts() const;
  bool TryGrantFreePart(const SpecialOfferPackConfig* pack);
  void HandleProcessPurchase(const PurchaseEvent& event);

  UserData& _userData;
  const ShopConfig& _shopConfig;
  const SpecialOffersConfig& _config;
  IIAPService& _iapService;
  IUiService& _uiService;
  IGamePlayAnalytics& _gamePlayAnalytics;
  ShopService& _shopService;
  const RewardProcessors& _rewardProcessors;
  RestoreController& _restoreController;
  const NetworkConnectionService& _networkConnectionService;
  InputHandler& _inputHandler;
  const InAppSegmentationConfig& _segmentationConfig;
  Logger _logger;
  // Must stay declared before `_purchases`: members are built in this order and destroyed in
  // reverse, and the purchase handler works on the queue.
  OfferQueue _queue;
  Subscription _purchases;

  // Starts out as a finished task, so that the first call finds no flow running. Later it holds
  // the latest flow, which keeps a second one from starting beside it.
  Task<bool> _startFlow = TaskFromResult(false);
  // Shared by the start push and the beginner offer: once either has shown a pack, the other shows
  // none in this run.
  bool _isStartSpecialOfferShown = false;
  // Means that the start flow need not be waited for, not that anything was shown: failed prices
  // set it too.
  bool _isStartSpecialOfferFlowCompleted = false;
  bool _isInGameSpecialOfferShown = false;
};

}  // namespace mornetta

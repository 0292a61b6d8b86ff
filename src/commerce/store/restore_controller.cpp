/*
 * Listens to the store's deliveries during a restore and grants them through `ShopService`. `Run`
 * chooses one handler by restore type and subscribes it before entering the base run; `Stop` drops
 * the subscription first, so no delivery reaches a controller that is stopping.
 */
#include "commerce/store/restore_controller.hpp"

#include "commerce/shop/shop_config.hpp"
#include "commerce/shop/shop_service.hpp"
#include "commerce/store/iap_service.hpp"

namespace mornetta {

Task<> RestoreController::Run(RestoreRequest request) {
  const auto handler = [&request] {
    switch (request.RestoreType) {
      case RestoreType::All:
        return &RestoreController::RestoreItem;
      case RestoreType::NoAds:
        return &RestoreController::RestoreNoAds;
    }
    // Thrown before `_deliveries` is touched, so a restore already running keeps its handler.
    throw KeyNotFoundException("RestoreController: unknown restore type.");
  }();
  _deliveries = _iapService.OnProcessPurchaseEvent.Subscribe(this, handler);
  return Run();
}

Task<> RestoreController::Stop() {
  _deliveries.Reset();
  return BaseController::Stop();
}

void RestoreController::StopIfRunning() {
  if (CurrentState == ControllerState::Run) Stop().Forget();
}

void RestoreController::RestoreItem(const PurchaseEvent& event) {
  using namespace AnalyticsLiteral;
  const auto item = _shopConfig.FindItem(event.ProductId);
  // Skips products that the shop does not know, and purchases already granted, which would
  // otherwise be given twice.
  if (!item || event.IsGranted) return;
  _shopService.ProcessShopItemData(*item, {.IsFree = true,
                                           .PlacementType = PurchasePlacementType::product,
                                           .Placement = SpecialOfferPlacement::restore_purchase,
                                           .RewardPlacement = PurchaseRewardPlacement::store_free});
}

// An unfinished purchase stays so, and the next start grants the rest of it.
void RestoreController::RestoreNoAds(const PurchaseEvent& event) {
  // Once the removal of adverts is owned, further deliveries change nothing here.
  if (_shopService.ShopData().HasUniqReward(NoAdsReward::kRewardType)) return;
  const auto item = _shopConfig.FindItem(event.ProductId);
  if (item && item->RemovesAds()) _shopService.GrantNoAds(item->ProductId);
}

}  // namespace mornetta

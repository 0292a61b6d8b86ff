/*
 * Declares the controller whose `Run` lasts as long as a shop visit and whose `Stop` ends one. The
 * services are held by reference and must outlive it.
 */
#pragma once

#include "engine/container/injection.hpp"
#include "foundation/util/base_controller.hpp"
#include "gameplay/ports/features.hpp"

namespace mornetta {

class AppCore;
class IIAPService;
class IPurchaseAnalytics;
class IUiService;
class RestoreController;
class ShopConfig;
class ShopScreen;
class ShopService;
struct ShopItemData;

// Runs one visit of the shop at a time. Every way into the shop leads through it.
class StaticShopController final : public BaseController<StaticShopControllerRequest>, public IShopController {
 public:
  StaticShopController(IIAPService& iapService, RestoreController& restoreController,
                       IConnectionNotice& connectionNotice, IUiService& uiService, IPurchaseAnalytics& analytics,
                       Lazy<AppCore> appCore, const ShopConfig& shopConfig, ShopService& shopService);

  // More than a question: it may start the store again and show the notice, and on success it
  // fills in the prices.
  bool RequireStore() override;
  using BaseController::Run;
  // A request during a visit is ignored.
  Task<> Run(StaticShopControllerRequest request) override;
  Task<> Stop() override;

 private:
  void InitializeViewItem();
  void EnableActiveItems();
  // Takes the item by value, as the purchase can outlast the event that brought it.
  Task<> TryGetReward(ShopItemData item);
  void TryCloseShopOnScreenOpen(TypeId screenType);
  void OnCloseButton();
  Task<> ShowScreenLeftOnceDialogsClose();
  // Needs a visit in progress, since it uses the screen without a null check.
  void CloseShop();

  IIAPService& _iapService;
  RestoreController& _restoreController;
  IConnectionNotice& _connectionNotice;
  IUiService& _uiService;
  IPurchaseAnalytics& _analytics;
  Lazy<AppCore> _appCore;
  const ShopConfig& _shopConfig;
  ShopService& _shopService;

  // The visit.
  Ref<ShopScreen> _shopScreen;
  // Cleared at the start of `Stop`.
  Subscriptions _disposables;
};

}  // namespace mornetta

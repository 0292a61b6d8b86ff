/*
 * Runs a visit to the shop from the check of the store to the teardown of the screen. `Run` shows
 * the screen, fills its item views and waits until it is closed, and `Stop` then drops the
 * subscriptions and disposes of it. Meanwhile a buy press leads to a purchase and a refresh of the
 * views, while the close button, the main menu or the daily challenges screen closes the shop.
 * `_shopScreen` is null once a visit has been torn down, which a purchase that ends late relies
 * on.
 */
#include "commerce/shop/shop_controller.hpp"

#include <algorithm>
#include <utility>

#include "commerce/shop/shop_config.hpp"
#include "commerce/shop/shop_item_views.hpp"
#include "commerce/shop/shop_screen.hpp"
#include "commerce/shop/shop_service.hpp"
#include "commerce/store/iap_service.hpp"
#include "commerce/store/restore_controller.hpp"
#include "engine/ports/device.hpp"
#include "engine/ui/controls.hpp"
#include "foundation/ui/ui_service.hpp"
#include "gameplay/ports/analytics.hpp"
#include "gameplay/scene/app_core.hpp"

namespace mornetta {

class DailyChallengesScreen;
class DailyChallengesState;
class MainMenu;

namespace {

// The shop's tab hides the screen that the player came from, so that one has to be brought back.
void ShowScreenLeft(const IUiService& uiService, AppCore& appCore) {
  // Any screen still shown, or a game in progress, means that the player has something to return
  // to.
  if (!uiService.ShownScreens().Entries().empty() || appCore.IsIn<GameplayState>()) return;
  appCore.IsIn<DailyChallengesState>() ? appCore.GoToDailyChallenges() : appCore.GoToMainMenu();
}

}  // namespace

StaticShopController::StaticShopController(IIAPService& iapService, RestoreController& restoreController,
                                           IConnectionNotice& connectionNotice, IUiService& uiService,
                                           IPurchaseAnalytics& analytics, Lazy<AppCore> appCore,
                                           const ShopConfig& shopConfig, ShopService& shopService)
    : _iapService(iapService),
      _restoreController(restoreController),
      _connectionNotice(connectionNotice),
      _uiService(uiService),
      _analytics(analytics),
      _appCore(appCore),
      _shopConfig(shopConfig),
      _shopService(shopService) {}

bool StaticShopController::RequireStore() {
  if (!_connectionNotice.RequireConnection()) return false;
  if (!_iapService.IsInitialized()) {
    // Not waited for, so this attempt fails even if the store comes up a moment later, and the
    // player has to try again.
    _iapService.ReInitialize();
    _connectionNotice.Show();
    return false;
  }
  // The list is a temporary, but its items point to the config's own price objects, so prices
  // written through it last.
  _shopService.InitializeShopPrices(_shopConfig.ShopItems());
  return true;
}

Task<> StaticShopController::Run(StaticShopControllerRequest request) {
  if (_uiService.IsScreenShown<ShopScreen>()) co_return;
  // The last visit's screen may still be fading out.
  if (_shopScreen) _shopScreen->HideImmediately();

  CurrentState = ControllerState::Run;
  // The network may have gone while that screen faded. It comes back first, to be under the notice.
  if (!Device().IsInternetReachable() || !_iapService.IsInitialized()) ShowScreenLeftOnceDialogsClose().Forget();
  if (!RequireStore()) {
    // Left at `Run`, the state would make a later `Stop` tear down a screen that this visit never
    // opened.
    CurrentState = ControllerState::Complete;
    co_return;
  }
  _analytics.SendShopOpenEvent({request.Placement});
  _restoreController.StopIfRunning();

  _shopScreen = _uiService.ShowScreen<ShopScreen>();
  _disposables += _shopScreen->CloseButton().Clicked.Subscribe(this, &StaticShopController::OnCloseButton);
  InitializeViewItem();
  _shopScreen->Initialize({.InInGameState = _appCore->IsIn<GameplayState>()});
  _disposables += _uiService.ShownScreens().Added.Subscribe(
      [this](TypeId type, const Ref<UiScreen>&) { TryCloseShopOnScreenOpen(type); });

  co_await _shopScreen->WaitUntilClosed();
  co_await Stop();
}

Task<> StaticShopController::Stop() {
  // Subscriptions go first, so nothing that the teardown raises comes back to this controller
  // through them.
  _disposables.Clear();
  // Reading and replacing the state in one step lets the teardown happen once: when `Stop` is
  // called from outside, the call at the end of `Run` finds `Stop` here and skips it.
  if (std::exchange(CurrentState, ControllerState::Stop) == ControllerState::Run) {
    const auto screen = std::exchange(_shopScreen, nullptr);
    // Hiding a view also stops its timer, whose callback would otherwise still refer to this
    // screen.
    for (const auto& view : screen->Items()) view->Hide();
    screen->Dispose();
    screen->HideImmediately();
  }
  return CompletedTask();
}

void StaticShopController::InitializeViewItem() {
  // Subscribed once per visit and kept apart from `EnableActiveItems`, which runs again after
  // purchases: a second subscription would make one press buy twice.
  for (const auto& view : _shopScreen->Items()) {
    _disposables += view->OnBuyPressEvent.Subscribe(this, &StaticShopController::TryGetReward);
  }
  EnableActiveItems();
}

void StaticShopController::EnableActiveItems() {
  const auto& views = _shopScreen->Items();
  for (const auto& item : _shopConfig.ShopItems()) {
    const auto found = std::ranges::find(views, item.ProductId, &ShopItemView::Id);
    // The catalogue also holds products that this screen has no view for. They are neither shown
    // nor activated here.
    if (found == views.end()) continue;
    const auto& view = *found;
    if (!_shopService.IsItemActive(item)) {
      view->Hide();
      continue;
    }
    // Activation comes before `Show`, which reads the timer's start from the shop data. The other
    // way round, a timer begun by this activation would be read as one that never ran.
    _shopService.ActivateItem(item);
    // The callback holds the view and the screen themselves, so it does not depend on
    // `_shopScreen`, which `Stop` sets to null.
    view->Show(item, _shopService.ShopData(), [view, screen = _shopScreen] {
      view->Hide();
      screen->ReinitializeView();
    });
  }
}

Task<> StaticShopController::TryGetReward(ShopItemData item) {
  using namespace AnalyticsLiteral;
  const bool isFree = item.IsPaidByVideo();
  const bool isGranted = co_await _shopService.TryPurchase(
      item, {isFree, PurchasePlacementType::product, SpecialOfferPlacement::store,
             isFree ? PurchaseRewardPlacement::ad_reward : PurchaseRewardPlacement::purchase});
  // The visit may have ended during the payment. The purchase stands, and there are just no views
  // left to refresh.
  if (!isGranted || !_shopScreen) co_return;
  EnableActiveItems();
  _shopScreen->ReinitializeView();
}

void StaticShopController::TryCloseShopOnScreenOpen(TypeId screenType) {
  if (screenType == TypeId::Of<MainMenu>() || screenType == TypeId::Of<DailyChallengesScreen>()) CloseShop();
}

// Unlike the closing by a newly opened screen, this one may leave nothing on display, so the
// screen that the player left is brought back.
void StaticShopController::OnCloseButton() {
  CloseShop();
  ShowScreenLeftOnceDialogsClose().Forget();
}

// A dialog may be left where the tab hid the menu, under the shop or alone, as that of a purchase which failed
// meanwhile, and it would leave nothing behind when it closes.
Task<> StaticShopController::ShowScreenLeftOnceDialogsClose() {
  const auto onlyDialogs = [this] {
    const auto& shown = _uiService.ShownScreens().Entries();
    // `all_of` is true for an empty list, hence the check before it; the loop below also takes the
    // last entry.
    return !shown.empty() && std::ranges::all_of(shown, [](const auto& entry) {
      return dynamic_cast<const UiDialog*>(entry.second.Get()) != nullptr;
    });
  };
  while (onlyDialogs()) {
    // A reference of its own, as the dialog's entry may leave the list during the wait. The list
    // is then looked at again, since another dialog may be open.
    const Ref<UiScreen> dialog = _uiService.ShownScreens().Entries().back().second;
    co_await dialog->WaitUntilClosed();
  }
  ShowScreenLeft(_uiService, *_appCore);
}

void StaticShopController::CloseShop() {
  // Not by its class: the state that a tab has just left may have begun to fade it out.
  _shopScreen->HideImmediately();
  _analytics.SendShopClosedEvent();
}

}  // namespace mornetta

/*
 * Runs two buttons: one sells the removal of adverts, the other restores earlier purchases. The
 * first buys through `IIAPService`, grants inside a `PurchaseGrant` and reports the outcome to
 * analytics. The second starts the `RestoreController`, asks the store to restore, and holds input
 * while two coroutines, a timer and the store's answer, race to release it.
 */
#include "commerce/store/store_buttons.hpp"

#include <fmt/format.h>

#include "commerce/shop/shop_service.hpp"
#include "commerce/store/iap_service.hpp"
#include "commerce/store/package_names.hpp"
#include "commerce/store/restore_controller.hpp"
#include "engine/core/console.hpp"
#include "engine/tasks/frame_loop.hpp"
#include "engine/tween/shortcuts.hpp"
#include "foundation/storage/prefs_data.hpp"
#include "gameplay/ports/analytics.hpp"
#include "gameplay/ports/features.hpp"
#include "services/ads/ads_removed.hpp"

namespace mornetta {
namespace {

constexpr auto kPlacement = AnalyticsLiteral::NoAdsClickPlacement::main;
constexpr Seconds kArrowTurn = 1s;

}  // namespace

void NoAdsButton::SetDependencies(IIAPService& iapService, ShopService& shopService, IPurchaseAnalytics& analytics,
                                  InputHandler& inputHandler, IConnectionNotice& connectionNotice) {
  _iapService = iapService;
  _shopService = shopService;
  _analytics = analytics;
  _inputHandler = inputHandler;
  _connectionNotice = connectionNotice;
}

void NoAdsButton::Start() {
  // The shop and the offers open over this button, and sell the same thing.
  Own(_iapService->OnPurchaseGrantedEvent.Subscribe(this, &NoAdsButton::UpdateButtonVisibility));
  UpdateButtonVisibility();
}

void NoAdsButton::UpdateButtonVisibility() {
  // Also runs after waits and from an event, when the button may already be gone.
  if (!IsDestroyed()) GetNode().SetActive(!AreAdsRemoved());
}

Task<> NoAdsButton::OnButtonClick() {
  // Leaves before analytics, so a press during another purchase is not counted as a click.
  if (_iapService->IsPurchasePending()) co_return;
  _analytics->SendNoAdsClick({kPlacement});
  if (!_iapService->IsInitialized()) {
    _iapService->ReInitialize();
    // Input is held until the end of this block, that is for the one second of waiting. If the
    // store is still not up by then, `TryBuyProduct` returns false and the press ends as a
    // failure.
    const auto suspended = _inputHandler->InputSuspended();
    co_await Delay(IIAPService::InitIAPDelaySeconds);
  }
  if (co_await _iapService->TryBuyProduct(std::string(PackageNames::NoAds))) {
    co_await OnPurchaseComplete(_iapService->GetProductById(PackageNames::NoAds).value());
  } else {
    OnPurchaseFailed();
  }
}

Task<> NoAdsButton::OnPurchaseComplete(StoreProduct product) {
  const auto price = static_cast<float>(product.LocalizedPrice);
  // Opened before anything is granted, so that the removal of adverts and the revenue below fall
  // into its unit and are saved or taken back together.
  PurchaseGrant grant(*_iapService, PackageNames::NoAds);
  _shopService->GrantNoAds(std::string(PackageNames::NoAds));
  PrefsFloat revenue("daily_iap_revenue", 0);
  // Adds to the stored sum: 10 with a price of 5 becomes 15. The number is the local price, with
  // no conversion of currency.
  revenue.Set(revenue.Value() + price);
  if (!grant.Commit()) {
    // The grant was taken back, so the button shows again and no purchase is reported to
    // analytics.
    OnPurchaseFailed();
    co_return;
  }
  _analytics->SendAfPurchase({product.IsoCurrencyCode, product.Id, product.LocalizedPrice, 1});

  co_await NextFrame();
  UpdateButtonVisibility();
  _inputHandler->EnableInput();
  _analytics->SendNoAdsPopupShown({kPlacement, true});
  Console::Write(LogLevel::Debug, fmt::format("LocalizedPrice: {0}", price));
}

void NoAdsButton::OnPurchaseFailed() {
  UpdateButtonVisibility();
  _inputHandler->EnableInput();
  _connectionNotice->RequireConnection();
  _analytics->SendNoAdsPopupShown({kPlacement, false});
}

void RestorePurchasesButton::SetDependencies(IPurchaseAnalytics& analytics, InputHandler& inputHandler,
                                             RestoreController& restoreController, IIAPService& iapService) {
  _analytics = analytics;
  _inputHandler = inputHandler;
  _restoreController = restoreController;
  _iapService = iapService;
}

Task<> RestorePurchasesButton::OnRestore() {
  if (_isHandlingPress) co_return;
  // Subscribed before the store is asked below, so that deliveries made during the restore find a
  // listener. The controller is not stopped when the answer comes, but when this button is
  // destroyed.
  _restoreController->Run({RestoreType::NoAds}).Forget();
  _sequence.Kill();
  _sequence = TweenRotation(*_arrowImage, 180, kArrowTurn).SetEase(Ease::Linear).SetLoops(-1);
  UnlockAfterDelay().Forget();
  _analytics->SendRestorePurchase();

  const auto result = co_await _iapService->RestoreTransactions();
  // The store may answer after the button is gone, when its image and input hold must not be
  // touched.
  if (!IsDestroyed()) co_await OnTransactionRestored(result.Succeeded, result.Message);
}

// Gives the player the screen back even if the store never answers.
Task<> RestorePurchasesButton::UnlockAfterDelay() {
  _isHandlingPress = true;
  _inputSuspension.emplace(_inputHandler->InputSuspended());
  // Both waits carry the destroy token, which ties them to the button's life.
  co_await Delay(DisableInputDuration, DestroyToken());
  TurnArrowBack();
  co_await Delay(EnableInputDelay, DestroyToken());
  _isHandlingPress = false;
  _inputSuspension.reset();
}

Task<> RestorePurchasesButton::OnTransactionRestored(bool result, std::string message) {
  using AnalyticsLiteral::RestorePurchasePopupStatus;
  Console::Log(fmt::format("On transaction restored result {0} with message {1}", result ? "True" : "False", message));
  TurnArrowBack();
  co_await Delay(EnableInputDelay, DestroyToken());
  // The timer may have released input already; resetting an empty optional does nothing.
  _inputSuspension.reset();
  _analytics->SendRestorePurchasePopup(
      {result ? RestorePurchasePopupStatus::success : RestorePurchasePopupStatus::error});
}

void RestorePurchasesButton::TurnArrowBack() {
  // The endless turn has to be killed first, or two tweens would drive the same rotation.
  _sequence.Kill();
  _sequence = TweenRotation(*_arrowImage, 0, kArrowTurn).SetEase(Ease::Linear);
}

void RestorePurchasesButton::OnDestroy() {
  _sequence.Kill();
  // A button destroyed in mid-restore must not leave input suspended. The controller is tested
  // because the button may be destroyed before its dependencies are set.
  _inputSuspension.reset();
  if (_restoreController) _restoreController->StopIfRunning();
}

}  // namespace mornetta

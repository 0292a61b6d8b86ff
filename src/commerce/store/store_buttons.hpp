/*
 * Declares two button components and the functions that build a widget around each. The components
 * take their services through `SetDependencies` instead of a constructor, because the widget
 * functions add them to a node without arguments. A press enters at `OnButtonClick` or
 * `OnRestore`, and both return a `Task<>`.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/ports/store.hpp"
#include "engine/scene/node.hpp"
#include "engine/tween/tween.hpp"
#include "foundation/ui/input_handler.hpp"

namespace mornetta {

// Names are enough here. `ButtonWidget` may stay incomplete as a return type, but whoever calls
// `NoAdsWidget` or `RestorePurchasesWidget` needs its full definition.
class ButtonWidget;
class IConnectionNotice;
class IIAPService;
class IPurchaseAnalytics;
class RestoreController;
class ShopService;

// Sells the removal of adverts directly, outside the shop. It is hidden once they are gone.
class NoAdsButton final : public Component {
 public:
  void SetDependencies(IIAPService& iapService, ShopService& shopService, IPurchaseAnalytics& analytics,
                       InputHandler& inputHandler, IConnectionNotice& connectionNotice);

  Task<> OnButtonClick();

 private:
  void Start() override;
  Task<> OnPurchaseComplete(StoreProduct product);
  void OnPurchaseFailed();
  void UpdateButtonVisibility();

  Injected<IIAPService> _iapService;
  Injected<ShopService> _shopService;
  Injected<IPurchaseAnalytics> _analytics;
  Injected<InputHandler> _inputHandler;
  Injected<IConnectionNotice> _connectionNotice;
};

// Asks the store for what the player owns, and brings back the removal of adverts.
class RestorePurchasesButton final : public Component {
 public:
  static constexpr Seconds DisableInputDuration = 10s;
  static constexpr Seconds EnableInputDelay = 1s;

  void SetDependencies(IPurchaseAnalytics& analytics, InputHandler& inputHandler, RestoreController& restoreController,
                       IIAPService& iapService);

  Task<> OnRestore();

 private:
  // The widget function fills in the private `_arrowImage`, which `SetDependencies` does not
  // supply.
  friend ButtonWidget RestorePurchasesWidget();

  void OnDestroy() override;
  Task<> UnlockAfterDelay();
  Task<> OnTransactionRestored(bool result, std::string message);
  void TurnArrowBack();

  Ref<Node> _arrowImage;
  Tween _sequence;
  bool _isHandlingPress = false;
  // Empty whenever this button holds no suspension of the input.
  std::optional<InputHandler::InputSuspendedImpl> _inputSuspension;
  Injected<IPurchaseAnalytics> _analytics;
  Injected<InputHandler> _inputHandler;
  Injected<RestoreController> _restoreController;
  Injected<IIAPService> _iapService;
};

// For templates.
ButtonWidget NoAdsWidget();
ButtonWidget RestorePurchasesWidget();

}  // namespace mornetta

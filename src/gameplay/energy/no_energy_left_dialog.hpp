/*
 * Connects two ways of refilling energy to the services behind them: coins and the shop for one,
 * rewarded videos for the other. Both end in the same energy controller. The builder supplies the
 * widget references and `SetDependencies` the services; both are needed before `Awake` and
 * `OnEnable`, which use them without a check.
 */
#pragma once

#include "foundation/ui/ui_screen.hpp"
#include "foundation/util/back_button_handler.hpp"
#include "gameplay/ports/analytics_literal.hpp"

namespace mornetta {

class Button;
class CurrencyService;
class EnergyConfig;
class EnergySystem;
class IAds;
class IConnectionNotice;
class IGamePlayAnalytics;
class IShopController;
class LocalizedText;
class Text;

struct NoEnergyLeftDialogPayload {
  AnalyticsLiteral::NoEnergyPopupPlacement Placement{};
  AnalyticsLiteral::NoEnergyPopupTrigger PopupTrigger{};
  bool Automatic = false;
};

// Offers the two refills: all of it for coins, or some for a video.
class NoEnergyLeftDialog final : public UiDialog {
 public:
  // Shows it and reports that.
  static void Show(IUiService& uiService, IGamePlayAnalytics& analytics,
                   AnalyticsLiteral::NoEnergyPopupTrigger trigger);

  void SetDependencies(IShopController& shopController, EnergySystem& energyController,
                       const EnergyConfig& energyConfig, CurrencyService& currencyService, IAds& adsService,
                       IBackButtonHandler& backButtonHandler, IConnectionNotice& connectionNotice,
                       IGamePlayAnalytics& analytics);

  void RefillForCoins();
  // A coroutine: it waits for the video and uses the dialog's members again afterwards.
  Task<> RefillForVideo();

 private:
  // A friend because it fills in the private widget references below.
  friend void BuildNoEnergyLeftDialog(NoEnergyLeftDialog& dialog);

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  // Reports leaving without a refill. The refills report their own click and end in `Confirm`
  // instead.
  void OnCancel() override { ReportClick(AnalyticsLiteral::NoEnergyPopupAction::close); }
  // Zero at the maximum and negative above it, so callers test for more than zero.
  int MissingEnergy() const;
  void ReportClick(AnalyticsLiteral::NoEnergyPopupAction action);
  void ReportReward(int energy, AnalyticsLiteral::PurchaseRewardPlacement placement,
                    AnalyticsLiteral::PurchaseCollectType collectType);

  Ref<Text> _fullRefilPrice;
  Ref<Text> _adrefillAmount;
  Ref<LocalizedText> _adrefillChances;
  Ref<Button> _purchaseButton;
  Ref<Button> _adsWatchedButton;
  Injected<IShopController> _shopController;
  Injected<EnergySystem> _energyController;
  Injected<const EnergyConfig> _energyConfig;
  Injected<CurrencyService> _currencyService;
  Injected<IAds> _adsService;
  Injected<IBackButtonHandler> _backButtonHandler;
  // A member, because the suspension has to last from `Awake` to `OnDestroy`.
  BackKeySuspension _backKeyHold;
  Injected<IConnectionNotice> _connectionNotice;
  Injected<IGamePlayAnalytics> _analytics;
};

void BuildNoEnergyLeftDialog(NoEnergyLeftDialog& dialog);

}  // namespace mornetta

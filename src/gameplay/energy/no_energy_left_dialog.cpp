/*
 * Opens the offer to refill energy, carries out the refill that the player picks and reports both
 * to analytics. `OnEnable` fills in the amounts and disables an offer that cannot be used. Each
 * refill reports its click and reward first, then adds the energy, and confirms the dialog only at
 * the end.
 */
#include "gameplay/energy/no_energy_left_dialog.hpp"

#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "engine/ui/controls.hpp"
#include "engine/ui/text.hpp"
#include "foundation/config/gameplay_configs.hpp"
#include "foundation/services/currency_service.hpp"
#include "foundation/ui/ui_service.hpp"
#include "foundation/util/back_button_handler.hpp"
#include "gameplay/energy/energy_system.hpp"
#include "gameplay/ports/ads.hpp"
#include "gameplay/ports/analytics.hpp"
#include "gameplay/ports/features.hpp"

namespace mornetta {
namespace {

using namespace AnalyticsLiteral;

constexpr const char* kFeature = "energy";

}  // namespace

void NoEnergyLeftDialog::Show(IUiService& uiService, IGamePlayAnalytics& analytics, NoEnergyPopupTrigger trigger) {
  uiService.ShowScreen<NoEnergyLeftDialog>();
  // `AutoOpen` follows from the trigger: false for `info_button`, which is the player's own tap on
  // the panel, and true for the others.
  analytics.SendPopupShow({.Placement = NoEnergyPopupPlacement::gameplay,
                           .Trigger = trigger,
                           .PopupName = "get_energy",
                           .AutoOpen = trigger != NoEnergyPopupTrigger::info_button,
                           .Feature = kFeature});
}

void NoEnergyLeftDialog::SetDependencies(IShopController& shopController, EnergySystem& energyController,
                                         const EnergyConfig& energyConfig, CurrencyService& currencyService,
                                         IAds& adsService, IBackButtonHandler& backButtonHandler,
                                         IConnectionNotice& connectionNotice, IGamePlayAnalytics& analytics) {
  _shopController = shopController;
  _energyController = energyController;
  _energyConfig = energyConfig;
  _currencyService = currencyService;
  _adsService = adsService;
  _backButtonHandler = backButtonHandler;
  _connectionNotice = connectionNotice;
  _analytics = analytics;
}

// The suspension is kept in a member and released in `OnDestroy`, so it also lasts while the
// dialog is disabled.
void NoEnergyLeftDialog::Awake() { _backKeyHold = _backButtonHandler->Suspend(); }

void NoEnergyLeftDialog::OnEnable() {
  _fullRefilPrice->SetText(std::to_string(_energyConfig->FullRestoreConst()));
  _adrefillAmount->SetText(fmt::format("x{}", _energyConfig->RestoreByAds()));
  _adrefillChances->SetArguments(_energyController->AdsAtempt());
  _adsWatchedButton->SetInteractable(_energyController->AdsAtempt() > 0);
  // At full energy the coins would buy nothing.
  _purchaseButton->SetInteractable(MissingEnergy() > 0);
}

void NoEnergyLeftDialog::OnDestroy() { _backKeyHold.Release(); }

void NoEnergyLeftDialog::RefillForCoins() {
  const auto refill = [this] {
    // Reported before the energy is added, because `ReportClick` compares the current count with
    // the submit price, and a refilled count would give another answer.
    ReportClick(NoEnergyPopupAction::coins);
    // Also has to come before `AddEnergy`: with 3 of 10 held it reports 7, but after the refill it
    // would report 0.
    ReportReward(MissingEnergy(), PurchaseRewardPlacement::store, PurchaseCollectType::coins);
    _energyController->AddEnergy(_energyConfig->MaxEnergy(), EnergySource::Purchase, true);
  };
  if (!_currencyService->TryRemoveCurrency({CurrencyType::Coins, _energyConfig->FullRestoreConst()}, refill)) {
    // When the payment does not go through, the shop opens and `Confirm` is skipped.
    _shopController->Open(OpenShopPlacement::game_screen);
    return;
  }
  Confirm();
}

Task<> NoEnergyLeftDialog::RefillForVideo() {
  if (!_connectionNotice->RequireConnection()) co_return;
  // If the ad service answers false, the method ends here: nothing is reported, no energy is added
  // and no try is used up.
  if (!co_await _adsService->ShowRewardedVideoAsync(RewardedVideoPlacement::energy)) co_return;
  ReportClick(NoEnergyPopupAction::ad_rewared);
  ReportReward(_energyConfig->RestoreByAds(), PurchaseRewardPlacement::ad_reward, PurchaseCollectType::ad_rewarded);
  // The `Ads` source makes `AddEnergy` take one of the day's tries. With `false` the total may
  // pass the maximum: 9 of 10 plus 3 gives 12.
  _energyController->AddEnergy(_energyConfig->RestoreByAds(), EnergySource::Ads, false);
  Confirm();
}

int NoEnergyLeftDialog::MissingEnergy() const {
  // Widened to 64 bits before the minus, since the lowest int has no positive counterpart. The
  // result is negative above the maximum: 12 held of 10 gives -2, which also keeps the purchase
  // button off.
  return SaturatingAdd(_energyConfig->MaxEnergy(), -std::int64_t{_energyController->EnergyCount()});
}

void NoEnergyLeftDialog::ReportClick(NoEnergyPopupAction action) {
  _analytics->SendPopupClick({.Placement = NoEnergyPopupPlacement::gameplay,
                              .Trigger = NoEnergyPopupTrigger::n_try_suggest,
                              .Action = action,
                              .AutoOpen = _energyController->EnergyCount() < _energyConfig->SubmitPrice(),
                              .Feature = kFeature});
}

void NoEnergyLeftDialog::ReportReward(int energy, PurchaseRewardPlacement placement, PurchaseCollectType collectType) {
  // The doubled braces in the format string are escapes for single ones, so an energy of 7 becomes
  // {"energy":7}.
  _analytics->SendRewardCollectedEvent({.IsFree = true,
                                        .Placement = placement,
                                        .Content = fmt::format(R"({{"energy":{}}})", energy),
                                        .CollectType = collectType});
}

}  // namespace mornetta

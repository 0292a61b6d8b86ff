/*
 * Keeps the coin counter equal to the wallet and lets a "+N" label fly in when coins are added.
 * Initialize draws the amount and subscribes to the currency service; after that each event reads
 * the balance afresh instead of adding up changes.
 */
#include "gameplay/hud/coin_panel_view.hpp"

#include <string>

#include <fmt/format.h>

#include "engine/scene/animator.hpp"
#include "engine/tasks/frame_loop.hpp"
#include "engine/ui/text.hpp"
#include "foundation/services/currency_service.hpp"
#include "foundation/ui/kit/labels.hpp"
#include "gameplay/levels/level_loader.hpp"
#include "gameplay/ports/features.hpp"

namespace mornetta {

// The label owns its end: in BuildRewardCoinUIView the move takes 1200 ms and the fade ends at 850
// + 350 = 1200 ms, so it has faded out when it is destroyed. The token ties the wait to the view's
// life, as OnCurrencyRestored may destroy it earlier.
Task<> RewardCoinUIView::Show(int count) {
  ShowCount(*_coinsAmount, count, "+{}");
  GetNode().SetActive(true);
  co_await Delay(_animation->ClipLength(), DestroyToken());
  GetNode().Destroy();
}

void CoinPanelView::SetDependencies(CurrencyService& currencyService, IShopController& shopController,
                                    const LevelLoader& levelLoader) {
  _currencyService = currencyService;
  _shopController = shopController;
  _levelLoader = levelLoader;
}

void CoinPanelView::Initialize() {
  ShowAmount();
  // Clearing first keeps a second Initialize from subscribing twice, which would show two rewards
  // for one gain.
  UnsubscribeCurrencyChange();
  _subscriptions += _currencyService->CurrencyAddedEvent.Subscribe(this, &CoinPanelView::OnCurrencyAdded);
  _subscriptions += _currencyService->CurrencyRemovedEvent.Subscribe(this, &CoinPanelView::ShowAmount);
  _subscriptions += _currencyService->CurrencyClearedEvent.Subscribe(this, &CoinPanelView::ShowAmount);
  _subscriptions += _currencyService->CurrencyRestoredEvent.Subscribe(this, &CoinPanelView::OnCurrencyRestored);
}

void CoinPanelView::GoToShop() {
  using enum AnalyticsLiteral::OpenShopPlacement;
  // A loaded level means that the shop was opened from the game screen.
  _shopController->Open(_levelLoader->LoadedLevelInfo() ? game_screen : main_screen);
}

void CoinPanelView::ShowAmount() { ShowCount(*_coinsAmount, _currencyService->GetCurrencyAmount(CurrencyType::Coins)); }

void CoinPanelView::OnCurrencyAdded(const CurrencyTransaction& transaction) {
  if (transaction.CurrencyType != CurrencyType::Coins) return;
  ShowAmount();
  ShowReward(transaction.ChangeValue);
}

// Coins that were given and taken back no longer fly in.
void CoinPanelView::OnCurrencyRestored() {
  ShowAmount();
  for (auto* reward : GetNode().GetAllInChildren<RewardCoinUIView>()) reward->GetNode().Destroy();
}

// Nobody awaits the label, so several gains in a row fly in side by side.
void CoinPanelView::ShowReward(int count) { _rewardPrototype.Instantiate(GetNode()).Show(count).Forget(); }

}  // namespace mornetta

/*
 * Drives the tab bar: a pressed tab raises its event, and the bar answers by moving the app to
 * another state or by opening the shop over the current one. `SetDependencies` has to come before
 * `Initialize`, which subscribes to the tabs and decides whether the bar is shown.
 */
#include "gameplay/screens/navigation_tabs.hpp"

#include "foundation/ui/ui_service.hpp"
#include "gameplay/ports/features.hpp"
#include "gameplay/ports/meta_features.hpp"
#include "gameplay/scene/app_core.hpp"

namespace mornetta {

// A declaration is enough, because the screen serves only as a template argument here.
class ShopScreen;

void NavigationTab::Show(bool active) {
  _tabIcon->SetSprite(active ? _activeSprite : _inactiveSprite);
  _tabText->SetColor(active ? _activeTextColor : _inactiveTextColor);
  _highlight->SetActive(active);
}

void NavigationTabs::SetDependencies(AppCore& appCore, IUiService& uiService, IShopController& shopController,
                                     const IDailyChallenges& dailyChallenges, IShopRewards& shopRewards) {
  _appCore = appCore;
  _uiService = uiService;
  _shopController = shopController;
  _dailyChallenges = dailyChallenges;
  _shopRewards = shopRewards;
}

void NavigationTabs::Initialize() {
  // Without this, a second `Initialize` would leave each tab subscribed twice, and one press would
  // be handled two times.
  _selections.Clear();
  for (const auto& tab : _navigationTabs) {
    _selections += tab->TabSelectedEvent.Subscribe(this, &NavigationTabs::OnTabSelected);
  }
  _bar->SetActive(_dailyChallenges->FeatureEnabled());
  UpdateAttentionIconView();
}

// The icon keeps the answer of the moment, so this has to be called again after a reward becomes
// ready or is used up.
void NavigationTabs::UpdateAttentionIconView() {
  for (const auto& tab : _navigationTabs) {
    if (tab->TabType() != NavigationTabType::Shop) continue;
    tab->SetActiveAttentionIcon(_shopRewards->HasActiveRewardsForAdsWithDelay());
  }
}

void NavigationTabs::OnTabSelected(const NavigationTab& tab) {
  switch (tab.TabType()) {
    case NavigationTabType::Shop:
      return ShowShop().Forget();
    case NavigationTabType::DailyChallenge:
      return GoToDailyChallenge();
    case NavigationTabType::MainMenu:
      return GoToMainMenu();
  }
}

void NavigationTabs::GoToMainMenu() { _appCore->GoToMainMenu(); }

void NavigationTabs::GoToDailyChallenge() { _appCore->GoToDailyChallenges(); }

Task<> NavigationTabs::ShowShop() {
  // The order matters: `RequireStore` tells the player when it refuses, so it is not asked while
  // the shop is already shown.
  if (_uiService->IsScreenShown<ShopScreen>() || !_shopController->RequireStore()) co_return;
  // The state itself is kept, not its type. States are made anew for every visit, so leaving and
  // coming back to the same mode during the fade also counts as a change.
  const auto state = _appCore->StateMachine().CurrentState();
  co_await _uiService->HideAllScreensAsync();
  // The player may have gone elsewhere while the screens faded, and the shop would then open over that place.
  if (_appCore->StateMachine().CurrentState() != state) co_return;
  _shopController->Open(AnalyticsLiteral::OpenShopPlacement::main_screen);
}

void NavigationTabs::CloseShop() { _uiService->HideScreenImmediately<ShopScreen>(); }

void NavigationTabs::DeactivateAllTabs() {
  for (const auto& tab : _navigationTabs) tab->Deactivate();
}

}  // namespace mornetta

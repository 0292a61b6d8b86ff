/*
 * Sets up a built shop screen for use inside or outside a level, and keeps a section visible only
 * while it has an item to show.
 */
#include "commerce/shop/shop_screen.hpp"

#include "commerce/shop/shop_item_views.hpp"
#include "gameplay/hud/coin_panel_view.hpp"
#include "gameplay/screens/navigation_tabs.hpp"

namespace mornetta {

void ShopScreen::Initialize(ShopScreenInitializationRequest request) {
  _navigationTabs->Initialize();
  for (const auto& panel : _coinPanelsView) panel->Initialize();
  // The two loops take opposite values, so one pair of bars is on and the other off.
  for (const auto& panel : {_topPanel, _bottomPanel}) panel->SetActive(!request.InInGameState);
  for (const auto& panel : {_gameStateTopPanel, _gameStateBottomPanel}) panel->SetActive(request.InInGameState);
  ActivateSections();
}

void ShopScreen::ReinitializeView() {
  _navigationTabs->UpdateAttentionIconView();
  ActivateSections();
}

void ShopScreen::ActivateSections() {
  for (const auto& section : _shopSections) section->SetActive(section->IsActive());
}

void ShopScreen::Dispose() {
  _navigationTabs->Dispose();
  for (const auto& panel : _coinPanelsView) panel->UnsubscribeCurrencyChange();
}

}  // namespace mornetta

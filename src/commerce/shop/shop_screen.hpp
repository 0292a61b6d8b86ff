/*
 * Keeps refs to the parts of the shop screen, filled in by `BuildShopScreen` and then used by
 * `Initialize`, `ReinitializeView` and `Dispose`. The build comes first, because these methods
 * dereference the refs with no check.
 */
#pragma once

#include <vector>

#include "foundation/ui/ui_screen.hpp"

namespace mornetta {

class Button;
class CoinPanelView;
class NavigationTabs;
class ShopItemView;
class ShopSectionView;

struct ShopScreenInitializationRequest {
  bool InInGameState = false;
};

// It has no flow of its own: `StaticShopController` drives it.
class ShopScreen final : public UiScreen {
 public:
  const std::vector<Ref<ShopItemView>>& Items() const { return _items; }
  Button& CloseButton() const { return *_closeButton; }

  void Initialize(ShopScreenInitializationRequest request);
  // After items have been shown or hidden.
  void ReinitializeView();
  void Dispose();

 private:
  friend void BuildShopScreen(ShopScreen& screen);

  void ActivateSections();

  std::vector<Ref<CoinPanelView>> _coinPanelsView;
  std::vector<Ref<ShopSectionView>> _shopSections;
  Ref<NavigationTabs> _navigationTabs;
  // The items of every section in one list, in section order.
  std::vector<Ref<ShopItemView>> _items;
  Ref<Node> _topPanel;
  // Stands in for `_topPanel` while the shop is open in a level.
  Ref<Node> _gameStateTopPanel;
  Ref<Node> _bottomPanel;
  Ref<Node> _gameStateBottomPanel;
  Ref<Button> _closeButton;
};

void BuildShopScreen(ShopScreen& screen);

}  // namespace mornetta

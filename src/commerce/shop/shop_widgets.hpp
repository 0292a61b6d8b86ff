#pragma once

#include <string>
#include <string_view>

#include "commerce/shop/shop_item_views.hpp"
#include "foundation/ui/kit/kit.hpp"

namespace mornetta {

struct ProductLook {
  std::string_view productId;
  std::string_view picture;
  std::string titleKey;
  // How much more the player gets for the money; 0 for no such tag.
  int profitPercent = 0;
  // On a card, in place of the rewards.
  std::string descriptionKey;
};

// The pieces that the templates of the shop and the offers are made from.
struct ShopWidgets {
  static constexpr Vec2 kTileSize{316, 476};

  // Each carries a `ShopItemView`, and is named after its product.
  static Box CoinTile(const ProductLook& look);
  static Box VideoTile(const ProductLook& look);
  static Box BundleCard(const ProductLook& look, PanelStyle style = PanelStyle::Cream);

  // Carries a `RewardListView`: an icon over a count for each reward that it is shown.
  static Box RewardRow(float iconSize, float spacing = 8);
  // A clock and a `Text`, on a pill.
  static Box TimePill();
  // A picture in a halo.
  static Box Showcase(std::string_view picture, float size);

  // These show a part of the price that `view` is given.
  static ButtonWidget BuyButton(PurchaseItemView& view, std::string name, ButtonStyle style = ButtonStyle::Green);
  static Box FullPrice(PurchaseItemView& view);
  static Box DiscountTag(PurchaseItemView& view);
  static Box ProfitTag(PurchaseItemView& view, int profitPercent, std::string textKey = "shop_more_percent");

 private:
  static Box Tile(const ProductLook& look);
  static ShopItemView& AddItemView(const Box& card, const ProductLook& look);
  static void AddRewardView(RewardListView& list, const Box& box, Rewards kind);
};

}  // namespace mornetta

/*
 * Builds the node tree of the shop: a scrolling list of product sections, two title bars, a close
 * button and two bottom bars. The looks listed in `Sections` become cards and tiles through
 * `ShopWidgets`, and `BuildShopScreen` then collects the item views they carry and stores them in
 * the screen. Both variants of the bars are built, and `ShopScreen::Initialize` picks one. No
 * price is read here, and the cards leave here hidden.
 */
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "commerce/shop/shop_screen.hpp"
#include "commerce/shop/shop_widgets.hpp"
#include "commerce/store/package_names.hpp"
#include "foundation/ui/back_key_button.hpp"
#include "gameplay/hud/coin_panel_view.hpp"
#include "gameplay/screens/navigation_tabs.hpp"

namespace mornetta {
namespace {

using namespace PackageNames;

// Paid for with a video, so the store has never heard of it.
constexpr std::string_view kFreeCoins = "com.vantorelgames.mornetta.freecoins";
// In a level, the advert banner lies over the bottom of the screen.
constexpr float kBannerRoom = 140;

Box Section(std::string titleKey) {
  const auto section = Column(20).Named("Section");
  const auto heading = section.Add(WideRow());
  // A lambda, because the heading needs two separate plates. Both are flexible, so they share the
  // width that the title leaves.
  const auto rule = [] { return Plate("ui/pill", Theme::kMist.WithAlpha(0.3F)).Sized({0, 6}).Flexible(); };
  heading.Add(rule());
  heading.Add(HeadingLabel(std::move(titleKey)).Tinted(Theme::kGold).Tight());
  heading.Add(rule());
  return section;
}

Box Bundles(std::string titleKey, std::initializer_list<ProductLook> products) {
  const Box section = Section(std::move(titleKey));
  for (const auto& product : products) section.Add(ShopWidgets::BundleCard(product));
  return section;
}

Box Coins() {
  const Box section = Section("shop_section_coins");
  const auto grid = section.Add(CellGrid(ShopWidgets::kTileSize, 3, 26));
  grid.Add(ShopWidgets::VideoTile({kFreeCoins, "shop/coins_1"}));
  grid.Add(ShopWidgets::CoinTile({Coins250, "shop/coins_2"}));
  // A tile draws no title, hence the blank third field before the percentage, which puts a profit
  // tag on the tile when it is above zero.
  grid.Add(ShopWidgets::CoinTile({Coins650, "shop/coins_3", {}, 25}));
  grid.Add(ShopWidgets::CoinTile({Coins1500, "shop/coins_4", {}, 45}));
  grid.Add(ShopWidgets::CoinTile({Coins2500, "shop/coins_5", {}, 65}));
  grid.Add(ShopWidgets::CoinTile({Coins10000, "shop/coins_6", {}, 95}));
  return section;
}

// The order here is also the order of `ShopScreen::Items`. The `NoAds` card shows the optional
// fields at work: its percentage of 0 gives no profit tag, and its description takes the place of
// the reward row.
std::vector<Box> Sections() {
  return {
      Bundles("shop_section_deals", {{FlashSale, "shop/flash_sale", "product_flash_sale"},
                                     {NoAdsPack, "shop/no_ads_pack", "product_no_ads_pack"},
                                     {SecretTreasure, "shop/secret_treasure", "product_secret_treasure"},
                                     {GoldenPack, "shop/golden_pack", "product_golden_pack"},
                                     {ChampionsPack, "shop/champions_pack", "product_champions_pack"}}),
      Coins(),
      Bundles("shop_section_bundles", {{StarterPack, "shop/starter_pack", "product_starter_pack"},
                                       {RefillPack, "shop/refill_pack", "product_refill_pack", 45},
                                       {SuperPack, "shop/super_pack", "product_super_pack", 80},
                                       {MegaPack, "shop/mega_pack", "product_mega_pack", 100},
                                       {UltimatePack1, "shop/ultimate_pack_1", "product_ultimate_pack_1", 130}}),
      Bundles("shop_section_no_ads", {{NoAds, "shop/no_ads", "product_no_ads", 0, "shop_no_ads_text"},
                                      {UltimatePack, "shop/ultimate_pack", "product_ultimate_pack", 110}}),
  };
}

// Reaches beyond the frame, to the edges of any window.
ImageWidget Backing(Insets reach) { return Plate({}, Theme::kDarkTeal).Stretched(reach); }

Box TopPanel(std::string name, std::string titleKey) {
  const auto panel = Box(std::move(name), {1080, Theme::kTitleBarHeight}).At(Anchor::Top);
  // Negative insets push the backing past the 1080 wide panel by 2000 on each side, 5080 in all,
  // and by 400 above it.
  panel.Add(Backing({.left = -2000, .right = -2000, .top = -400}));
  panel.Add(TitleLabel(std::move(titleKey)).Sized({360, 120}));
  panel.Add(CoinPanel(false).At(Anchor::Left, {Theme::kMargin, 0}));
  return panel;
}

}  // namespace

void BuildShopScreen(ShopScreen& screen) {
  const ScreenFrame frame(screen);
  // The list runs on under the bottom bar; this padding lets the last section scroll clear of the
  // tabs, with 40 to spare.
  const Insets padding{
      .left = Theme::kMargin, .right = Theme::kMargin, .top = 28, .bottom = NavigationTabs::kHeight + 40};
  const auto list = frame.Add(ScrollList(44, padding).Stretched({.top = Theme::kTitleBarHeight}));
  for (const Box& section : Sections()) {
    const auto views = list.Add(section).GetNode().GetAllInChildren<ShopItemView>();
    screen._shopSections.emplace_back(
        section.GetNode().Add<ShopSectionView>(std::vector<Ref<ShopItemView>>(views.begin(), views.end())));
    // Appended section by section: 5 deals, 6 coin tiles, 5 bundles and 2 in the last section make
    // 18 items.
    screen._items.insert(screen._items.end(), views.begin(), views.end());
  }

  const auto top = frame.Add(TopPanel("TopPanel", "shop_title"));
  const auto gameTop = frame.Add(TopPanel("GameStateTopPanel", "shop_title"));
  screen._topPanel = top;
  screen._gameStateTopPanel = gameTop;
  // Each panel is given whole; the conversion to a ref picks out the coin panel inside it.
  screen._coinPanelsView = {top, gameTop};
  // In both variants: the tabs may be switched off.
  screen._closeButton =
      frame.Add(IconButton("CloseShop", "icons/close", ButtonStyle::Red).At(Anchor::TopRight, {-Theme::kMargin, -34}));
  screen._closeButton->GetNode().Add<BackKeyButton>();

  const auto bottom = frame.Add(Box("BottomPanel").Stretched());
  screen._bottomPanel = bottom;
  screen._navigationTabs = bottom.Add(TabBar(NavigationTabType::Shop));
  const auto gameBottom = frame.Add(Box("GameStateBottomPanel", {1080, kBannerRoom}).At(Anchor::Bottom));
  // The list lies beneath this bar, so the hit box takes presses that would otherwise land on a
  // card.
  gameBottom.Add(Backing({.left = -2000, .right = -2000, .bottom = -400})).GetNode().Add<HitBox>();
  screen._gameStateBottomPanel = gameBottom;
}

}  // namespace mornetta

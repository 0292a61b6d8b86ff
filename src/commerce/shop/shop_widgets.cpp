/*
 * Assembles the nodes of product tiles and cards and wires them to the views that fill them in
 * later. `AddItemView` comes first for a card, since the buy button, the full price and the tags
 * write themselves into the price view it creates. Texts such as the price and the amount are left
 * blank for the views to supply. Parts that depend on the item's state, such as the timer and the
 * discount, start hidden, and a ref that a layout does not set stays empty.
 */
#include "commerce/shop/shop_widgets.hpp"

#include <utility>

namespace mornetta {
namespace {

constexpr Vec2 kTileButtonSize{252, 124};
constexpr Vec2 kCardButtonSize{320, 128};
constexpr float kPriceSize = 46;

// The order is that of the chips in a row. A kind missing here gets no chip in a card, so such a
// reward is not displayed there.
constexpr std::pair<Rewards, std::string_view> kRewardIcons[] = {
    {Rewards::Coins, "icons/coins"},
    {Rewards::BoosterShowSyllables, "icons/booster_show_syllables"},
    {Rewards::BoosterShowRandomSyllable, "icons/booster_show_random_syllable"},
    {Rewards::BoosterMagnifier, "icons/booster_magnifier"},
    {Rewards::BoosterFireworks, "icons/booster_fireworks"},
};

// An icon of 100 gives a chip of 120 by 154 with a label 128 wide, so a long count may run
// slightly past the chip instead of wrapping.
Box RewardChip(std::string_view icon, float iconSize) {
  const auto chip = Box("Reward", {iconSize + 20, iconSize + 54}).Hidden();
  chip.Add(Illustration(icon, iconSize).At(Anchor::Top));
  chip.Add(HeadingLabel().WithFontSize(46).Sized({iconSize + 28, 56}).At(Anchor::Bottom)).GetText().SetWrap(false);
  return chip;
}

}  // namespace

// The node takes the product id as its name. The price view sits on the same node, which lets
// `CoinTile` fetch it from the finished tile.
ShopItemView& ShopWidgets::AddItemView(const Box& card, const ProductLook& look) {
  auto& view = card.Named(std::string(look.productId)).Hidden().GetNode().Add<ShopItemView>();
  view._id = look.productId;
  view._purchaseItemView = card.GetNode().Add<PurchaseItemView>();
  return view;
}

void ShopWidgets::AddRewardView(RewardListView& list, const Box& box, Rewards kind) {
  auto& view = box.GetNode().Add<RewardView>();
  view._reward = kind;
  view._countText = box;
  list._rewardViews.emplace_back(view);
}

Box ShopWidgets::Tile(const ProductLook& look) {
  const auto tile = Panel(PanelStyle::Cream).Sized(kTileSize);
  auto& view = AddItemView(tile, look);
  tile.Add(Showcase(look.picture, 216).At(Anchor::Top, {0, -32}));
  const auto amount = tile.Add(Box("Amount", {260, 68}).At(Anchor::Bottom, {0, 172}));
  amount.Add(HeadingLabel().Stretched());
  view._rewardViews = tile.GetNode().Add<RewardListView>();
  // A tile has a view for coins alone; other rewards of the product are not displayed.
  AddRewardView(*view._rewardViews, amount, Rewards::Coins);
  return tile;
}

Box ShopWidgets::CoinTile(const ProductLook& look) {
  const Box tile = Tile(look);
  auto& price = tile.Get<PurchaseItemView>();
  tile.Add(BuyButton(price, "OnBuyPress").Sized(kTileButtonSize).At(Anchor::Bottom, {0, 44}))
      .OnClick(tile.Get<ShopItemView>(), &ShopItemView::OnBuyPress);
  if (look.profitPercent > 0) tile.Add(ProfitTag(price, look.profitPercent).At(Anchor::TopRight, {0, 8}));
  return tile;
}

Box ShopWidgets::VideoTile(const ProductLook& look) {
  const Box tile = Tile(look);
  // No price is wired here: the button keeps its own label, and the tile's price view has no text
  // to fill.
  const auto button = VideoButton("OnBuyPress", "shop_free").WithIcon("icons/video", 60).Sized(kTileButtonSize);
  button.Label().SetFontSize(kPriceSize);
  tile.Add(button.At(Anchor::Bottom, {0, 44})).OnClick(tile.Get<ShopItemView>(), &ShopItemView::OnBuyPress);
  return tile;
}

Box ShopWidgets::BundleCard(const ProductLook& look, PanelStyle style) {
  const bool isNarrow = style == PanelStyle::Inset;
  const float side = isNarrow ? 28 : 44;
  const auto card = Panel(style, 14).Padded({.left = side, .right = side, .top = 36, .bottom = side});
  auto& view = AddItemView(card, look);
  auto& price = *view._purchaseItemView;

  const auto contents = card.Add(WideRow(8));
  contents.Add(Showcase(look.picture, isNarrow ? 200 : 250));
  const auto details = contents.Add(Column(10).Flexible());
  details.Add(HeadingLabel(look.titleKey).Sized({400, 72}));
  // A description replaces the reward chips, and `_rewardViews` then stays empty.
  if (look.descriptionKey.empty()) {
    view._rewardViews = details.Add(WideRow()).Add(RewardRow(isNarrow ? 82 : 100));
  } else {
    details.Add(CaptionLabel(look.descriptionKey));
  }

  const auto terms = card.Add(WideRow(16));
  const auto timer = terms.Add(TimePill().Hidden());
  view._timerView = timer.GetNode().Add<TimerView>();
  view._timerView->_timeText = timer;
  if (look.profitPercent > 0) terms.Add(ProfitTag(price, look.profitPercent, "shop_value_percent"));
  terms.Add(Spacer().Flexible());
  terms.Add(FullPrice(price));
  terms.Add(BuyButton(price, "OnBuyPress").Sized(isNarrow ? kTileButtonSize : kCardButtonSize))
      .OnClick(view, &ShopItemView::OnBuyPress);
  card.Add(DiscountTag(price).At(Anchor::TopLeft, {4, 4}));
  return card;
}

Box ShopWidgets::RewardRow(float iconSize, float spacing) {
  const auto row = Row(spacing).Named("Rewards");
  auto& list = row.GetNode().Add<RewardListView>();
  // The removal of adverts has no count, so it is a plain icon outside `_rewardViews`, 20 larger
  // than the others.
  list._noAdsView = row.Add(Illustration("icons/no_ads", iconSize + 20).Hidden());
  for (const auto& [kind, icon] : kRewardIcons) AddRewardView(list, row.Add(RewardChip(icon, iconSize)), kind);
  return row;
}

Box ShopWidgets::TimePill() {
  const auto pill = Row(10).Named("Timer").Padded({.left = 18, .right = 24, .top = 10, .bottom = 10});
  pill.GetNode().Add<Image>("ui/pill", Theme::kLightTeal);
  pill.Add(Illustration("icons/clock", 44));
  pill.Add(CaptionLabel().Tinted(Color::White()).Tight());
  return pill;
}

Box ShopWidgets::Showcase(std::string_view picture, float size) {
  const Box showcase("Showcase", Vec2(size));
  // Added before the picture so that it lies behind, and made larger: a picture of 250 has a glow
  // of 300.
  showcase.Add(Illustration("ui/glow", size * 1.2F).Tinted(Color::Rgb(0xFFC53D, 0.55F)));
  showcase.Add(Illustration(picture, size));
  return showcase;
}

ButtonWidget ShopWidgets::BuyButton(PurchaseItemView& view, std::string name, ButtonStyle style) {
  const ButtonWidget button(std::move(name), {}, style);
  view._price = button.Label().SetFontSize(kPriceSize).SetWrap(false);
  return button;
}

Box ShopWidgets::FullPrice(PurchaseItemView& view) {
  const auto box = Row().Named("FullPrice").Hidden();
  const auto label = box.Add(CaptionLabel().Tight());
  // Anchored to both ends of the label, the stroke follows the width of the text and adds 8: a
  // price 100 wide gets a line of 108.
  Node& stroke = label.GetNode().AddChild("Stroke").SetAnchors(Anchor::Left, Anchor::Right).SetSizeDelta({8, 3});
  stroke.Add<Image>(Theme::kDeepRed);
  view._fullPrice = label;
  return box;
}

Box ShopWidgets::DiscountTag(PurchaseItemView& view) {
  const auto tag = Badge().Named("Discount").Hidden();
  view._discount = tag;
  return tag;
}

Box ShopWidgets::ProfitTag(PurchaseItemView& view, int profitPercent, std::string textKey) {
  const auto tag = Badge({}, Theme::kPurple).Named("Profit");
  view._morePercent = tag;
  // The percentage and the text key are left in the view, which sets the tag's text; unlike the
  // discount tag, this one is not hidden here.
  view._profitPercent = profitPercent;
  view._morePercentTextKey = std::move(textKey);
  return tag;
}

}  // namespace mornetta

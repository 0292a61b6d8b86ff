/*
 * Builds the node trees of the special offer popups and returns them as templates, one for each
 * dialog class. The table in All pairs a class with a layout function and a look. A layout calls
 * Opening first, which sets the product id and the price view, and then adds rewards, buttons and
 * terms. The steps share their results through the dialog's own fields, so Opening has to run
 * before BuyColumn or AddTerms.
 */
#include <array>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "commerce/offers/offer_dialogs.hpp"
#include "commerce/shop/shop_widgets.hpp"
#include "commerce/store/package_names.hpp"
#include "foundation/ui/back_key_button.hpp"
#include "foundation/ui/kit/dialog_card.hpp"
#include "foundation/util/value_extensions.hpp"

namespace mornetta {
namespace {

// What sets a popup apart from others of the same layout. It holds views only, so the text behind
// them has to outlive the templates.
struct OfferLook {
  std::string_view productId;
  // Names the picture "shop/<name>" and the texts "product_<name>" and "offer_<name>".
  std::string_view name;
  // Zero leaves the value seal out, as for NoAdsPackDialog.
  int profitPercent = 0;
  // Read by ChooseOne alone; the other looks leave the three views empty.
  std::array<std::string_view, 3> singleProductIds;
};

constexpr Insets kShelfPadding = Insets::All(24);

}  // namespace

// Stands outside the unnamed namespace because the dialogs befriend it by this name, which lets it
// fill their private fields. Friendship is not inherited, so a base class with private fields to
// fill needs its own friend line.
struct OfferTemplates {
  // The card, with the product in a sunburst between its tags, and a line about it.
  static DialogCard Opening(BaseSpecialOfferPackDialog& dialog, const OfferLook& look, float pictureSize) {
    const auto card = DialogCard(dialog, fmt::format("product_{}", look.name));
    card.AddCloseButton("Close").OnClick(dialog, &BaseSpecialOfferPackDialog::Close).GetNode().Add<BackKeyButton>();
    dialog._productId = look.productId;
    // The tags, the full price and the buy button of the dialog's own product are all built on
    // this view, so it has to exist before them.
    auto& price = dialog.GetNode().Add<PurchaseItemView>();
    dialog._priceView = price;

    const auto stage = card.Add(Box("Picture", {DialogCard::kContentWidth, pictureSize}));
    stage.Add(Illustration("ui/rays", pictureSize * 1.3F).Tinted(Color::Rgb(0xFFC53D, 0.75F)));
    stage.Add(ShopWidgets::Showcase(fmt::format("shop/{}", look.name), pictureSize));
    const auto discount = stage.Add(ShopWidgets::DiscountTag(price).At(Anchor::TopLeft, {0, -60}));
    discount.Get<Text>().SetFontSize(Theme::kHeadingSize);
    if (look.profitPercent > 0) stage.Add(ValueSeal(price, look.profitPercent).At(Anchor::TopRight, {0, -10}));
    card.Add(BodyLabel(fmt::format("offer_{}", look.name)));
    return card;
  }

  static Box ValueSeal(PurchaseItemView& price, int profitPercent) {
    const Box seal("Value", {188, 188});
    seal.Add(Illustration("ui/circle", 188).Tinted(Theme::kGold));
    seal.Add(Illustration("ui/circle", 170).Tinted(Theme::kPurple));
    const auto percent = seal.Add(ShopWidgets::ProfitTag(price, profitPercent, "offer_percent"));
    // Clears the tag's own background, so that its text sits straight on the seal.
    percent.At(Anchor::Center, {0, 20}).Get<Image>().SetColor(Color::Clear());
    percent.Get<Text>().SetFontSize(54);
    seal.Add(CaptionLabel("offer_value").Tinted(Color::White()).Sized({140, 48}).At(Anchor::Center, {0, -30}));
    return seal;
  }

  // The flexible spacer takes up the free width and keeps the two texts at opposite ends.
  // RemoveAds does not call this, so its dialog gets neither text.
  static void AddTerms(BaseSpecialOfferPackDialog& dialog, const DialogCard& card) {
    const auto terms = card.Add(WideRow());
    dialog._timeLeftText = terms.Add(ShopWidgets::TimePill());
    terms.Add(Spacer().Flexible());
    dialog._availableCountText = terms.Add(CaptionLabel().Tight());
  }

  // The dialog's own product, with its price before the discount over the button.
  static Box BuyColumn(BaseSpecialOfferPackDialog& dialog, ButtonStyle style) {
    // Dereferences _priceView, so Opening must have run for this dialog.
    const auto column = Column(4).Wide(270);
    column.Add(WideRow()).Add(ShopWidgets::FullPrice(*dialog._priceView));
    column.Add(ShopWidgets::BuyButton(*dialog._priceView, "BuyFullOffer", style).Sized({270, 128}))
        .OnClick(dialog, &BaseSpecialOfferPackDialog::BuyFullOffer);
    return column;
  }

  // A row on a plate, which starts with some rewards.
  static Box Shelf(const Widget& parent, Ref<RewardListView>& rewards) {
    // Points the caller's reference at the new reward row and returns the outer row, so that a
    // button can be added after the rewards. The flexible part pushes that button to the far end.
    const auto shelf = parent.Add(Panel(PanelStyle::Inset).Padded(kShelfPadding)).Add(WideRow(8));
    rewards = shelf.Add(WideRow().Flexible()).Add(ShopWidgets::RewardRow(92, 6));
    return shelf;
  }

  static void Standard(BaseSpecialOfferPackDialog& dialog, const OfferLook& look) {
    const auto card = Opening(dialog, look, 420);
    const auto shelf = card.Add(Panel(PanelStyle::Inset).Padded(kShelfPadding)).Add(WideRow());
    dialog._rewardsView = shelf.Add(ShopWidgets::RewardRow(120, 12));
    AddTerms(dialog, card);
    const auto price = card.Add(Column(8));
    price.Add(WideRow()).Add(ShopWidgets::FullPrice(*dialog._priceView)).Get<Text>().SetFontSize(Theme::kBodySize);
    const auto buy = price.Add(ShopWidgets::BuyButton(*dialog._priceView, "BuyFullOffer"));
    buy.OnClick(dialog, &BaseSpecialOfferPackDialog::BuyFullOffer).Label().SetFontSize(64);
  }

  static void ChooseOne(BaseChooseOnePackDialog& dialog, const OfferLook& look) {
    using Dialog = BaseChooseOnePackDialog;
    // In the order of _products and singleProductIds: for i = 0 the button is named BuyProduct1,
    // and its handler buys _products[0]. The loop runs to the size of this array, so all three
    // must keep the same length.
    constexpr std::array kBuy{&Dialog::BuyProduct1, &Dialog::BuyProduct2, &Dialog::BuyProduct3};
    const auto card = Opening(dialog, look, 320);
    const auto choices = card.Add(WideRow(13));
    for (std::size_t i = 0; i < kBuy.size(); ++i) {
      auto& product = dialog._products[i];
      const auto tile = choices.Add(Panel(PanelStyle::Inset, 12).Wide(258));
      // The side paddings leave 258 - 12 - 12 = 234, the width of the buy button below.
      tile.Padded({.left = 12, .right = 12, .top = 24, .bottom = 14});
      product.id = look.singleProductIds[i];
      // Each tile has its own price view, because the dialog's one belongs to the product that
      // buys them all.
      product.priceView = tile.GetNode().Add<PurchaseItemView>();
      product.rewardsView = tile.Add(WideRow()).Add(ShopWidgets::RewardRow(92, 6));
      const auto buy = ShopWidgets::BuyButton(*product.priceView, fmt::format("BuyProduct{}", i + 1));
      product.button = tile.Add(buy.Sized({234, 124}).OnClick(dialog, kBuy[i]));
    }
    card.Add(HeadingLabel("offer_take_all").WithFontSize(Theme::kBodySize));
    dialog._productAllButton = Shelf(card, dialog._rewardsView).Add(BuyColumn(dialog, ButtonStyle::Gold));
    AddTerms(dialog, card);
  }

  static void OnePlusOne(BaseOnePlusOnePackDialog& dialog, const OfferLook& look) {
    const auto card = Opening(dialog, look, 360);
    const auto parts = card.Add(Column(10));
    const auto paid = Shelf(parts, dialog._rewardsView);
    dialog._productButton = paid.Add(BuyColumn(dialog, ButtonStyle::Green));
    // Starts hidden. It has the buy column's width of 270, so the row keeps its layout if one
    // takes the other's place.
    dialog._paidMark = paid.Add(Illustration("icons/check", {270, 110}).Tinted(Theme::kGreen).Hidden());
    parts.Add(Illustration("icons/plus", 72).Tinted(Theme::kSoftBrown));

    // The free part has no price view: the button has a fixed label and its own handler, apart
    // from BuyFullOffer.
    const auto collect = GoldButton("BuyFreeProduct", "shop_free").WithIcon("icons/lock", 52).Sized({270, 128});
    collect.OnClick(dialog, &BaseOnePlusOnePackDialog::BuyFreeProduct).Label().SetFontSize(Theme::kBodySize);
    dialog._freeProductButton = Shelf(parts, dialog._freeRewardsView).Add(collect);
    dialog._freeProductLockIcon = collect.Icon().GetNode();
    AddTerms(dialog, card);
  }

  static void RemoveAds(NoAdsPackDialog& dialog, const OfferLook& look) {
    const auto card = Opening(dialog, look, 320);
    // _banners keeps this order, and the dialog takes the first banner whose product is on sale,
    // so moving an entry changes which one wins. The dialog's own product comes last, as the
    // fallback.
    for (const ProductLook& banner : {
             ProductLook{PackageNames::NoAdsPack, "shop/no_ads_pack", "product_no_ads_pack"},
             ProductLook{PackageNames::UltimatePack, "shop/ultimate_pack", "product_ultimate_pack"},
             ProductLook{PackageNames::UltimatePack1, "shop/ultimate_pack_1", "product_ultimate_pack_1"},
             ProductLook{PackageNames::NoAds, "shop/no_ads", "product_no_ads", 0, "shop_no_ads_text"},
         }) {
      dialog._banners.push_back(card.Add(ShopWidgets::BundleCard(banner, PanelStyle::Inset)));
    }
    const auto plain = card.Add(Panel(PanelStyle::Inset).Padded(Insets::All(28)));
    const auto row = plain.Add(WideRow());
    row.Add(BodyLabel("offer_no_ads_only").Aligned(Anchor::Left).Flexible());
    row.Add(BuyColumn(dialog, ButtonStyle::Green));
    dialog._plainOffer = plain;
  }

  // Base is deduced from the layout's parameter, so pairing a layout with a class that does not
  // derive from it fails to compile. The template's name is made from the class name, so renaming
  // the class renames the template too.
  template <class Dialog, class Base>
  static ObjectTemplate Of(void (*build)(Base&, const OfferLook&), const OfferLook& look) {
    // The look is captured by value, because the braced temporary in All is gone once the list is
    // returned.
    return Prototype<Dialog>(StringExtensions::SplitCamelCase(NameOf<Dialog>()),
                             [build, look](Dialog& dialog) { build(dialog, look); });
  }

  static std::vector<ObjectTemplate> All() {
    using namespace PackageNames;
    // The second value drives both picture and texts: "beginner_pack" gives the picture
    // shop/beginner_pack, the title product_beginner_pack and the line offer_beginner_pack, and
    // its 400 goes on the value seal.
    return {
        Of<BeginnerPackDialog>(Standard, {BeginnerPack, "beginner_pack", 400}),
        Of<PerfectPackDialog>(Standard, {PerfectPack, "perfect_pack", 200}),
        Of<SmartCollectionPackDialog>(Standard, {SmartCollection, "smart_collection", 200}),
        Of<ChooseOneGoldBowlPackDialog>(ChooseOne, {GoldBowlAll, "gold_bowl", 150, {GoldBowl1, GoldBowl2, GoldBowl3}}),
        Of<ChooseOneHintBucketPackDialog>(ChooseOne,
                                          {HintBucketAll, "hint_bucket", 200, {HintBucket1, HintBucket2, HintBucket3}}),
        Of<ChooseOneYourFortunePackDialog>(
            ChooseOne, {YourFortuneAll, "your_fortune", 200, {YourFortune1, YourFortune2, YourFortune3}}),
        Of<OnePlusOneBuyOneGetMorePaidPackDialog>(OnePlusOne, {BuyOneGetMore, "buy_one_get_more", 250}),
        Of<OnePlusOneGetItAllPaidPackDialog>(OnePlusOne, {GetItAll, "get_it_all", 250}),
        Of<OnePlusOneWordySalePaidPackDialog>(OnePlusOne, {WordySale, "wordy_sale", 250}),
        Of<BestDealsChampionsPackDialog>(Standard, {ChampionsPack, "champions_pack", 250}),
        Of<BestDealsFlashSalePackDialog>(Standard, {FlashSale, "flash_sale", 250}),
        Of<BestDealsGoldenPackDialog>(Standard, {GoldenPack, "golden_pack", 200}),
        Of<BestDealsNoAdsPackDialog>(Standard, {NoAdsPack, "no_ads_pack", 200}),
        Of<BestDealsSecretTreasurePackDialog>(Standard, {SecretTreasure, "secret_treasure", 200}),
        Of<NoAdsPackDialog>(RemoveAds, {NoAds, "no_ads"}),
    };
  }
};

std::vector<ObjectTemplate> OfferDialogTemplates() { return OfferTemplates::All(); }

}  // namespace mornetta

/*
 * Drives the pop-up offers: it looks up the product, shows rewards, price and countdown, starts
 * the purchase and reports each show and click to analytics. The base dialog's Start loads the
 * data and then calls the virtual Initialize, so the choose-one and one-plus-one packs add their
 * own views there, while the no-ads dialog first picks a banner and then runs the base Start.
 * Event data is built from virtual methods for the product, price and reward content, so a variant
 * changes what is reported by overriding those. What has been bought is read from UserData rather
 * than kept in the dialogs.
 */
#include "commerce/offers/offer_dialogs.hpp"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "commerce/offers/special_offers_service.hpp"
#include "commerce/shop/shop_config.hpp"
#include "commerce/shop/shop_item_views.hpp"
#include "commerce/shop/shop_service.hpp"
#include "commerce/store/iap_service.hpp"
#include "commerce/store/in_app_segmentation_config.hpp"
#include "engine/tasks/frame_loop.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/text.hpp"
#include "foundation/storage/user_data.hpp"
#include "foundation/util/date_time_provider.hpp"
#include "gameplay/ports/analytics.hpp"

namespace mornetta {

using namespace AnalyticsLiteral;

void BaseSpecialOfferPackDialog::SetDependencies(IPurchaseAnalytics& analytics, UserData& userData,
                                                 const ShopConfig& shopConfig, ShopService& shopService,
                                                 SpecialOffersService& specialOffersService, IIAPService& iapService,
                                                 const IDateTimeProvider& dateTimeProvider,
                                                 const InAppSegmentationConfig& segmentationConfig) {
  _analytics = analytics;
  _userData = userData;
  _shopConfig = shopConfig;
  _shopService = shopService;
  _specialOffersService = specialOffersService;
  _iapService = iapService;
  _dateTimeProvider = dateTimeProvider;
  _segmentationConfig = segmentationConfig;
}

// The order matters: Initialize and the show event both read _shopItemData, and Initialize also
// needs _config to choose the source of the countdown and the count.
void BaseSpecialOfferPackDialog::Start() {
  const auto item = _shopConfig->FindItem(_productId);
  // A product missing from the catalogue is a configuration error. The dialog is hidden before the
  // throw, so the player is not left with an empty window.
  if (!item) {
    HideImmediately();
    throw KeyNotFoundException(fmt::format("The catalogue lacks the offer's product '{}'.", _productId));
  }
  _shopItemData = *item;
  // May be null. The countdown then comes from the item's own timer condition, and the offer
  // counts as available once.
  _config = _specialOffersService->GetSpecialOfferByProductId(_productId);
  _shopService->ActivateItem(_shopItemData);
  Initialize();
  _analytics->SendOfferShowEvent(EventParams(GetRewardContent(), false));
}

void BaseSpecialOfferPackDialog::Initialize() {
  if (_rewardsView) _rewardsView->Show(_shopItemData.Rewards);
  const auto* price = _shopItemData.StorePrice();
  // An item without a store price shows its rewards only: the first-show time is not recorded and
  // the countdown is not switched on.
  if (!price) return;

  // MinValue means that no show has been recorded yet. The time is written only in that case, so
  // opening the dialog again does not restart the offer's window.
  if (_userData->NonShopPackFirstShowTime() == DateTime::MinValue()) {
    _userData->SetNonShopPackFirstShowTime(_dateTimeProvider->Now());
  }
  if (_priceView) _priceView->Show(*price);
  if (_availableCountText) {
    // The text takes the number left and then the total. With a ChargesCount of 3 and 2 left it
    // gets 2 and 3; without a config it gets 1 and 1.
    const int left = _config ? _userData->NonShopPackChargesCountLeft() : 1;
    _availableCountText->SetText(Localize("offer_available", left, _config ? _config->ChargesCount : 1));
  }
  _isTimerAvailable = static_cast<bool>(_timeLeftText);
  // Called directly so that the countdown is filled in as soon as the dialog is set up.
  Update();
}

void BaseSpecialOfferPackDialog::Update() {
  // A dialog that is fading out may have lost its window to the next pack.
  if (!_isTimerAvailable || !GetCanvasGroup().IsInteractable()) return;
  const TimeSpan remaining = TimeLeft();
  _timeLeftText->SetText(OfferCountdownText(remaining));
  // The text is written before this check, so it shows the zero once. After that the flag is false
  // and later updates return at once.
  _isTimerAvailable = remaining > TimeSpan::zero();
  WakeForCountdown(remaining, 1min);
}

// A configured offer is timed from its first show for ShowDurationHours. Otherwise the item's
// LevelTimerCondition decides, and an item with neither has zero time left.
TimeSpan BaseSpecialOfferPackDialog::TimeLeft() const {
  const DateTime now = DateTime::Now();
  if (_config) {
    return OfferTimeLeft(_userData->NonShopPackFirstShowTime(), std::chrono::hours(_config->ShowDurationHours), now);
  }
  const auto* timer = _shopItemData.GetCondition<LevelTimerCondition>();
  if (!timer) return TimeSpan::zero();
  // The seconds go through a double so that fractions are accepted; whatever is finer than a
  // TimeSpan tick is cut off.
  const auto window = std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(timer->DurationSeconds));
  const DateTime end = _shopService->ShopData().TimerStart(_productId) + window;
  // With a window of 3600 seconds and a start 600 seconds ago, 3000 seconds remain. A start longer
  // ago than the window gives zero, and a start that lies in the future, as after a clock change,
  // gives no more than the full 3600.
  return std::clamp(end - now, TimeSpan::zero(), window);
}

void BaseSpecialOfferPackDialog::Close() {
  Cancel();
  SendClick(SpecialOfferAction::close, GetRewardContent());
}

// The click is reported before the purchase, so an attempt that fails is counted too, and the
// dialog then stays open. The id is taken by value because the coroutine may outlive the caller's
// string.
Task<> BaseSpecialOfferPackDialog::BuyProduct(std::string productId) {
  SendClick(SpecialOfferAction::buy, GetRewardContent());
  if (co_await TryBuyProduct(productId)) HideAsync().Forget();
}

// Not a coroutine itself: it hands on the shop's task. An id that the catalogue lacks yields false
// without a purchase being tried.
Task<bool> BaseSpecialOfferPackDialog::TryBuyProduct(std::string productId) {
  const auto item = _shopConfig->FindItem(productId);
  if (!item) return TaskFromResult(false);
  return _shopService->TryPurchase(*item, {.PlacementType = Payload.PlacementType,
                                           .Placement = Payload.Placement,
                                           .RewardPlacement = PurchaseRewardPlacement::purchase});
}

void BaseSpecialOfferPackDialog::SendClick(SpecialOfferAction action, std::string content, bool isFree) const {
  _analytics->SendOfferClickEvent({EventParams(std::move(content), isFree), action});
}

// Shared by show and click events, so both describe the offer in the same way. The currency is
// left empty when the store does not know the product.
OfferShowParams BaseSpecialOfferPackDialog::EventParams(std::string content, bool isFree) const {
  const auto product = _iapService->GetProductById(_productId);
  return {{.ProductId = _segmentationConfig->GetFinalProductId(CurrentProductId()),
           .Type = Payload.PlacementType,
           .Currency = product ? product->IsoCurrencyCode : "",
           .Price = GetPriceContent(isFree),
           .Promo = _shopItemData.PromoTitle,
           .Content = std::move(content)},
          Payload.Placement};
}

// A free part, or a product that the store does not know, is recorded with the price "0". The id
// is the final one after segmentation.
ShopPriceData BaseSpecialOfferPackDialog::PriceRecord(const std::string& productId, bool isFree) const {
  const auto product = isFree ? std::nullopt : _iapService->GetProductById(productId);
  return {product ? Culture::Current().FormatGeneral(product->LocalizedPrice) : "0",
          _segmentationConfig->GetFinalProductId(productId)};
}

std::string BaseSpecialOfferPackDialog::GetPriceContent(bool isFree) const {
  return ToAnalyticsJson(PriceRecord(CurrentProductId(), isFree));
}

std::string BaseSpecialOfferPackDialog::GetRewardContent() const { return RewardContentOf(CurrentProductId()); }

// An unknown id falls back to a default item, so reporting does not fail where a purchase would be
// refused.
std::string BaseSpecialOfferPackDialog::RewardContentOf(const std::string& productId) const {
  return ShopService::GetRewardContent(_shopConfig->FindItem(productId).value_or(ShopItemData()).Rewards);
}

void BaseChooseOnePackDialog::Initialize() {
  BaseSpecialOfferPackDialog::Initialize();
  for (const auto& product : _products) {
    const bool isBought = IsChooseOneProductBought(*_userData, product.id);
    product.button->SetInteractable(!isBought);
    // Once any single product is bought, the button for the whole set is disabled as well. If the
    // second of three is bought, its own button and the one for all go dead, while the first and
    // third can still be bought.
    if (isBought) _productAllButton->SetInteractable(false);

    const auto item = _shopConfig->FindItem(product.id).value_or(ShopItemData());
    product.rewardsView->Show(item.Rewards);
    if (const auto* price = item.StorePrice()) product.priceView->Show(*price);
  }
}

// Reports every price on offer, with the whole set first and then the single products: three
// products give four records. The flag for a free part has no meaning here and is ignored.
std::string BaseChooseOnePackDialog::GetPriceContent(bool) const {
  std::vector records{PriceRecord(_productId)};
  for (const auto& product : _products) records.push_back(PriceRecord(product.id));
  return ToAnalyticsJson(records);
}

Task<> BaseChooseOnePackDialog::BuyProduct(std::string productId) {
  // Reports the rewards of the product that was pressed, not those of the whole set.
  SendClick(SpecialOfferAction::buy, RewardContentOf(productId));
  if (co_await TryBuyProduct(productId)) HideAsync().Forget();
}

void BaseOnePlusOnePackDialog::Initialize() {
  BaseSpecialOfferPackDialog::Initialize();
  // The cast gives null both for a missing config and for one of another kind, and the free part
  // is then left unfilled.
  if (const auto* pack = dynamic_cast<const OnePlusOnePackConfig*>(_config)) _freeRewardsView->Show(pack->FreePart());
  ShowProgress();
}

// Switches between the two stages of the offer. Until the paid part is bought, its button shows
// and the free one is locked; afterwards the paid mark takes the button's place and the free part
// can be claimed. Since the stage comes from UserData, a dialog opened later shows the right one.
void BaseOnePlusOnePackDialog::ShowProgress() {
  const bool isBought = _userData->IsOnePlusOnePackBought();
  _freeProductButton->SetInteractable(isBought);
  _freeProductLockIcon->SetActive(!isBought);
  _productButton->SetActive(!isBought);
  _paidMark->SetActive(isBought);
}

Task<> BaseOnePlusOnePackDialog::BuyProduct(std::string productId) {
  SendClick(SpecialOfferAction::buy, GetRewardContent());
  // Unlike in the other packs, a purchase leaves the dialog open, because the free part is still
  // to be claimed. The dialog may be destroyed while the store works, so that is checked before
  // its views are touched.
  if (co_await TryBuyProduct(productId) && !IsDestroyed()) ShowProgress();
}

// The free part does not go through TryBuyProduct, so its reward is granted and its purchase event
// sent right here, with a revenue of "0".
void BaseOnePlusOnePackDialog::BuyFreeProduct() {
  SendClick(SpecialOfferAction::buy, GetRewardContent(), true);
  _specialOffersService->GetFreeChooseOnePackReward(_productId);
  _analytics->SendShopPurchaseEvent({
      .ProductId = _segmentationConfig->GetFinalProductId(_productId),
      .Type = PurchasePlacementType::popup,
      .CountPurchases = 1,
      .InAppRevenue = "0",
      .Placement = SpecialOfferPlacement::main_screen,
      .Promo = _shopItemData.PromoTitle,
      .Content = FreePartContent(),
  });
  HideAsync().Forget();
}

// Follows the stage of the offer: the paid rewards before the purchase, the free ones after it.
std::string BaseOnePlusOnePackDialog::GetRewardContent() const {
  return _userData->IsOnePlusOnePackBought() ? FreePartContent() : BaseSpecialOfferPackDialog::GetRewardContent();
}

std::string BaseOnePlusOnePackDialog::FreePartContent() const {
  const auto* pack = dynamic_cast<const OnePlusOnePackConfig*>(_config);
  return pack ? ShopService::GetRewardContent(pack->FreePart()) : "";
}

void NoAdsPackDialog::Start() {
  // The first banner whose product is active wins, so the order of _banners is their priority.
  // With none active the dialog hides and the base Start is not run, so no show event is sent.
  const auto banner = std::ranges::find_if(
      _banners, [this](const auto& view) { return _specialOffersService->IsProductActive(view->Id()); });
  if (banner == _banners.end()) return HideImmediately();
  // Has to come before the base Start, whose show event asks CurrentProductId for the banner
  // chosen here. A banner product that the catalogue lacks makes value() throw.
  ShowBanner(**banner, _shopConfig->FindItem((*banner)->Id()).value());
  BaseSpecialOfferPackDialog::Start();
}

void NoAdsPackDialog::ShowBanner(ShopItemView& banner, const ShopItemData& item) {
  _currentShopItem = banner;
  _shopService->ActivateItem(item);
  if (const auto* timer = item.GetCondition<LevelTimerCondition>()) {
    banner.Show(item, _shopService->ShopData().TimerStart(item.ProductId), timer->DurationSeconds);
  } else {
    banner.Show(item, _shopService->ShopData());
  }
  Own(banner.OnBuyPressEvent.Subscribe([this](const ShopItemData& pressed) { return BuyProduct(pressed.ProductId); }));
  // The plain offer appears beside the banner only while it is active itself and is not the very
  // product that the banner sells.
  _plainOffer->SetActive(item.ProductId != _productId && _specialOffersService->IsProductActive(_productId));
}

// Events name the banner's product, which may differ from the _productId that the base dialog was
// opened for.
std::string NoAdsPackDialog::CurrentProductId() const { return _currentShopItem ? _currentShopItem->Id() : ""; }

}  // namespace mornetta

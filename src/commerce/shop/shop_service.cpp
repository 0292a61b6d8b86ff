/*
 * Takes a shop item from payment to granted rewards and keeps the saved record of purchases and
 * revenue. `TryPurchase` checks the store and the connection, pays through the processor for the
 * item's price, and on success hands over to `ProcessShopItemData`, which records and grants
 * inside a `PurchaseGrant`. What a price, reward or condition does is left to the processor
 * tables, so this class mostly fixes the order of the steps. The processors are given `_shopData`
 * in `Initialize`, which has to run before items are checked or bought.
 */
#include "commerce/shop/shop_service.hpp"

#include <algorithm>
#include <memory>
#include <utility>

#include <fmt/format.h>

#include "commerce/shop/shop_config.hpp"
#include "commerce/store/iap_service.hpp"
#include "commerce/store/in_app_segmentation_config.hpp"
#include "commerce/store/purchase_failed_dialog.hpp"
#include "engine/locale/text.hpp"
#include "foundation/storage/path_service.hpp"
#include "foundation/storage/persistence_handler.hpp"
#include "foundation/storage/unit_of_work.hpp"
#include "foundation/ui/ui_service.hpp"
#include "gameplay/ports/analytics.hpp"
#include "gameplay/ports/features.hpp"

namespace mornetta {

// The names are the keys in the analytics JSON, so renaming one changes the events.
void ShopRewardData::Describe(Fields& fields) {
  fields("Reward", Reward);
  fields("Type", Type);
}

void ShopPriceData::Describe(Fields& fields) {
  fields("Price", Price);
  fields("ProductId", ProductId);
}

std::string ToAnalyticsJson(JsonSource value) { return ReplaceAll(ToJson(value), "\n", ""); }

// Uses the same serializer as `_persistenceHandler`, or the answer could differ from what
// `Initialize` then loads.
bool ShopService::AcceptsSaved(const std::string& text) {
  return TextPersistenceHandler::Accepts<mornetta::ShopData>(text, std::make_unique<FieldJsonSerializer>());
}

// The services and tables are kept by reference and must outlive this object; `pathService` is
// needed only here, for the file path. Nothing is loaded until `Initialize`.
ShopService::ShopService(IUiService& uiService, IConnectionNotice& connectionNotice, IIAPService& iapService,
                         IPurchaseAnalytics& purchaseAnalytics, IGamePlayAnalytics& gamePlayAnalytics,
                         const InAppSegmentationConfig& segmentationConfig, const BasePathService& pathService,
                         const ShopConfig& shopConfig, const PriceProcessors& priceProcessors,
                         const RewardProcessors& rewardProcessors, const ShowConditionProcessors& showProcessors,
                         const OnActiveProcessors& onActiveProcessors, const OnPurchaseProcessors& onPurchaseProcessors,
                         const OnResetProcessors& onResetProcessors)
    : _uiService(uiService),
      _connectionNotice(connectionNotice),
      _iapService(iapService),
      _purchaseAnalytics(purchaseAnalytics),
      _gamePlayAnalytics(gamePlayAnalytics),
      _segmentationConfig(segmentationConfig),
      _shopConfig(shopConfig),
      _priceProcessors(priceProcessors),
      _rewardProcessors(rewardProcessors),
      _showProcessors(showProcessors),
      _onActiveProcessors(onActiveProcessors),
      _onPurchaseProcessors(onPurchaseProcessors),
      _onResetProcessors(onResetProcessors),
      _persistenceHandler(pathService.GetShopDataPath(), true, std::make_unique<FieldJsonSerializer>()) {}

void ShopService::Initialize() {
  _shopData = _persistenceHandler.TryLoad<mornetta::ShopData>().value_or(mornetta::ShopData());
  _isLoaded = true;
  InitializeProcessors();
}

// The three tables get the service's own data and file handler. `_onResetProcessors` is left out,
// because `Reset` hands its processors the old and the new data on each call.
void ShopService::InitializeProcessors() {
  const auto initialize = [this](const auto& table) {
    for (const auto& [type, processor] : table.Entries()) processor->Initialize(_persistenceHandler, _shopData);
  };
  initialize(_showProcessors);
  initialize(_onActiveProcessors);
  initialize(_onPurchaseProcessors);
}

void ShopService::Reset() {
  // The old state is moved out first, so the processors below can read what was owned while they
  // write into fresh data. `_shopData` stays the same object, so a reference to it taken during
  // `Initialize` remains valid.
  const auto oldData = std::exchange(_shopData, {});
  _persistenceHandler.Clear();
  for (const auto& item : _shopConfig.ShopItems()) {
    for (const auto& condition : item.Conditions) {
      if (auto* processor = _onResetProcessors.Find(*condition)) {
        processor->Process(*condition, item, oldData, _shopData);
      }
    }
  }
}

void ShopService::SaveData() {
  // Before `Initialize` the data is only the default, and saving it would overwrite the player's
  // file.
  if (_isLoaded) _persistenceHandler.Save(_shopData);
}

// Every condition must hold. An item without conditions is active, and a condition with no show
// processor does not count against it.
bool ShopService::IsItemActive(const ShopItemData& item) const {
  return std::ranges::all_of(item.Conditions, [&](const auto& condition) {
    const auto* processor = _showProcessors.Find(*condition);
    return !processor || processor->IsActive(*condition, item);
  });
}

void ShopService::ActivateItem(const ShopItemData& item) {
  for (const auto& condition : item.Conditions) {
    if (auto* processor = _onActiveProcessors.Find(*condition)) processor->Process(*condition, item);
  }
}

bool ShopService::HasActiveRewardsForAdsWithDelay() {
  return std::ranges::any_of(_shopConfig.ShopItems(), [this](const auto& item) { return IsAdsReadyToShow(item); });
}

// A video item with no delay condition gives false here, even if the shop shows it.
bool ShopService::IsAdsReadyToShow(const ShopItemData& item) const {
  const auto* delay = item.GetCondition<DelayAfterUseCondition>();
  return item.IsPaidByVideo() && delay && _shopData.IsDelayOver(item.ProductId, delay->WaitNextUseSeconds);
}

// The items are const, yet each points to a price object, which is filled in place. An unknown
// product throws midway, when the items before it already have their prices.
void ShopService::InitializeShopPrices(const std::vector<ShopItemData>& items) const {
  for (const auto& item : items) {
    if (auto* price = item.StorePrice()) price->PriceData = GetPriceCurrencyData(item.ProductId);
  }
}

PriceData ShopService::GetPriceCurrencyData(const std::string& productId) const {
  const auto product = _iapService.GetProductById(productId);
  if (!product) throw KeyNotFoundException(fmt::format("ShopService: Product with id '{}' not found.", productId));
  return {product->LocalizedPriceText, product->IsoCurrencyCode, product->LocalizedPrice};
}

// Both arguments are taken by value, because the caller's objects may be gone by the time the
// coroutine resumes after the payment.
Task<bool> ShopService::TryPurchase(ShopItemData item, ShopAnalyticsData analyticsData) {
  // A second press is no failed purchase, so it gets neither a dialog nor an event.
  if (_iapService.IsPurchasePending() || !_connectionNotice.RequireConnection()) co_return false;

  auto& priceProcessor = _priceProcessors.Get(*item.Price);
  // Looked up before the payment, for the events and as the fallback product of the grant. An
  // unlisted product leaves currency and price blank and does not stop the attempt here.
  const auto product = _iapService.GetProductById(item.ProductId);
  const TryPurchaseParams attempt{
      .ProductId = _segmentationConfig.GetFinalProductId(item.ProductId),
      .Type = analyticsData.PlacementType,
      .Currency = product ? product->IsoCurrencyCode : "",
      .Price = product ? Culture::Current().FormatGeneral(product->LocalizedPrice) : "",
      .Promo = item.PromoTitle,
      .Content = GetRewardContent(item.Rewards),
  };
  _purchaseAnalytics.SendTryPurchaseEvent(attempt);

  if (co_await priceProcessor.TryPay(item)) {
    if (ProcessShopItemData(item, analyticsData, product)) co_return true;
    _uiService.ShowScreen<PurchaseFailedDialog>();
    co_return false;
  }
  _shopData.PurchaseCount = SaturatingAdd(_shopData.PurchaseCount, 1);
  SaveData();
  _purchaseAnalytics.SendFailPurchaseEvent({attempt, ""});
  co_return false;
}

bool ShopService::ProcessShopItemData(const ShopItemData& item, const ShopAnalyticsData& analyticsData,
                                      const std::optional<StoreProduct>& listed) {
  // Opened before anything is recorded or granted, so that the changes up to `Commit` fall within
  // it.
  PurchaseGrant grant(_iapService, item.ProductId);
  // The store's own word on what was bought, or else what the catalogue said before the payment.
  const auto product = grant.DeliveredProduct() ? grant.DeliveredProduct() : listed;
  if (item.StorePrice() && product) {
    // Recorded before the event is sent, because the event carries the revenue sums with this
    // purchase in them: 1.99 USD saved earlier and 0.99 USD now are sent as "USD:2.98;".
    RecordStorePurchase(*product);
    SendPurchaseAnalytics(item, *product, analyticsData);
  }
  _rewardProcessors.Grant(item.Rewards);
  _gamePlayAnalytics.SendRewardCollectedEvent({analyticsData.IsFree, analyticsData.RewardPlacement,
                                               GetRewardContent(item.Rewards),
                                               AnalyticsLiteral::PurchaseCollectType::store});
  _onPurchaseProcessors.Record(item);
  const bool isGranted = grant.Commit();
  // The balances showed what the grant gave.
  if (!isGranted) _rewardProcessors.AnnounceHeld(item.Rewards);
  return isGranted;
}

void ShopService::GrantNoAds(const std::string& productId) {
  // The reward and the shop's record are written within one unit, so `Commit` comes last, after
  // both.
  UnitOfWork unit;
  _rewardProcessors.Grant({std::make_shared<NoAdsReward>()});
  if (!_shopData.HasUniqReward(NoAdsReward::kRewardType)) {
    _shopData.UniqRewardConditions.push_back({{productId}, std::string(NoAdsReward::kRewardType)});
  }
  FindOrAddRecord(_shopData.ClosedMarkerConditions, productId);
  SaveData();
  unit.Commit();
}

// The purchase counts and adds to the sums by currency.
void ShopService::RecordStorePurchase(const StoreProduct& product) {
  _shopData.PurchaseCount = SaturatingAdd(_shopData.PurchaseCount, 1);
  auto& sums = _shopData.InAppRevenue;
  // One entry for each currency: with USD 1.99 saved, a purchase of USD 0.99 makes it 2.98, and
  // one of EUR 0.99 starts a new entry.
  if (const auto sum = std::ranges::find(sums, product.IsoCurrencyCode, &RevenueData::Currency); sum != sums.end()) {
    sum->Price += product.LocalizedPrice;
  } else {
    sums.push_back({product.IsoCurrencyCode, product.LocalizedPrice});
  }
  SaveData();
}

void ShopService::SendPurchaseAnalytics(const ShopItemData& item, const StoreProduct& product,
                                        const ShopAnalyticsData& analyticsData) const {
  _purchaseAnalytics.SendShopPurchaseEvent({
      .ProductId = product.Id,
      .Type = analyticsData.PlacementType,
      .Currency = product.IsoCurrencyCode,
      .CountPurchases = 1,
      .Revenue = product.LocalizedPrice,
      .InAppRevenue = GetInAppRevenue(),
      .Placement = analyticsData.Placement,
      .Promo = item.PromoTitle,
      .Content = GetRewardContent(item.Rewards),
  });
  _purchaseAnalytics.SendAfPurchase({product.IsoCurrencyCode, product.Id, product.LocalizedPrice, 1});
}

// All the sums: "USD:2.98;EUR:0.99;".
std::string ShopService::GetInAppRevenue() const {
  std::string text;
  for (const auto& sum : _shopData.InAppRevenue)
    text += fmt::format("{0}:{1};", sum.Currency, Culture::Current().FormatGeneral(sum.Price));
  return text;
}

std::string ShopService::GetRewardContent(const RewardList& rewards) {
  std::vector<ShopRewardData> content;
  // The kinds are tried in turn, and a reward of none of the three is left out. 250 coins and the
  // removal of adverts give two entries, "250" of "coins" and "1" of "no_ads".
  for (const auto& reward : rewards) {
    if (const auto* coins = dynamic_cast<const CoinReward*>(reward.get())) {
      content.push_back({std::to_string(coins->Count), "coins"});
    } else if (const auto* boosters = dynamic_cast<const BoosterReward*>(reward.get())) {
      content.push_back({std::to_string(boosters->Count), std::string(EnumName(boosters->BoosterName))});
    } else if (dynamic_cast<const NoAdsReward*>(reward.get())) {
      content.push_back({"1", "no_ads"});
    }
  }
  return ToAnalyticsJson(content);
}

}  // namespace mornetta

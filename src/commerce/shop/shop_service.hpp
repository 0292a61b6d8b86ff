#pragma once

#include <optional>
#include <string>
#include <vector>

#include "commerce/shop/processor_tables.hpp"
#include "engine/ports/store.hpp"
#include "foundation/storage/persistence_handler.hpp"
#include "gameplay/ports/analytics_literal.hpp"
#include "gameplay/ports/meta_features.hpp"

namespace mornetta {

class BasePathService;
class IConnectionNotice;
class IGamePlayAnalytics;
class IIAPService;
class InAppSegmentationConfig;
class IPurchaseAnalytics;
class IUiService;
class ShopConfig;

struct ShopAnalyticsData {
  bool IsFree = false;
  AnalyticsLiteral::PurchasePlacementType PlacementType{};
  AnalyticsLiteral::SpecialOfferPlacement Placement{};
  AnalyticsLiteral::PurchaseRewardPlacement RewardPlacement{};
};

struct ShopRewardData {
  std::string Reward;
  std::string Type;

  void Describe(Fields& fields);
};

struct ShopPriceData {
  std::string Price;
  std::string ProductId;

  void Describe(Fields& fields);
};

// Indented JSON on one line, as the analytics take it.
std::string ToAnalyticsJson(JsonSource value);

// Buys, grants and shows the catalogue's items, and keeps the shop's saved state.
class ShopService final : public IShopRewards {
 public:
  ShopService(IUiService& uiService, IConnectionNotice& connectionNotice, IIAPService& iapService,
              IPurchaseAnalytics& purchaseAnalytics, IGamePlayAnalytics& gamePlayAnalytics,
              const InAppSegmentationConfig& segmentationConfig, const BasePathService& pathService,
              const ShopConfig& shopConfig, const PriceProcessors& priceProcessors,
              const RewardProcessors& rewardProcessors, const ShowConditionProcessors& showProcessors,
              const OnActiveProcessors& onActiveProcessors, const OnPurchaseProcessors& onPurchaseProcessors,
              const OnResetProcessors& onResetProcessors);

  void Initialize();
  // Whether the text would be read whole as this record's saved file.
  static bool AcceptsSaved(const std::string& text);
  // For the deletion of the player's data, after the other records: what was bought for good is granted again.
  void Reset();
  const mornetta::ShopData& ShopData() const { return _shopData; }
  void SaveData();

  bool IsItemActive(const ShopItemData& item) const;
  void ActivateItem(const ShopItemData& item);
  bool HasActiveRewardsForAdsWithDelay() override;
  // A product that the store does not know is a `KeyNotFoundException`.
  void InitializeShopPrices(const std::vector<ShopItemData>& items) const;

  // True when the item was paid and granted. A store purchase whose rewards could not be saved is taken back, and the
  // player is told, as of a purchase that the store refused; it stays unfinished, and comes again.
  Task<bool> TryPurchase(ShopItemData item, ShopAnalyticsData analyticsData);
  // False when the rewards could not be saved, and were taken back.
  // `listed` is the product as the catalogue gave it before the payment, for a grant that the store is not delivering.
  bool ProcessShopItemData(const ShopItemData& item, const ShopAnalyticsData& analyticsData,
                           const std::optional<StoreProduct>& listed = std::nullopt);
  // Grants the removal of adverts alone, with no analytics, as bought with that product.
  void GrantNoAds(const std::string& productId);

  static std::string GetRewardContent(const RewardList& rewards);

 private:
  void InitializeProcessors();
  void RecordStorePurchase(const StoreProduct& product);
  void SendPurchaseAnalytics(const ShopItemData& item, const StoreProduct& product,
                             const ShopAnalyticsData& analyticsData) const;
  std::string GetInAppRevenue() const;
  PriceData GetPriceCurrencyData(const std::string& productId) const;
  bool IsAdsReadyToShow(const ShopItemData& item) const;

  IUiService& _uiService;
  IConnectionNotice& _connectionNotice;
  IIAPService& _iapService;
  IPurchaseAnalytics& _purchaseAnalytics;
  IGamePlayAnalytics& _gamePlayAnalytics;
  const InAppSegmentationConfig& _segmentationConfig;
  const ShopConfig& _shopConfig;
  const PriceProcessors& _priceProcessors;
  const RewardProcessors& _rewardProcessors;
  const ShowConditionProcessors& _showProcessors;
  const OnActiveProcessors& _onActiveProcessors;
  const OnPurchaseProcessors& _onPurchaseProcessors;
  const OnResetProcessors& _onResetProcessors;

  FilePersistenceHandler _persistenceHandler;
  mornetta::ShopData _shopData;
  bool _isLoaded = false;
};

}  // namespace mornetta

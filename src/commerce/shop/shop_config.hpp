#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commerce/shop/shop_item.hpp"
#include "foundation/config/config.hpp"

namespace mornetta {

// One product as a designer writes it. A condition is switched on by being there. What it points to is shared by every
// item that is built from it, so a store price that is filled in once shows in all later reads.
struct ShopItemDataSerializationWrapper {
  std::string ProductId;
  std::string PromoTitle;
  mornetta::ProductType ProductType{};

  bool IsAdsPrice = false;
  std::shared_ptr<mornetta::PurchasePrice> PurchasePrice = std::make_shared<mornetta::PurchasePrice>();

  bool NoAdsReward = false;
  std::shared_ptr<CoinReward> Coins = std::make_shared<CoinReward>();
  std::vector<std::shared_ptr<BoosterReward>> Boosters;

  std::shared_ptr<mornetta::LevelTimerCondition> LevelTimerCondition;
  std::shared_ptr<mornetta::DelayAfterUseCondition> DelayAfterUseCondition;
  bool IsNonConsumableCondition = false;
  std::shared_ptr<mornetta::UniqRewardCondition> UniqRewardCondition;
  std::shared_ptr<mornetta::OnCloseCondition> OnCloseCondition;
  bool AddClosedMarker = false;
  std::shared_ptr<mornetta::SaveProductWithUniqRewardOnDeleteMarker> SaveProductWithUniqRewardOnDeleteMarker;

  void Describe(Fields& fields);
};

// Everything that the shop and the special offers sell.
class ShopConfig final : public Config {
 public:
  using Form = ShopItemDataSerializationWrapper;

  static constexpr std::string_view kFile = "shop";

  // Built anew on each read.
  std::vector<ShopItemData> ShopItems() const;
  std::optional<ShopItemData> FindItem(std::string_view productId) const;
  // The items that are paid in money, for registering with the store.
  std::vector<ProductData> StoreProducts() const;

  static std::shared_ptr<BasePrice> GetPrice(const Form& form);
  static RewardList GetRewards(const Form& form);
  static ConditionList GetConditions(const Form& form);

  std::string_view RemoteKey() const override { return "shop_settings"; }
  void Describe(Fields& fields) override;

 private:
  static ShopItemData Build(const Form& form);

  std::vector<Form> _shopItemsSerializationWrappers;
};

}  // namespace mornetta

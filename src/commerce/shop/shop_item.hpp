#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/ports/store.hpp"
#include "foundation/util/game_enums.hpp"

// What a product costs, grants and depends on. The exact type of each object is its meaning: the shop finds a
// processor by it.
namespace mornetta {

class Fields;

struct BasePrice {
  virtual ~BasePrice() = default;
};

// One rewarded video.
struct AdsPrice : BasePrice {};

struct PriceData {
  std::string PriceText;
  std::string Currency;
  double Price = 0;
};

struct PurchasePrice : BasePrice {
  static constexpr float DiscountEpsilon = 0.001F;

  // Empty until the store has been asked.
  mornetta::PriceData PriceData;
  // The fraction that is taken off the full price.
  float Discount = 0;

  // "USD 2.99"
  std::string Text() const;
  // These are none without a discount.
  std::optional<std::string> FullPriceText() const;
  std::optional<int> DiscountPercent() const;
};

struct BaseReward {
  virtual ~BaseReward() = default;
};

struct NoAdsReward : BaseReward {
  // Its name as a one-time reward, in the catalogue and in the saved shop state.
  static constexpr std::string_view kRewardType = "mornetta.runtime.configs.NoAdsReward";
};

struct CoinReward : BaseReward {
  int Count = 0;

  void Describe(Fields& fields);
};

struct BoosterReward : BaseReward {
  mornetta::BoosterName BoosterName{};
  int Count = 0;

  void Describe(Fields& fields);
};

using RewardList = std::vector<std::shared_ptr<const BaseReward>>;

struct BaseCondition {
  virtual ~BaseCondition() = default;
};

struct SimpleCondition : BaseCondition {
  bool IsActive = false;
};

// Shown for a while each time that the player reaches one of the levels.
struct LevelTimerCondition : BaseCondition {
  float DurationSeconds = 0;
  std::vector<int> LevelsToOpen;  // ascending

  // The first level of the band that holds this one.
  std::optional<int> BandOf(int levelNumber) const;
  void Describe(Fields& fields);
};

struct DelayAfterUseCondition : BaseCondition {
  float WaitNextUseSeconds = 0;

  void Describe(Fields& fields);
};

// Shown until any product has granted the reward.
struct UniqRewardCondition : BaseCondition {
  std::string UniqRewardType;

  void Describe(Fields& fields);
};

struct NonConsumableCondition : BaseCondition {};

// Hidden until one of the products, carrying a `ClosedMarker`, has been bought.
struct OnCloseCondition : BaseCondition {
  std::vector<std::string> ClosedProductsToOpen;

  void Describe(Fields& fields);
};

struct ClosedMarker : BaseCondition {};

// When the player's data is deleted, whoever had the one-time reward is granted the product again.
struct SaveProductWithUniqRewardOnDeleteMarker : BaseCondition {
  std::string UniqRewardType;
  std::string ProductToProcess;

  void Describe(Fields& fields);
};

using ConditionList = std::vector<std::shared_ptr<const BaseCondition>>;

struct ShopItemData {
  std::string ProductId;  // always the base id
  std::string PromoTitle;
  mornetta::ProductType ProductType{};
  RewardList Rewards;
  std::shared_ptr<BasePrice> Price;
  ConditionList Conditions;

  // Null for an item that is not paid in money.
  PurchasePrice* StorePrice() const { return dynamic_cast<PurchasePrice*>(Price.get()); }
  bool IsPaidByVideo() const { return dynamic_cast<const AdsPrice*>(Price.get()) != nullptr; }
  bool RemovesAds() const;

  // The first condition of exactly that type, or null.
  template <class T>
  const T* GetCondition() const {
    return static_cast<const T*>(FindCondition(typeid(T)));
  }
  template <class T>
  bool HasCondition() const {
    return GetCondition<T>() != nullptr;
  }

 private:
  const BaseCondition* FindCondition(const std::type_info& type) const;
};

}  // namespace mornetta

/*
 * Turns the catalogue's forms into shop items and lists the products to register with the store.
 * `Describe` binds the JSON names, and `Build` then puts an item together from its rewards, price
 * and conditions, leaving out what is switched off or empty. Store prices, coins, boosters and
 * most conditions are passed on as the form's own objects, not as copies.
 */
#include "commerce/shop/shop_config.hpp"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>

#include "engine/core/errors.hpp"
#include "engine/json/fields.hpp"

namespace mornetta {

void ShopItemDataSerializationWrapper::Describe(Fields& fields) {
  fields("product_id", ProductId);
  fields("promo_title", PromoTitle);
  fields("product_type", ProductType);
  fields("ads_price", IsAdsPrice);
  // The price and the coins are dereferenced here, so both must exist even for an item that uses
  // neither. The form's defaults see to that.
  fields("discount", PurchasePrice->Discount);
  fields("no_ads", NoAdsReward);
  fields("coins", Coins->Count);
  fields("boosters", Boosters);
  fields("level_timer", LevelTimerCondition);
  fields("delay_after_use", DelayAfterUseCondition);
  fields("non_consumable", IsNonConsumableCondition);
  fields("uniq_reward", UniqRewardCondition);
  fields("on_close", OnCloseCondition);
  fields("closed_marker", AddClosedMarker);
  fields("save_on_delete", SaveProductWithUniqRewardOnDeleteMarker);

  // Checked once the fields are bound. The full price is worked out by dividing by 1 - Discount,
  // so a discount of 1 would divide by zero.
  if (PurchasePrice->Discount < 0 || PurchasePrice->Discount >= 1) {
    throw FormatException(fmt::format("The discount of '{}' must be at least 0 and less than 1.", ProductId));
  }
}

void ShopConfig::Describe(Fields& fields) { fields("items", _shopItemsSerializationWrappers); }

std::vector<ShopItemData> ShopConfig::ShopItems() const {
  std::vector<ShopItemData> items;
  items.reserve(_shopItemsSerializationWrappers.size());
  std::ranges::transform(_shopItemsSerializationWrappers, std::back_inserter(items), Build);
  return items;
}

std::optional<ShopItemData> ShopConfig::FindItem(std::string_view productId) const {
  // With duplicate ids the first form wins.
  const auto form = std::ranges::find(_shopItemsSerializationWrappers, productId, &Form::ProductId);
  return form == _shopItemsSerializationWrappers.end() ? std::nullopt : std::optional(Build(*form));
}

std::vector<ProductData> ShopConfig::StoreProducts() const {
  std::vector<ProductData> products;
  for (const Form& form : _shopItemsSerializationWrappers) {
    if (!form.IsAdsPrice) products.push_back({form.ProductId, form.ProductType});
  }
  return products;
}

ShopItemData ShopConfig::Build(const Form& form) {
  return {form.ProductId, form.PromoTitle, form.ProductType, GetRewards(form), GetPrice(form), GetConditions(form)};
}

std::shared_ptr<BasePrice> ShopConfig::GetPrice(const Form& form) {
  // The video flag decides alone: the form's store price exists by default, so its presence says
  // nothing.
  if (form.IsAdsPrice) return std::make_shared<AdsPrice>();
  return form.PurchasePrice;
}

RewardList ShopConfig::GetRewards(const Form& form) {
  RewardList rewards;
  if (form.NoAdsReward) rewards.push_back(std::make_shared<NoAdsReward>());
  // The coin object exists by default as well, so a count of zero is what means no coins.
  if (form.Coins->Count > 0) rewards.push_back(form.Coins);
  for (const auto& booster : form.Boosters) {
    if (booster && booster->Count > 0) rewards.push_back(booster);
  }
  return rewards;
}

ConditionList ShopConfig::GetConditions(const Form& form) {
  ConditionList conditions{
      form.DelayAfterUseCondition,
      form.IsNonConsumableCondition ? std::make_shared<NonConsumableCondition>() : nullptr,
      form.UniqRewardCondition,
      form.OnCloseCondition,
      form.LevelTimerCondition,
      form.AddClosedMarker ? std::make_shared<ClosedMarker>() : nullptr,
      form.SaveProductWithUniqRewardOnDeleteMarker,
  };
  // Conditions that are switched off are null until here. They must go, as the lookup in
  // `ShopItemData` dereferences each entry.
  std::erase(conditions, nullptr);
  return conditions;
}

}  // namespace mornetta

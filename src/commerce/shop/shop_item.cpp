/*
 * Words the prices, finds the level band of a timer, and searches an item's rewards and conditions
 * by their runtime type.
 */
#include "commerce/shop/shop_item.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/json/fields.hpp"
#include "engine/locale/culture.hpp"
#include "engine/locale/text.hpp"

namespace mornetta {
namespace {

std::string Money(std::string_view currency, double amount) {
  // The amount is rounded to two decimals first. Where the culture uses a comma, 2.99 becomes
  // "2,99".
  const auto digits = ReplaceAll(fmt::format("{:.2f}", amount), ".", Culture::Current().DecimalSeparator());
  return fmt::format("{} {}", currency, digits);
}

}  // namespace

std::string PurchasePrice::Text() const { return Money(PriceData.Currency, PriceData.Price); }

std::optional<std::string> PurchasePrice::FullPriceText() const {
  if (Discount <= DiscountEpsilon) return std::nullopt;
  // The store's price already has the discount taken off, so this works backwards: 3.00 at a
  // discount of 0.25 gives 3.00 / 0.75 = 4.00. The discount must be below 1, which loading the
  // config checks.
  return Money(PriceData.Currency, static_cast<float>(PriceData.Price) / (1 - Discount));
}

std::optional<int> PurchasePrice::DiscountPercent() const {
  if (Discount <= DiscountEpsilon) return std::nullopt;
  // Cuts the fraction off: 0.125 gives 12.
  return static_cast<int>(Discount * 100);
}

void CoinReward::Describe(Fields& fields) { fields("count", Count); }

void BoosterReward::Describe(Fields& fields) {
  fields("booster", BoosterName);
  fields("count", Count);
}

// Each entry opens a band that lasts until the next, and the last has no end. With 5, 10 and 20,
// level 12 gives 10, level 25 gives 20 and level 3 gives none. This relies on the ascending order.
std::optional<int> LevelTimerCondition::BandOf(int levelNumber) const {
  for (auto start = LevelsToOpen.begin(); start != LevelsToOpen.end(); ++start) {
    const auto next = start + 1;
    if (levelNumber >= *start && (next == LevelsToOpen.end() || levelNumber < *next)) return *start;
  }
  return std::nullopt;
}

void LevelTimerCondition::Describe(Fields& fields) {
  fields("duration_seconds", DurationSeconds);
  fields("levels_to_open", LevelsToOpen);
}

void DelayAfterUseCondition::Describe(Fields& fields) { fields("wait_next_use_seconds", WaitNextUseSeconds); }

void UniqRewardCondition::Describe(Fields& fields) { fields("reward_type", UniqRewardType); }

void OnCloseCondition::Describe(Fields& fields) { fields("closed_products_to_open", ClosedProductsToOpen); }

void SaveProductWithUniqRewardOnDeleteMarker::Describe(Fields& fields) {
  fields("reward_type", UniqRewardType);
  fields("product_to_process", ProductToProcess);
}

bool ShopItemData::RemovesAds() const {
  return std::ranges::any_of(Rewards, [](const auto& it) { return dynamic_cast<const NoAdsReward*>(it.get()); });
}

const BaseCondition* ShopItemData::FindCondition(const std::type_info& type) const {
  for (const auto& held : Conditions) {
    // Matches the exact type and not a derived one, which makes the static cast in `GetCondition`
    // valid. The reference is needed for `typeid` to see the object's runtime type.
    if (const BaseCondition& condition = *held; typeid(condition) == type) return &condition;
  }
  return nullptr;
}

}  // namespace mornetta

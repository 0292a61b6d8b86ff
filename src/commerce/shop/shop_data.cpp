/*
 * Binds the shop's saved state to its field names and answers questions about it. The questions by
 * product look up that product's record, and a missing one reads as not bought, no wait left or a
 * timer that never ran. Stored times are text, and reading one may correct it in place, even from
 * a const method.
 */
#include "commerce/shop/shop_data.hpp"

#include "engine/core/time.hpp"
#include "engine/json/fields.hpp"
#include "foundation/util/value_extensions.hpp"

namespace mornetta {
namespace {

double SecondsSince(DateTime time) { return Seconds(DateTime::Now() - time).count(); }

// A time later than the clock's, as a clock set back leaves it, is taken as now, and kept so until the next save
// writes it: a wait or a timer then runs no longer than its own length.
DateTime NoLaterThanNow(std::string& stored) {
  const DateTime time = StringExtensions::ToDateTime(stored);
  if (time <= DateTime::Now()) return time;
  stored = DateTime::Now().ToString(StringExtensions::kDateTimePattern);
  // Read back from the text, so this call returns the same value as later ones, at the precision
  // that the pattern keeps.
  return StringExtensions::ToDateTime(stored);
}

}  // namespace

// These names are the keys of the saved state: after a renaming, values saved under the old key
// are no longer found.
void BaseActivationConditionData::Describe(Fields& fields) { fields("ProductId", ProductId); }

void DelayAfterUseConditionData::Describe(Fields& fields) {
  // `Describe` is not virtual and hides the base's, so the product id has to be bound by this
  // explicit call.
  BaseActivationConditionData::Describe(fields);
  fields("LastShown", LastShown);
}

void NonConsumableConditionData::Describe(Fields& fields) {
  BaseActivationConditionData::Describe(fields);
  fields("IsBought", IsBought);
}

void UniqRewardConditionData::Describe(Fields& fields) {
  BaseActivationConditionData::Describe(fields);
  fields("RewardType", RewardType);
}

void OpenLevelCloseTimerConditionData::Describe(Fields& fields) {
  BaseActivationConditionData::Describe(fields);
  fields("StartTime", StartTime);
  fields("OpenOnLevels", OpenOnLevels);
}

void RevenueData::Describe(Fields& fields) {
  fields("Currency", Currency);
  fields("Price", Price);
}

void ShopData::Describe(Fields& fields) {
  fields("DelayAfterUseConditions", DelayAfterUseConditions);
  fields("NonConsumableConditions", NonConsumableConditions);
  fields("UniqRewardConditions", UniqRewardConditions);
  fields("OpenLevelCloseTimerConditions", OpenLevelCloseTimerConditions);
  fields("ClosedMarkerConditions", ClosedMarkerConditions);
  fields("PurchaseCount", PurchaseCount);
  fields("InAppRevenue", InAppRevenue);
}

// Asks by reward and not by product, so a grant by any product counts.
bool ShopData::HasUniqReward(std::string_view rewardType) const {
  return std::ranges::count(UniqRewardConditions, rewardType, &UniqRewardConditionData::RewardType) > 0;
}

bool ShopData::IsNonConsumableBought(std::string_view productId) const {
  const auto* record = FindRecord(NonConsumableConditions, productId);
  // A record alone is not enough, as its flag starts out false.
  return record && record->IsBought;
}

bool ShopData::IsDelayOver(std::string_view productId, float waitSeconds) const {
  const auto* record = FindRecord(DelayAfterUseConditions, productId);
  // With a wait of 3600 seconds, a use 3000 seconds ago still blocks, and one exactly 3600 seconds
  // ago no longer does.
  return !record || SecondsSince(NoLaterThanNow(record->LastShown)) >= waitSeconds;
}

DateTime ShopData::TimerStart(std::string_view productId) const {
  const auto* record = FindRecord(OpenLevelCloseTimerConditions, productId);
  return record ? NoLaterThanNow(record->StartTime) : DateTime::MinValue();
}

bool ShopData::IsTimerActive(std::string_view productId, float durationSeconds) const {
  // A timer that never ran starts at the minimum date, so its elapsed time is far beyond ordinary
  // durations and it counts as inactive. With 600 seconds, it is active at 599 and over at 600.
  return SecondsSince(TimerStart(productId)) < durationSeconds;
}

bool ShopData::IsBandOpened(std::string_view productId, int band) const {
  const auto* record = FindRecord(OpenLevelCloseTimerConditions, productId);
  return record && std::ranges::count(record->OpenOnLevels, band) > 0;
}

}  // namespace mornetta

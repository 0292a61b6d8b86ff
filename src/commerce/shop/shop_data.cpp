#include "commerce/shop/shop_data.hpp"

#include "engine/core/time.hpp"
#include "engine/json/fields.hpp"
#include "foundation/util/value_extensions.hpp"

namespace mornetta {
namespace {

double SecondsSince(DateTime time) { return Seconds(DateTime::Now() - time).count(); }

}  // namespace

void BaseActivationConditionData::Describe(Fields& fields) { fields("ProductId", ProductId); }

void DelayAfterUseConditionData::Describe(Fields& fields) {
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

bool ShopData::HasUniqReward(std::string_view rewardType) const {
  return std::ranges::count(UniqRewardConditions, rewardType, &UniqRewardConditionData::RewardType) > 0;
}

bool ShopData::IsNonConsumableBought(std::string_view productId) const {
  const auto* record = FindRecord(NonConsumableConditions, productId);
  return record && record->IsBought;
}

bool ShopData::IsDelayOver(std::string_view productId, float waitSeconds) const {
  const auto* record = FindRecord(DelayAfterUseConditions, productId);
  return !record || SecondsSince(StringExtensions::ToDateTime(record->LastShown)) >= waitSeconds;
}

DateTime ShopData::TimerStart(std::string_view productId) const {
  const auto* record = FindRecord(OpenLevelCloseTimerConditions, productId);
  return record ? StringExtensions::ToDateTime(record->StartTime) : DateTime::MinValue();
}

bool ShopData::IsTimerActive(std::string_view productId, float durationSeconds) const {
  return SecondsSince(TimerStart(productId)) < durationSeconds;
}

bool ShopData::IsBandOpened(std::string_view productId, int band) const {
  const auto* record = FindRecord(OpenLevelCloseTimerConditions, productId);
  return record && std::ranges::count(record->OpenOnLevels, band) > 0;
}

}  // namespace mornetta

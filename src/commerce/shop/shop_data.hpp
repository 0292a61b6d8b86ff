#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/locale/date_time.hpp"

namespace mornetta {

class Fields;

struct BaseActivationConditionData {
  std::string ProductId;  // the base id

  void Describe(Fields& fields);
};

struct DelayAfterUseConditionData : BaseActivationConditionData {
  // Taken back to now when it is read later than now (see shop_data.cpp).
  mutable std::string LastShown;

  void Describe(Fields& fields);
};

struct NonConsumableConditionData : BaseActivationConditionData {
  bool IsBought = false;

  void Describe(Fields& fields);
};

struct UniqRewardConditionData : BaseActivationConditionData {
  std::string RewardType;

  void Describe(Fields& fields);
};

struct OpenLevelCloseTimerConditionData : BaseActivationConditionData {
  // Likewise.
  mutable std::string StartTime;
  std::vector<int> OpenOnLevels;

  void Describe(Fields& fields);
};

struct ClosedMarkerConditionData : BaseActivationConditionData {};

struct RevenueData {
  std::string Currency;
  double Price = 0;

  void Describe(Fields& fields);
};

// The product's record in one of the lists below, or null.
auto* FindRecord(auto& records, std::string_view productId) {
  const auto found = std::ranges::find(records, productId, &BaseActivationConditionData::ProductId);
  return found == records.end() ? nullptr : &*found;
}

template <class Record>
Record& FindOrAddRecord(std::vector<Record>& records, const std::string& productId) {
  auto* found = FindRecord(records, productId);
  return found ? *found : records.emplace_back(Record{{productId}});
}

// What the shop remembers. Its times are the device's local ones, as text; one that cannot be read is long past.
struct ShopData {
  std::vector<DelayAfterUseConditionData> DelayAfterUseConditions;
  std::vector<NonConsumableConditionData> NonConsumableConditions;
  std::vector<UniqRewardConditionData> UniqRewardConditions;
  std::vector<OpenLevelCloseTimerConditionData> OpenLevelCloseTimerConditions;
  std::vector<ClosedMarkerConditionData> ClosedMarkerConditions;
  int PurchaseCount = 0;
  std::vector<RevenueData> InAppRevenue;

  bool HasUniqReward(std::string_view rewardType) const;
  bool IsNonConsumableBought(std::string_view productId) const;
  bool IsDelayOver(std::string_view productId, float waitSeconds) const;
  // The minimum date for a timer that never ran.
  DateTime TimerStart(std::string_view productId) const;
  bool IsTimerActive(std::string_view productId, float durationSeconds) const;
  bool IsBandOpened(std::string_view productId, int band) const;

  void Describe(Fields& fields);
};

}  // namespace mornetta

/*
 * Declares the strategies behind the shop's prices, rewards and conditions: how to pay, what to
 * grant, whether an item is shown, and what to do when it becomes active, is bought or the shop
 * data is reset. The exact type of a price, reward or condition is what selects the processor. The
 * services and tables come in as references and are not owned, so they have to outlive the
 * processors.
 */
#pragma once

#include "commerce/shop/processor_tables.hpp"

namespace mornetta {

class CurrencyService;
class IAds;
class IIAPService;
class IUiService;
class ShopConfig;
class UserData;

class AdsPriceProcessor final : public BasePriceProcessor {
 public:
  explicit AdsPriceProcessor(IAds& ads) : _ads(ads) {}
  // The item comes by value, so an implementation that suspends keeps its own copy and does not
  // depend on the caller's.
  Task<bool> TryPay(ShopItemData item) override;

 private:
  IAds& _ads;
};

class PurchasePriceProcessor final : public BasePriceProcessor {
 public:
  PurchasePriceProcessor(IIAPService& iapService, IUiService& uiService)
      : _iapService(iapService), _uiService(uiService) {}
  Task<bool> TryPay(ShopItemData item) override;

 private:
  IIAPService& _iapService;
  IUiService& _uiService;
};

// Leaves `AnnounceHeld` as the base has it, unlike the coin and booster processors.
class NoAdsRewardProcessor final : public BaseRewardProcessor {
 public:
  explicit NoAdsRewardProcessor(IAds& ads) : _ads(ads) {}
  void ProcessReward(const BaseReward& reward) override;

 private:
  IAds& _ads;
};

class CoinRewardProcessor final : public BaseRewardProcessor {
 public:
  explicit CoinRewardProcessor(CurrencyService& currencyService) : _currencyService(currencyService) {}
  void ProcessReward(const BaseReward& reward) override;
  void AnnounceHeld(const BaseReward& reward) override;

 private:
  CurrencyService& _currencyService;
};

class BoosterRewardProcessor final : public BaseRewardProcessor {
 public:
  explicit BoosterRewardProcessor(UserData& userData) : _userData(userData) {}
  void ProcessReward(const BaseReward& reward) override;
  void AnnounceHeld(const BaseReward& reward) override;

 private:
  UserData& _userData;
};

// Reads the player's data through a const reference, so asking whether an item is shown cannot
// change it from here.
class LevelTimerShowConditionProcessor final : public BaseShowConditionProcessor {
 public:
  explicit LevelTimerShowConditionProcessor(const UserData& userData) : _userData(userData) {}
  bool IsActive(const BaseCondition& condition, const ShopItemData& item) const override;

 private:
  const UserData& _userData;
};

// The condition arrives as its base type. Selection by exact type is what lets an implementation
// cast it down to reach fields such as the waiting time.
class DelayAfterUseShowConditionProcessor final : public BaseShowConditionProcessor {
 public:
  bool IsActive(const BaseCondition& condition, const ShopItemData& item) const override;
};

class UniqRewardShowConditionProcessor final : public BaseShowConditionProcessor {
 public:
  bool IsActive(const BaseCondition& condition, const ShopItemData& item) const override;
};

class NonConsumableShowConditionProcessor final : public BaseShowConditionProcessor {
 public:
  bool IsActive(const BaseCondition& condition, const ShopItemData& item) const override;
};

class SimpleShowConditionProcessor final : public BaseShowConditionProcessor {
 public:
  bool IsActive(const BaseCondition& condition, const ShopItemData& item) const override;
};

class OnCloseShowConditionProcessor final : public BaseShowConditionProcessor {
 public:
  bool IsActive(const BaseCondition& condition, const ShopItemData& item) const override;
};

// The controller activates the shown items again after a granted purchase, so work done on
// activation has to bear being repeated for the same product.
class LevelTimerOnActiveProcessor final : public BaseOnActiveProcessor {
 public:
  explicit LevelTimerOnActiveProcessor(const UserData& userData) : _userData(userData) {}
  void Process(const BaseCondition& condition, const ShopItemData& item) override;

 private:
  const UserData& _userData;
};

// Purchase processors get the item without the condition. Whatever they need from it has to be
// looked up on the item with `GetCondition`.
class DelayAfterUseOnPurchaseConditionProcessor final : public BaseOnPurchaseConditionProcessor {
 public:
  void Process(const ShopItemData& item) override;
};

class UniqRewardOnPurchaseConditionProcessor final : public BaseOnPurchaseConditionProcessor {
 public:
  void Process(const ShopItemData& item) override;
};

class NonConsumableOnPurchaseConditionProcessor final : public BaseOnPurchaseConditionProcessor {
 public:
  void Process(const ShopItemData& item) override;
};

// Gets the shop data from before and after the reset, since a record of the one-time reward may be
// left in the old data alone. The marker names the product by id, and the config can turn that id
// into an item.
class SaveProductWithUniqRewardOnDeleteProcessor final : public BaseOnResetProcessor {
 public:
  SaveProductWithUniqRewardOnDeleteProcessor(const RewardProcessors& rewardProcessors,
                                             const OnPurchaseProcessors& onPurchaseProcessors,
                                             const ShopConfig& shopConfig)
      : _rewardProcessors(rewardProcessors), _onPurchaseProcessors(onPurchaseProcessors), _shopConfig(shopConfig) {}
  void Process(const BaseCondition& condition, const ShopItemData& item, const ShopData& oldData,
               const ShopData& newData) override;

 private:
  // References to whole tables, not copies, so entries that are added after construction are seen
  // too.
  const RewardProcessors& _rewardProcessors;
  const OnPurchaseProcessors& _onPurchaseProcessors;
  const ShopConfig& _shopConfig;
};

}  // namespace mornetta

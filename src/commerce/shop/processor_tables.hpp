#pragma once

#include <map>
#include <typeindex>

#include "commerce/shop/shop_data.hpp"
#include "commerce/shop/shop_item.hpp"
#include "engine/core/object.hpp"
#include "engine/tasks/task.hpp"

// The six families of processors that give the catalogue's prices, rewards and conditions their meaning.
namespace mornetta {

class PersistenceHandler;

// A processor that works on the shop's saved state.
class ShopDataProcessor {
 public:
  virtual ~ShopDataProcessor() = default;
  void Initialize(PersistenceHandler& persistenceHandler, ShopData& shopData);

 protected:
  void Save() const;

  Injected<ShopData> _shopData;

 private:
  Injected<PersistenceHandler> _persistenceHandler;
};

class BasePriceProcessor {
 public:
  virtual ~BasePriceProcessor() = default;
  virtual Task<bool> TryPay(ShopItemData item) = 0;
};

class BaseRewardProcessor {
 public:
  virtual ~BaseRewardProcessor() = default;
  virtual void ProcessReward(const BaseReward& reward) = 0;
  // The reward could not be saved, and was taken back: what shows the amount held shows it again.
  virtual void AnnounceHeld(const BaseReward& /*reward*/) {}
};

class BaseShowConditionProcessor : public ShopDataProcessor {
 public:
  virtual bool IsActive(const BaseCondition& condition, const ShopItemData& item) const = 0;
};

// Runs whenever an item is shown.
class BaseOnActiveProcessor : public ShopDataProcessor {
 public:
  virtual void Process(const BaseCondition& condition, const ShopItemData& item) = 0;
};

// Runs when an item's rewards have been granted.
class BaseOnPurchaseConditionProcessor : public ShopDataProcessor {
 public:
  virtual void Process(const ShopItemData& item) = 0;
};

// Runs when the player's data has been deleted.
class BaseOnResetProcessor {
 public:
  virtual ~BaseOnResetProcessor() = default;
  virtual void Process(const BaseCondition& condition, const ShopItemData& item, const ShopData& oldData,
                       const ShopData& newData) = 0;
};

// From the exact type of a price, reward or condition to its processor.
template <class Subject, class Processor>
class ProcessorTable {
 public:
  template <std::derived_from<Subject> Key>
  void Add(Processor& processor) {
    _processors.emplace(typeid(Key), &processor);
  }

  // Null for a type that this family does not handle.
  Processor* Find(const Subject& subject) const {
    const auto found = _processors.find(typeid(subject));
    return found == _processors.end() ? nullptr : found->second;
  }
  Processor& Get(const Subject& subject) const {
    if (Processor* processor = Find(subject)) return *processor;
    throw KeyNotFoundException("The shop has no processor for an entry of its catalogue.");
  }
  const std::map<std::type_index, Processor*>& Entries() const { return _processors; }

 private:
  std::map<std::type_index, Processor*> _processors;
};

using PriceProcessors = ProcessorTable<BasePrice, BasePriceProcessor>;
using ShowConditionProcessors = ProcessorTable<BaseCondition, BaseShowConditionProcessor>;
using OnActiveProcessors = ProcessorTable<BaseCondition, BaseOnActiveProcessor>;
using OnResetProcessors = ProcessorTable<BaseCondition, BaseOnResetProcessor>;

struct RewardProcessors : ProcessorTable<BaseReward, BaseRewardProcessor> {
  void Grant(const RewardList& rewards) const {
    for (const auto& reward : rewards) Get(*reward).ProcessReward(*reward);
  }
  void AnnounceHeld(const RewardList& rewards) const {
    for (const auto& reward : rewards) Get(*reward).AnnounceHeld(*reward);
  }
};

struct OnPurchaseProcessors : ProcessorTable<BaseCondition, BaseOnPurchaseConditionProcessor> {
  void Record(const ShopItemData& item) const {
    for (const auto& condition : item.Conditions) {
      if (auto* processor = Find(*condition)) processor->Process(item);
    }
  }
};

}  // namespace mornetta

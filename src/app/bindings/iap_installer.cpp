/*
 * Binds the store services and the shop, together with the tables through which the shop finds a
 * processor for a price, reward or condition type. Each table is described by a list of `Entry`
 * types, from which `InstallProcessors` binds the processors and a function that assembles the
 * table. To support a new type, add an entry to every table that has to handle it.
 */
#include <memory>

#include "app/bindings/installers.hpp"
#include "commerce/shop/processors.hpp"
#include "commerce/shop/shop_config.hpp"
#include "commerce/shop/shop_controller.hpp"
#include "commerce/shop/shop_service.hpp"
#include "commerce/store/iap_service.hpp"
#include "commerce/store/restore_controller.hpp"
#include "engine/container/container.hpp"
#include "foundation/storage/path_service.hpp"
#include "foundation/storage/unit_of_work.hpp"

namespace mornetta {
namespace {

// Pairs a key type with its processor at compile time. The two steps are separate because binding
// happens during installation, while `AddTo` resolves the processor when the table is built.
template <class Key, class Processor>
struct Entry {
  static void Bind(Container& container) { container.Bind<Processor>(); }
  static void AddTo(auto& table, Container& container) { table.template Add<Key>(container.Resolve<Processor>()); }
};

// Binds a table, and each of its processors.
template <class Table, class... Entries>
void InstallProcessors(Container& container) {
  (Entries::Bind(container), ...);
  // The function runs when the table is asked for, so the processors may depend on services that
  // are bound after this installer. It captures nothing: the entries are types, and the container
  // comes in as `source`.
  container.BindMethod<Table>([](Container& source) {
    auto table = std::make_shared<Table>();
    (Entries::AddTo(*table, source), ...);
    return table;
  });
}

void CreatePriceProcessors(Container& container) {
  InstallProcessors<PriceProcessors,                     //
                    Entry<AdsPrice, AdsPriceProcessor>,  //
                    Entry<PurchasePrice, PurchasePriceProcessor>>(container);
}

void CreateRewardProcessors(Container& container) {
  InstallProcessors<RewardProcessors,                          //
                    Entry<NoAdsReward, NoAdsRewardProcessor>,  //
                    Entry<CoinReward, CoinRewardProcessor>,    //
                    Entry<BoosterReward, BoosterRewardProcessor>>(container);
}

// One condition can have entries in several tables. `LevelTimerCondition` is also in the on-active
// table, and the delay, unique reward and non-consumable conditions are also in the on-purchase
// table. `SimpleCondition` and `OnCloseCondition` appear here alone.
void CreateShowConditionProcessors(Container& container) {
  InstallProcessors<ShowConditionProcessors,  //
                    Entry<LevelTimerCondition, LevelTimerShowConditionProcessor>,
                    Entry<DelayAfterUseCondition, DelayAfterUseShowConditionProcessor>,
                    Entry<UniqRewardCondition, UniqRewardShowConditionProcessor>,
                    Entry<NonConsumableCondition, NonConsumableShowConditionProcessor>,
                    Entry<SimpleCondition, SimpleShowConditionProcessor>,
                    Entry<OnCloseCondition, OnCloseShowConditionProcessor>>(container);
}

void CreateOnActiveProcessors(Container& container) {
  InstallProcessors<OnActiveProcessors, Entry<LevelTimerCondition, LevelTimerOnActiveProcessor>>(container);
}

void CreateOnPurchaseProcessors(Container& container) {
  InstallProcessors<OnPurchaseProcessors,  //
                    Entry<DelayAfterUseCondition, DelayAfterUseOnPurchaseConditionProcessor>,
                    Entry<UniqRewardCondition, UniqRewardOnPurchaseConditionProcessor>,
                    Entry<NonConsumableCondition, NonConsumableOnPurchaseConditionProcessor>>(container);
}

// The key here is a marker type, not one of the conditions used by the other tables.
void CreateOnResetProcessors(Container& container) {
  InstallProcessors<OnResetProcessors,
                    Entry<SaveProductWithUniqRewardOnDeleteMarker, SaveProductWithUniqRewardOnDeleteProcessor>>(
      container);
}

void InstallIAP(Container& container) {
  container.Bind<IAPService>().As<IIAPService, IStoreListener>();
  container.Bind<CustomIAPListener>().Eager();
  container.Bind<RestoreController>();
}

void InstallShop(Container& container) {
  container.Bind<StaticShopController>().AlsoAs<IShopController>();
  container.Bind<ShopService>().AlsoAs<IShopRewards>();
  // The check is registered under the path of the shop's saved data during installation, before
  // anything has to resolve `ShopService`. The path comes from a temporary `PathService`, so this
  // line does not depend on the container's own binding for it.
  UnitOfWork::AddRecordCheck(PathService().GetShopDataPath(), &ShopService::AcceptsSaved);

  CreatePriceProcessors(container);
  CreateRewardProcessors(container);
  CreateShowConditionProcessors(container);
  CreateOnActiveProcessors(container);
  CreateOnPurchaseProcessors(container);
  CreateOnResetProcessors(container);
}

}  // namespace

void IAPInstaller::InstallBindings(Container& container) {
  InstallIAP(container);
  InstallShop(container);
}

}  // namespace mornetta

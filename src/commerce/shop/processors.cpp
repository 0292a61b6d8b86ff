/*
 * Carries out what catalogue entries stand for: taking payment, handing out rewards, deciding
 * whether an item shows, and recording its use. Show conditions only read the shop's saved state,
 * while the processors that run on showing or purchase write it and save at once. The two sides
 * meet in per-product records, so a change to what one writes has to be matched in what the other
 * reads.
 */
#include "commerce/shop/processors.hpp"

#include <algorithm>

#include "commerce/shop/shop_config.hpp"
#include "commerce/store/iap_service.hpp"
#include "commerce/store/purchase_failed_dialog.hpp"
#include "foundation/services/currency_service.hpp"
#include "foundation/storage/persistence_handler.hpp"
#include "foundation/storage/user_data.hpp"
#include "foundation/ui/ui_service.hpp"
#include "foundation/util/log_manager.hpp"
#include "foundation/util/value_extensions.hpp"
#include "gameplay/ports/ads.hpp"

namespace mornetta {
namespace {

// A table hands a processor only objects of the type that it was entered under.
template <class T>
const T& As(const auto& subject) {
  // Casting to a reference throws `std::bad_cast` on a mismatch, so a processor entered under the
  // wrong type fails here and does not read foreign memory.
  return dynamic_cast<const T&>(subject);
}

// Timer starts and purchase times are both stored as text in this one pattern.
std::string NowStamp() { return DateTime::Now().ToString(StringExtensions::kDateTimePattern); }

// Adds the record that `OnCloseShowConditionProcessor` looks for, which is how buying one item can
// open another. It does not save, so callers must do so afterwards. Repeating it adds no second
// record.
void CloseIfMarked(const ShopItemData& item, ShopData& data) {
  if (item.HasCondition<ClosedMarker>()) FindOrAddRecord(data.ClosedMarkerConditions, item.ProductId);
}

}  // namespace

// Has to run before the processor is used, since conditions and records are reached through these
// two.
void ShopDataProcessor::Initialize(PersistenceHandler& persistenceHandler, ShopData& shopData) {
  _persistenceHandler = persistenceHandler;
  _shopData = shopData;
}

void ShopDataProcessor::Save() const { _persistenceHandler->Save(*_shopData); }

Task<bool> AdsPriceProcessor::TryPay(ShopItemData) { return _ads.ShowRewardedVideoAsync(RewardedVideoPlacement::shop); }

// The item is taken by value, so it stays valid while the purchase is awaited. Every unsuccessful
// purchase, whatever the cause, opens the failure dialog.
Task<bool> PurchasePriceProcessor::TryPay(ShopItemData item) {
  const bool isBought = co_await _iapService.TryBuyProduct(item.ProductId);
  if (!isBought) _uiService.ShowScreen<PurchaseFailedDialog>();
  co_return isBought;
}

void NoAdsRewardProcessor::ProcessReward(const BaseReward&) {
  _ads.HideBanner();
  _ads.SetAdsRemoved();
}

void CoinRewardProcessor::ProcessReward(const BaseReward& reward) {
  _currencyService.AddCurrency({CurrencyType::Coins, As<CoinReward>(reward).Count});
}

// Adds nothing: the amount held is announced again, so the reward's own count does not matter.
void CoinRewardProcessor::AnnounceHeld(const BaseReward&) { _currencyService.AnnounceAmount(); }

void BoosterRewardProcessor::ProcessReward(const BaseReward& reward) {
  const auto& boosters = As<BoosterReward>(reward);
  _userData.GrantBoosters(boosters.BoosterName, boosters.Count);
}

void BoosterRewardProcessor::AnnounceHeld(const BaseReward& reward) {
  _userData.AnnounceBoosterCount(As<BoosterReward>(reward).BoosterName);
}

// The item shows while its timer runs, or when the player's level falls in a band not opened yet.
// The second case is needed because the timer starts only when the item is first shown, in
// `LevelTimerOnActiveProcessor`.
bool LevelTimerShowConditionProcessor::IsActive(const BaseCondition& condition, const ShopItemData& item) const {
  const auto& timer = As<LevelTimerCondition>(condition);
  if (_shopData->IsTimerActive(item.ProductId, timer.DurationSeconds)) return true;
  const auto band = timer.BandOf(_userData.LevelNumber());
  return band && !_shopData->IsBandOpened(item.ProductId, *band);
}

// Counts from the `LastShown` stamp, which is written when the item is bought, not when it is
// displayed.
bool DelayAfterUseShowConditionProcessor::IsActive(const BaseCondition& condition, const ShopItemData& item) const {
  return _shopData->IsDelayOver(item.ProductId, As<DelayAfterUseCondition>(condition).WaitNextUseSeconds);
}

// Asks about the reward type, not the product: buying one item hides every item whose condition
// names the same type.
bool UniqRewardShowConditionProcessor::IsActive(const BaseCondition& condition, const ShopItemData&) const {
  return !_shopData->HasUniqReward(As<UniqRewardCondition>(condition).UniqRewardType);
}

bool NonConsumableShowConditionProcessor::IsActive(const BaseCondition&, const ShopItemData& item) const {
  return !_shopData->IsNonConsumableBought(item.ProductId);
}

bool SimpleShowConditionProcessor::IsActive(const BaseCondition& condition, const ShopItemData&) const {
  return As<SimpleCondition>(condition).IsActive;
}

// One closed product from the list is enough. An empty list keeps the item hidden, as `any_of` is
// then false.
bool OnCloseShowConditionProcessor::IsActive(const BaseCondition& condition, const ShopItemData&) const {
  return std::ranges::any_of(As<OnCloseCondition>(condition).ClosedProductsToOpen, [this](const std::string& id) {
    return FindRecord(_shopData->ClosedMarkerConditions, id) != nullptr;
  });
}

// Opens the band that the player's level is in, once per product. Outside all bands, or in one
// already opened, nothing changes and nothing is saved.
void LevelTimerOnActiveProcessor::Process(const BaseCondition& condition, const ShopItemData& item) {
  const auto& timer = As<LevelTimerCondition>(condition);
  const auto band = timer.BandOf(_userData.LevelNumber());
  if (!band || _shopData->IsBandOpened(item.ProductId, *band)) return;

  // Asked before the record is changed. If a second band is reached while the first one's timer
  // still runs, the band is noted but the start time stays, so the time left is not extended. With
  // no timer running, a new one starts now.
  const bool wasRunning = _shopData->IsTimerActive(item.ProductId, timer.DurationSeconds);
  auto& record = FindOrAddRecord(_shopData->OpenLevelCloseTimerConditions, item.ProductId);
  record.OpenOnLevels.push_back(*band);
  if (!wasRunning) record.StartTime = NowStamp();
  Save();
}

// Each purchase overwrites the stamp, so the delay starts over.
void DelayAfterUseOnPurchaseConditionProcessor::Process(const ShopItemData& item) {
  FindOrAddRecord(_shopData->DelayAfterUseConditions, item.ProductId).LastShown = NowStamp();
  Save();
}

// The condition is looked up on the item because `Record` passes only the item. If the type is
// already held, perhaps through another product, no second entry is added.
void UniqRewardOnPurchaseConditionProcessor::Process(const ShopItemData& item) {
  const auto* condition = item.GetCondition<UniqRewardCondition>();
  if (!condition || _shopData->HasUniqReward(condition->UniqRewardType)) return;
  _shopData->UniqRewardConditions.push_back({{item.ProductId}, condition->UniqRewardType});
  CloseIfMarked(item, *_shopData);
  Save();
}

// A repeated purchase is only logged: the record, the closed marker and the save are all skipped.
void NonConsumableOnPurchaseConditionProcessor::Process(const ShopItemData& item) {
  if (_shopData->IsNonConsumableBought(item.ProductId)) {
    const Logger logger = LogManager::GetLogger<NonConsumableOnPurchaseConditionProcessor>();
    return logger.LogInformation("PurchasePriceProcessor: product already bought");
  }
  FindOrAddRecord(_shopData->NonConsumableConditions, item.ProductId).IsBought = true;
  CloseIfMarked(item, *_shopData);
  Save();
}

// Gives a product back after a deletion: if the old data held the reward type and the new data
// does not, its rewards are granted and its purchase conditions recorded as if bought again. If
// both hold the type, or the old data did not, nothing happens. A product missing from the
// catalogue is skipped.
void SaveProductWithUniqRewardOnDeleteProcessor::Process(const BaseCondition& condition, const ShopItemData&,
                                                         const ShopData& oldData, const ShopData& newData) {
  const auto& marker = As<SaveProductWithUniqRewardOnDeleteMarker>(condition);
  if (!oldData.HasUniqReward(marker.UniqRewardType) || newData.HasUniqReward(marker.UniqRewardType)) return;
  if (const auto product = _shopConfig.FindItem(marker.ProductToProcess)) {
    _rewardProcessors.Grant(product->Rewards);
    _onPurchaseProcessors.Record(*product);
  }
}

}  // namespace mornetta

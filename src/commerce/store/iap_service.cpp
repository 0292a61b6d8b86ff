/*
 * Buys products and hands over what the store delivers, turning base ids into the segment's store
 * ids on the way out and back again on the way in. A buy parks a record in `_pending` and waits;
 * the store's answer takes that record and completes the wait. While `ProcessPurchase` runs,
 * `_delivery` holds the purchase, and a `PurchaseGrant` has to be made in that time to pick it up
 * through `DeliveryOf`. Its `Commit` then marks the purchase, saves the unit and, last, finishes
 * the transaction with the store.
 */
#include "commerce/store/iap_service.hpp"

#include <algorithm>
#include <utility>

#include "commerce/store/in_app_segmentation_config.hpp"
#include "engine/core/enum.hpp"
#include "engine/locale/text.hpp"
#include "engine/storage/preference_store.hpp"
#include "foundation/storage/unit_of_work.hpp"
#include "foundation/util/log_manager.hpp"

namespace mornetta {
namespace {

// The purchases that were granted, in case the store never hears that they are finished and delivers them again: one
// transaction a line, the latest last. The key of one transaction, which older versions kept, is read too.
constexpr std::string_view kGrantedTransactionsKey = "iap_granted_transactions";
constexpr std::string_view kGrantedTransactionKey = "iap_granted_transaction";
// Far more than a store keeps unfinished.
constexpr std::size_t kGrantedTransactionsKept = 64;

// An empty preference gives an empty list, not a list of one empty id, because empty pieces are
// dropped.
std::vector<std::string> GrantedTransactions() {
  return Split(Prefs().GetString(kGrantedTransactionsKey), '\n', EmptyPieces::Drop);
}

// An empty id counts as not granted. Without that test it would match an empty value under the
// older key.
bool IsMarkedGranted(const std::string& transactionId) {
  return !transactionId.empty() && (transactionId == Prefs().GetString(kGrantedTransactionKey) ||
                                    std::ranges::count(GrantedTransactions(), transactionId) > 0);
}

void MarkGranted(const std::string& transactionId) {
  if (transactionId.empty() || IsMarkedGranted(transactionId)) return;
  auto marks = GrantedTransactions();
  marks.push_back(transactionId);
  // The list grows by one at a time, so a 65th mark drops the oldest. The subtraction needs the
  // size test before it: in a shorter list it would point before the beginning.
  if (marks.size() > kGrantedTransactionsKept) marks.erase(marks.begin(), marks.end() - kGrantedTransactionsKept);
  Prefs().SetString(kGrantedTransactionsKey, Join(marks, "\n"));
}

}  // namespace

// `_segmentChanges` is the last member, so the handler is connected after the lists and flags that
// it uses exist, and is released before they are destroyed.
IAPService::IAPService(IStore& store, InAppSegmentationConfig& segmentationConfig)
    : _store(store),
      _segmentationConfig(segmentationConfig),
      _logger(LogManager::GetLogger<IAPService>()),
      _segmentChanges(segmentationConfig.Updated.Subscribe(this, &IAPService::OnSegmentChanged)) {}

void IAPService::Initialize(IAPServiceInitializationRequest request) {
  _logger.LogInformation("IAPService: initialization started");
  _products = std::move(request.Products);
  RegisterNewIds();
  ReInitialize();
}

void IAPService::ReInitialize() { _store.Initialize(_registered, *this); }

// The base ids stay registered beside the final ones: the player may have bought under them.
bool IAPService::RegisterNewIds() {
  bool hasNew = false;
  for (const auto& [productId, type] : _products) {
    // `|=` evaluates its right side even when `hasNew` is already true, so both ids are
    // registered. For a product with no segment id the two are equal, and the second call finds a
    // duplicate and adds nothing.
    hasNew |= Register(productId, type);
    hasNew |= Register(_segmentationConfig.GetFinalProductId(productId), type);
  }
  return hasNew;
}

bool IAPService::Register(const std::string& storeId, ProductType type) {
  if (std::ranges::count(_registered, storeId, &ProductData::ProductId) > 0) return false;
  _logger.LogInformation("IAPService: {0} added as product", storeId);
  _registered.push_back({storeId, type});
  return true;
}

// The segment's configuration may arrive after the store has been started.
void IAPService::OnSegmentChanged() {
  if (!RegisterNewIds()) return;
  // Set before the store is restarted: `OnInitialized` clears it, and if that came during the
  // call, a later assignment would leave buying refused.
  _isRegistering = true;
  ReInitialize();
}

void IAPService::OnInitialized() {
  _logger.LogInformation("IAPService: Init complete");
  _isConnected = true;
  _isRegistering = false;
}

// The flags keep their values, so a service that never connected stays so until a later start
// succeeds.
void IAPService::OnInitializeFailed(InitializationFailureReason reason, const std::string& message) {
  if (message.empty()) return _logger.LogError("{0}: OnInitializeFailed: {1}", "IAPService", reason);
  _logger.LogError("{0}: OnInitializeFailed: [{1}] - {2}", "IAPService", message, reason);
}

std::optional<StoreProduct> IAPService::GetProductById(std::string_view productId) const {
  // A product being delivered is answered from the purchase itself, with no need of a connection.
  // Otherwise `_isConnected` is enough, so products can still be looked up while new ids are being
  // registered, when `IsInitialized` is false.
  if (_delivery && _delivery->ProductId == productId) return _delivery->Purchase.Product;
  if (_isConnected) return _store.FindProduct(_segmentationConfig.GetFinalProductId(productId));
  _logger.LogWarning("IAPService is not initialized yet.");
  return std::nullopt;
}

Task<bool> IAPService::TryBuyProduct(std::string productId) {
  const std::string storeId = _segmentationConfig.GetFinalProductId(productId);
  _logger.LogInformation("IAPService: Try buy product {0}", storeId);
  if (!IsInitialized() || _pending) co_return false;

  // Before the store is called, which may answer at once.
  const CompletionSource<bool> completion;
  // Keeps the store id as it was at the time of the buy, so that the answer still matches if the
  // segment changes meanwhile. The local `completion` stays behind for the wait below, since
  // `TakePending` removes this record.
  _pending = PendingPurchase{productId, storeId, completion};
  try {
    _store.InitiatePurchase(storeId);
  } catch (const std::exception&) {
    // A record left behind would make each later buy be refused as if one were pending.
    _pending.reset();
    throw;
  }
  co_return co_await completion.GetTask();
}

std::optional<IAPService::PendingPurchase> IAPService::TakePending(std::string_view storeId) {
  if (!_pending || _pending->storeId != storeId) return std::nullopt;
  // Empties `_pending` as it hands the record over, so one buy gets one answer and the next buy is
  // no longer refused.
  return std::exchange(_pending, std::nullopt);
}

void IAPService::ProcessPurchase(const StorePurchase& purchase) {
  const StoreProduct& product = purchase.Product;
  _logger.LogInformation("IAPService: ProcessPurchase: {0} for {1}", product.Id.empty() ? "Unknown Id" : product.Id,
                         product.LocalizedPriceText.empty() ? "Unknown Price" : product.LocalizedPriceText);

  const auto buyer = TakePending(product.Id);
  // The buyer's own id comes first because several products may share one store id, and the
  // reverse lookup would give the first of them. `_delivery` is set before the buyer is told, so
  // that the buyer's `PurchaseGrant` can find it.
  _delivery = PurchaseEvent{buyer ? buyer->productId : _segmentationConfig.GetBaseProductId(product.Id), purchase};
  if (buyer) {
    buyer->completion.TrySetResult(true);
  } else if (IsMarkedGranted(purchase.TransactionId)) {
    // Rewards for this transaction are already saved. The flag makes `DeliveryOf` return null, and
    // the store is told again that the transaction is finished.
    _delivery->IsGranted = true;
    _store.FinishTransaction(purchase.TransactionId);
  }
  OnProcessPurchaseEvent.Raise(*_delivery);
  _delivery.reset();
}

// The pointer leads into `_delivery` and is valid until `ProcessPurchase` resets it. Once the
// purchase is granted, a second `PurchaseGrant` gets null and works as a plain unit of work.
PurchaseEvent* IAPService::DeliveryOf(std::string_view productId) {
  return _delivery && _delivery->ProductId == productId && !_delivery->IsGranted ? &*_delivery : nullptr;
}

void IAPService::MarkDeliveryGranted(PurchaseEvent& delivery) {
  delivery.IsGranted = true;
  OnPurchaseGrantedEvent.Raise(delivery);
  MarkGranted(delivery.Purchase.TransactionId);
}

void IAPService::FinishDelivery(const PurchaseEvent& delivery) {
  _store.FinishTransaction(delivery.Purchase.TransactionId);
}

// `_unit` is declared after `_delivery`, so the pointer is already known when the failure mode is
// chosen from it.
PurchaseGrant::PurchaseGrant(IIAPService& service, std::string_view productId)
    : _service(service),
      _delivery(service.DeliveryOf(productId)),
      _unit(_delivery ? UnitOfWork::OnFailure::RollBack : UnitOfWork::OnFailure::Keep) {}

std::optional<StoreProduct> PurchaseGrant::DeliveredProduct() const {
  return _delivery ? std::optional(_delivery->Purchase.Product) : std::nullopt;
}

// Marking comes before the save, so the mark belongs to the same unit as the rewards; finishing
// comes after it, because a finished purchase whose rewards were not saved would be lost. With no
// delivery the result is true even if the save has to wait.
bool PurchaseGrant::Commit() {
  if (!_delivery) {
    _unit.Commit();
    return true;
  }
  _service.MarkDeliveryGranted(*_delivery);
  if (!_unit.Commit()) {
    // The unit was rolled back, so `DeliveryOf` must be able to offer this purchase again.
    _delivery->IsGranted = false;
    LogManager::Logger().LogWarning("IAPService: {0} could not be saved and stays unfinished", _delivery->ProductId);
    return false;
  }
  _service.FinishDelivery(*_delivery);
  return true;
}

void IAPService::OnPurchaseFailed(const std::string& storeId, PurchaseFailureReason reason,
                                  const std::string& message) {
  // With no matching buyer nobody's wait is completed, but the failure is still logged and raised.
  if (const auto buyer = TakePending(storeId)) buyer->completion.TrySetResult(false);
  if (message.empty()) {
    _logger.LogError("{0}: OnPurchaseFailed: {1}", "IAPService", reason);
  } else {
    _logger.LogError("{0}: Purchase failed {1}: {2}", "IAPService", storeId, message);
  }
  OnPurchaseFailedEvent.Raise(storeId, reason);
}

CustomIAPListener::CustomIAPListener(IIAPService& iapService) {
  _subscriptions += iapService.OnProcessPurchaseEvent.Subscribe(
      [](const PurchaseEvent& event) { OnPurchaseComplete(event.Purchase.Product); });
  _subscriptions += iapService.OnPurchaseFailedEvent.Subscribe(&OnPurchaseFailed);
}

void CustomIAPListener::OnPurchaseComplete(const StoreProduct& product) {
  LogManager::Logger().LogInformation("[Global] On purchase complete id [{0}]", product.Id);
}

void CustomIAPListener::OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) {
  LogManager::Logger().LogError("[Global] Purchase failed product {0} reason {1}", productId, reason);
}

}  // namespace mornetta

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/time.hpp"
#include "engine/log/logger.hpp"
#include "engine/ports/store.hpp"
#include "foundation/storage/unit_of_work.hpp"

namespace mornetta {

class IIAPService;
class InAppSegmentationConfig;

enum class EnvironmentType { dev = 0, production = 1 };

class EnvironmentTypeProvider {
 public:
  EnvironmentType GetEnvironment() const { return EnvironmentType::production; }
};

struct IAPServiceInitializationRequest {
  std::vector<ProductData> Products;
};

struct PurchaseEvent {
  std::string ProductId;  // the base id
  StorePurchase Purchase;
  // True when it has been granted already: by its buyer, or before the game was last closed.
  bool IsGranted = false;
};

// The one gateway to the store. It takes and gives base ids; only the store hears the segment's final ones.
class IIAPService {
 public:
  // The time that the store is given to come up.
  static constexpr Seconds InitIAPDelaySeconds = 1s;

  virtual ~IIAPService() = default;

  // The store answers later.
  virtual void Initialize(IAPServiceInitializationRequest request) = 0;
  virtual void ReInitialize() = 0;
  virtual bool IsInitialized() const = 0;

  virtual std::optional<StoreProduct> GetProductById(std::string_view productId) const = 0;
  // True when the player has paid. Refused while another purchase is pending.
  virtual Task<bool> TryBuyProduct(std::string productId) = 0;
  virtual bool IsPurchasePending() const = 0;
  virtual Task<IStore::RestoreResult> RestoreTransactions() = 0;

  // For `PurchaseGrant`: the purchase of the product that the store is delivering now and that is not yet granted.
  virtual PurchaseEvent* DeliveryOf(std::string_view productId) = 0;
  // For `PurchaseGrant`: the delivery is granted, and its mark is staged with what it gave.
  virtual void MarkDeliveryGranted(PurchaseEvent& delivery) = 0;
  // For `PurchaseGrant`: all of it is on the disk.
  virtual void FinishDelivery(const PurchaseEvent& delivery) = 0;

  // For every delivery, after its buyer has been told.
  Event<const PurchaseEvent&> OnProcessPurchaseEvent;
  // Between the grant and the finish, so that what a listener saves is covered too.
  Event<const PurchaseEvent&> OnPurchaseGrantedEvent;
  Event<const std::string&, PurchaseFailureReason> OnPurchaseFailedEvent;
};

class IAPService final : public IIAPService, public IStoreListener {
 public:
  IAPService(IStore& store, InAppSegmentationConfig& segmentationConfig);

  void Initialize(IAPServiceInitializationRequest request) override;
  void ReInitialize() override;
  bool IsInitialized() const override { return _isConnected && !_isRegistering; }
  std::optional<StoreProduct> GetProductById(std::string_view productId) const override;
  Task<bool> TryBuyProduct(std::string productId) override;
  bool IsPurchasePending() const override { return _pending.has_value(); }
  Task<IStore::RestoreResult> RestoreTransactions() override { return _store.RestoreTransactions(); }
  PurchaseEvent* DeliveryOf(std::string_view productId) override;
  void MarkDeliveryGranted(PurchaseEvent& delivery) override;
  void FinishDelivery(const PurchaseEvent& delivery) override;

  void OnInitialized() override;
  void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) override;
  void ProcessPurchase(const StorePurchase& purchase) override;
  void OnPurchaseFailed(const std::string& storeId, PurchaseFailureReason reason, const std::string& message) override;

 private:
  struct PendingPurchase {
    std::string productId;
    std::string storeId;
    CompletionSource<bool> completion;
  };

  bool RegisterNewIds();
  bool Register(const std::string& storeId, ProductType type);
  void OnSegmentChanged();
  std::optional<PendingPurchase> TakePending(std::string_view storeId);

  IStore& _store;
  InAppSegmentationConfig& _segmentationConfig;
  Logger _logger;
  std::vector<ProductData> _products;
  std::vector<ProductData> _registered;
  bool _isConnected = false;
  bool _isRegistering = false;
  std::optional<PendingPurchase> _pending;
  std::optional<PurchaseEvent> _delivery;
  Subscription _segmentChanges;
};

// What a purchase gives, what listeners save on hearing of it and the purchase's mark, as one unit of work: on the disk
// whole, or nowhere, and then the store delivers the purchase again later. Made where the rewards are given:
//
//   PurchaseGrant grant(iapService, productId);
//   wallet.Add(600);               // staged in the grant's unit
//   if (!grant.Commit()) ...       // taken back; the store will deliver it again
//
// Outside a delivery (a free part, a video's reward, a restore), what cannot be saved yet is kept for a later save.
class PurchaseGrant {
 public:
  PurchaseGrant(IIAPService& service, std::string_view productId);
  PurchaseGrant(const PurchaseGrant&) = delete;
  PurchaseGrant& operator=(const PurchaseGrant&) = delete;

  // The product that the store delivers, when it is delivering this one.
  std::optional<StoreProduct> DeliveredProduct() const;
  // Finishes the purchase with the store once all that it gave is on the disk. False when that could not be saved,
  // and was taken back.
  bool Commit();

 private:
  IIAPService& _service;
  PurchaseEvent* _delivery;
  UnitOfWork _unit;
};

// Logs the store's verdicts. It grants nothing.
class CustomIAPListener {
 public:
  explicit CustomIAPListener(IIAPService& iapService);

  static void OnPurchaseComplete(const StoreProduct& product);
  static void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason);

 private:
  Subscriptions _subscriptions;
};

}  // namespace mornetta

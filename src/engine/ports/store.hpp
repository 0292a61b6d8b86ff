#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tasks/task.hpp"

namespace mornetta {

enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2, Unknown = 3 };

struct ProductData {
  std::string ProductId;
  mornetta::ProductType ProductType{};
};

// A product as the store sells it to this player.
struct StoreProduct {
  std::string Id;
  std::string LocalizedPriceText;
  double LocalizedPrice = 0;
  std::string IsoCurrencyCode;
};

struct StorePurchase {
  StoreProduct Product;
  std::string TransactionId;
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable };
enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  UserCancelled,
  DuplicateTransaction,
};

// Called on the main loop. A message may be empty.
class IStoreListener {
 public:
  virtual ~IStoreListener() = default;

  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
  // The store delivers a purchase again after every initialisation, until it is finished.
  virtual void ProcessPurchase(const StorePurchase& purchase) = 0;
  virtual void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason,
                                const std::string& message) = 0;
};

// The app store's billing.
class IStore {
 public:
  struct RestoreResult {
    bool Succeeded = false;
    std::string Message;
  };

  virtual ~IStore() = default;

  // May be called again, with more products.
  virtual void Initialize(std::vector<ProductData> products, IStoreListener& listener) = 0;
  // None for a product that was not registered, or that the store does not sell.
  virtual std::optional<StoreProduct> FindProduct(std::string_view productId) const = 0;
  virtual void InitiatePurchase(const std::string& productId) = 0;
  // Says that the player has what was paid for.
  virtual void FinishTransaction(const std::string& transactionId) = 0;
  // Delivers every product that the player owns.
  virtual Task<RestoreResult> RestoreTransactions() = 0;
};

}  // namespace mornetta

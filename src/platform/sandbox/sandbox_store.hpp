#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ports/store.hpp"

namespace mornetta {

class Fields;
class SandboxMemory;
class Sheets;

// A store that charges nothing. Its prices are in "config/sandbox_store.json"; its ledger stands for the player's
// account, so it outlives the player's data.
class SandboxStore final : public IStore {
 public:
  SandboxStore(Sheets& sheets, SandboxMemory& memory);

  void Initialize(std::vector<ProductData> products, IStoreListener& listener) override;
  std::optional<StoreProduct> FindProduct(std::string_view productId) const override;
  void InitiatePurchase(const std::string& productId) override { Sell(productId).Forget(); }
  void FinishTransaction(const std::string& transactionId) override;
  Task<RestoreResult> RestoreTransactions() override;

  int UnfinishedCount() const;

 private:
  struct Listing {
    std::string id;
    std::string titleKey;
    double price = 0;

    void Describe(Fields& fields);
  };
  struct PriceList {
    std::string currency;
    double unlistedPrice = 0;  // 0: what is not listed is not sold
    std::vector<Listing> listings;

    void Describe(Fields& fields);
  };
  struct Order {
    std::string id;
    std::string productId;
    bool isOwned = false;  // stays in the ledger once it is finished
    bool isFinished = false;

    void Describe(Fields& fields);
  };
  struct Ledger {
    int orderCount = 0;
    std::vector<Order> orders;

    void Describe(Fields& fields);
  };

  Task<> Connect(std::vector<ProductData> products);
  Task<> Sell(std::string productId);
  Task<std::optional<PurchaseFailureReason>> TakePayment(std::string productId);
  void Deliver(const Order& order);
  void SaveLedger();
  const ProductData* FindRegistered(std::string_view productId) const;
  Listing ListingOf(std::string_view productId) const;

  Sheets& _sheets;
  SandboxMemory& _memory;
  IStoreListener* _listener = nullptr;
  PriceList _priceList;
  Ledger _ledger;
  std::vector<ProductData> _registered;
};

}  // namespace mornetta

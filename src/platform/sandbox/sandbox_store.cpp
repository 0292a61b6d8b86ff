/*
 * Sells products without charging: prices come from a JSON file, and purchases are kept as orders
 * in a ledger that is saved through SandboxMemory. A purchase runs from Sell through TakePayment,
 * which asks the player on a sheet, into the ledger and then through Deliver to the listener. An
 * order stays unfinished until FinishTransaction is called for it, and Connect delivers unfinished
 * ones again. Initialize has to come before a purchase, as it sets the listener that hears the
 * results.
 */
#include "platform/sandbox/sandbox_store.hpp"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/assets/asset_store.hpp"
#include "engine/json/fields.hpp"
#include "engine/locale/localization.hpp"
#include "engine/ports/device.hpp"
#include "engine/tasks/frame_loop.hpp"
#include "platform/sandbox/sandbox_memory.hpp"
#include "platform/sandbox/sheets.hpp"

namespace mornetta {
namespace {

constexpr std::string_view kLedgerKey = "store_ledger";
constexpr const char* kUnreachable = "The store cannot be reached.";

}  // namespace

void SandboxStore::Listing::Describe(Fields& fields) {
  fields("id", id);
  fields("title", titleKey);
  fields("price", price);
}

void SandboxStore::PriceList::Describe(Fields& fields) {
  fields("currency", currency);
  fields("unlisted_price", unlistedPrice);
  fields("products", listings);
}

void SandboxStore::Order::Describe(Fields& fields) {
  fields("id", id);
  fields("product_id", productId);
  fields("owned", isOwned);
  fields("finished", isFinished);
}

void SandboxStore::Ledger::Describe(Fields& fields) {
  fields("order_count", orderCount);
  fields("orders", orders);
}

// The ledger is read here, so orders left by an earlier run are in place before Connect looks for
// them.
SandboxStore::SandboxStore(Sheets& sheets, SandboxMemory& memory) : _sheets(sheets), _memory(memory) {
  Assets().LoadJson("config/sandbox_store.json", _priceList);
  _memory.Load(kLedgerKey, _ledger);
}

void SandboxStore::Initialize(std::vector<ProductData> products, IStoreListener& listener) {
  _listener = &listener;
  Connect(std::move(products)).Forget();
}

Task<> SandboxStore::Connect(std::vector<ProductData> products) {
  co_await NextFrame();
  // On failure nothing is registered, so FindProduct finds no product and RestoreTransactions
  // reports the store as unreachable.
  if (!Device().IsInternetReachable()) {
    co_return _listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable, kUnreachable);
  }
  _registered = std::move(products);
  _listener->OnInitialized();
  // Goes through a copy, because the listener may call FinishTransaction while it is being served,
  // and that can erase from the ledger's own vector.
  for (const Order& order : std::vector(_ledger.orders)) {
    if (!order.isFinished) Deliver(order);
  }
}

std::optional<StoreProduct> SandboxStore::FindProduct(std::string_view productId) const {
  const double price = ListingOf(productId).price;
  // A price of 0 means not for sale, so a registered product that is not listed is still sold if
  // the unlisted price is above 0.
  if (!FindRegistered(productId) || price <= 0) return std::nullopt;
  const auto text = fmt::format("{} {}", _priceList.currency, Culture::Current().FormatFixed(price, 2));
  return StoreProduct{std::string(productId), text, price, _priceList.currency};
}

Task<> SandboxStore::Sell(std::string productId) {
  if (!_listener) throw InvalidOperationException("The store has not been initialised.");
  if (const auto failure = co_await TakePayment(productId)) {
    co_return _listener->OnPurchaseFailed(productId, *failure, {});
  }
  // The count never goes down, so an id is not used again: once "order-1" is finished and erased,
  // the next is still "order-2".
  const Order order{.id = fmt::format("order-{}", ++_ledger.orderCount),
                    .productId = productId,
                    .isOwned = FindRegistered(productId)->ProductType != ProductType::Consumable};
  _ledger.orders.push_back(order);
  // Saved before delivery, so that an order the game did not live to receive is delivered at the
  // next connection.
  SaveLedger();
  co_await NextFrame();
  Deliver(order);
}

// None means paid. The connection is tested again after the question, since the player may take
// long to answer.
Task<std::optional<PurchaseFailureReason>> SandboxStore::TakePayment(std::string productId) {
  using enum PurchaseFailureReason;
  co_await NextFrame();
  const auto product = FindProduct(productId);
  if (!Device().IsInternetReachable()) co_return PurchasingUnavailable;
  if (!product) co_return ProductUnavailable;
  const auto ownsIt = [&productId](const Order& order) { return order.isOwned && order.productId == productId; };
  if (std::ranges::any_of(_ledger.orders, ownsIt)) co_return DuplicateTransaction;

  const std::string titleKey = ListingOf(productId).titleKey;
  auto question = Question::Localized("purchase", "icons/tab_shop");
  // Without a title the last part of the id serves: "com.game.coins" gives "coins". With no dot,
  // npos + 1 wraps to 0 and the whole id is shown.
  question.title = titleKey.empty() ? productId.substr(productId.rfind('.') + 1) : Localize(titleKey);
  question.body = Localize("sandbox_purchase_body", product->LocalizedPriceText);
  if (!co_await _sheets.Ask(question)) co_return UserCancelled;
  if (!Device().IsInternetReachable()) co_return PurchasingUnavailable;
  co_return std::nullopt;
}

// Unknown and already finished ids are ignored, so a repeated call does no harm. A finished
// consumable leaves the ledger and can be bought again; an owned product stays, to be restored and
// to refuse a second purchase.
void SandboxStore::FinishTransaction(const std::string& transactionId) {
  const auto order = std::ranges::find(_ledger.orders, transactionId, &Order::id);
  if (order == _ledger.orders.end() || order->isFinished) return;
  order->isFinished = true;
  if (!order->isOwned) _ledger.orders.erase(order);
  SaveLedger();
}

Task<IStore::RestoreResult> SandboxStore::RestoreTransactions() {
  co_await NextFrame();
  if (_registered.empty() || !Device().IsInternetReachable()) co_return RestoreResult{.Message = kUnreachable};
  for (const Order& order : std::vector(_ledger.orders)) {
    if (order.isOwned) Deliver(order);
  }
  co_return RestoreResult{.Succeeded = true};
}

int SandboxStore::UnfinishedCount() const {
  return static_cast<int>(std::ranges::count(_ledger.orders, false, &Order::isFinished));
}

// An order whose product is no longer registered or priced is passed over without a word and stays
// in the ledger as it was.
void SandboxStore::Deliver(const Order& order) {
  if (const auto product = FindProduct(order.productId)) _listener->ProcessPurchase({*product, order.id});
}

// At once: a real store's books do not die with the game.
void SandboxStore::SaveLedger() {
  _memory.Store(kLedgerKey, _ledger);
  _memory.Flush();
}

// The pointer leads into the registered list, so it holds only until Connect replaces that list.
const ProductData* SandboxStore::FindRegistered(std::string_view productId) const {
  const auto found = std::ranges::find(_registered, productId, &ProductData::ProductId);
  return found == _registered.end() ? nullptr : &*found;
}

SandboxStore::Listing SandboxStore::ListingOf(std::string_view productId) const {
  const auto found = std::ranges::find(_priceList.listings, productId, &Listing::id);
  return found == _priceList.listings.end() ? Listing{.price = _priceList.unlistedPrice} : *found;
}

}  // namespace mornetta

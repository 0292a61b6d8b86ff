/*
 * Keeps the coin balance in memory and saves it as it is set, added to or spent. Initialize loads
 * the record, or builds one from the configured starting amount, and has to run before a balance
 * is read or changed; GetInitialAmount and Clear work without it. Adding goes through
 * GetCurrencyAmount and SetCurrencyAmount and then raises its event, while removing changes the
 * record directly so that a purchase can be saved with it.
 */
#include "foundation/services/currency_service.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/errors.hpp"
#include "engine/core/math.hpp"
#include "engine/json/fields.hpp"
#include "foundation/config/gameplay_configs.hpp"
#include "foundation/storage/path_service.hpp"
#include "foundation/storage/persistence_handler.hpp"
#include "foundation/storage/unit_of_work.hpp"
#include "foundation/util/log_manager.hpp"

namespace mornetta {

void CurrencyData::Describe(Fields& fields) { fields.Count("coins", Coins); }

bool CurrencyService::AcceptsSaved(const std::string& text) {
  return TextPersistenceHandler::Accepts<CurrencyData>(text);
}

CurrencyService::CurrencyService(const CurrencyConfig& currencyConfig, const BasePathService& pathService)
    : _currencyConfig(currencyConfig),
      _persistenceHandler(pathService.GetCurrencyDataPath()),
      _logger(LogManager::GetLogger<CurrencyService>()) {}

void CurrencyService::Initialize() {
  _currencyData = _persistenceHandler.TryLoad<CurrencyData>();
  if (!_currencyData) _currencyData = NewWallet();
  _persistenceHandler.Adopt(*_currencyData);
}

int CurrencyService::GetCurrencyAmount(CurrencyType type) const {
  if (type != CurrencyType::Coins) {
    throw KeyNotFoundException(fmt::format("CurrencyService: Failed to get data for: {}", type));
  }
  RequireLoaded();
  return _currencyData->Coins;
}

int CurrencyService::GetInitialAmount(CurrencyType type) const {
  const auto& amounts = _currencyConfig.InitialCurrencyData();
  // Takes the first entry of this type; a later duplicate is ignored.
  const auto found = std::ranges::find(amounts, type, &InitialCurrencyData::CurrencyType);
  if (found == amounts.end()) {
    throw KeyNotFoundException(fmt::format("CurrencyService: No currency initial config found: {}", type));
  }
  return found->Amount;
}

void CurrencyService::SetCurrencyAmount(CurrencyType type, int count) {
  RequireLoaded();
  if (type == CurrencyType::Coins) {
    _currencyData->Coins = count;
  } else {
    _logger.LogError("CurrencyService: No handler found for {0}", type);
  }
  _persistenceHandler.Save(*_currencyData);
}

void CurrencyService::AddCurrency(CurrencyTransaction transaction) {
  const auto [type, change] = transaction;
  if (change < 1) return;
  // The balance is read first, so a type other than coins throws before anything is saved. With 50
  // coins and a change of 30, 80 is set and handed to Save before the event is raised.
  SetCurrencyAmount(type, SaturatingAdd(GetCurrencyAmount(type), change));
  CurrencyAddedEvent.Raise(transaction);
}

bool CurrencyService::TryRemoveCurrency(CurrencyTransaction transaction, const std::function<void()>& deliver) {
  const auto [type, change] = transaction;
  // A change of 0 is refused whatever the type, while a positive one throws for a type other than
  // coins. With 50 coins, 50 can be spent and 51 cannot.
  if (change < 1 || GetCurrencyAmount(type) < change) return false;
  // The coins and what they bought reach the disk together.
  UnitOfWork unit(UnitOfWork::OnFailure::Keep);
  // The check above has thrown for an unloaded wallet or another type, so Coins can be changed
  // directly. Listeners and `deliver` already see the lower balance.
  _currencyData->Coins -= change;
  CurrencyRemovedEvent.Raise(transaction);
  if (deliver) deliver();
  _persistenceHandler.Save(*_currencyData);
  unit.Commit();
  return true;
}

void CurrencyService::Clear() {
  // Built first: a missing starting amount throws here, while the saved file is still in place.
  _currencyData = NewWallet();
  _persistenceHandler.Clear();
  _persistenceHandler.Adopt(*_currencyData);
  CurrencyClearedEvent.Raise();
}

void CurrencyService::RequireLoaded() const {
  if (!_currencyData) throw InvalidOperationException("CurrencyService: The wallet is used before Initialize.");
}

}  // namespace mornetta

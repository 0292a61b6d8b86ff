#pragma once

#include <functional>
#include <optional>

#include "engine/core/event.hpp"
#include "engine/log/logger.hpp"
#include "foundation/storage/persistence_handler.hpp"
#include "foundation/util/game_enums.hpp"

namespace mornetta {

class BasePathService;
class CurrencyConfig;

struct CurrencyTransaction {
  mornetta::CurrencyType CurrencyType{};
  int ChangeValue = 0;  // positive, whichever way it moves
};

struct CurrencyData {
  int Coins = 0;

  void Describe(Fields& fields);
};

// The player's wallet. Every change is saved at once.
class CurrencyService {
 public:
  CurrencyService(const CurrencyConfig& currencyConfig, const BasePathService& pathService);

  // Loads the wallet; using it before that is an `InvalidOperationException`.
  void Initialize();
  // Whether the text would be read whole as this record's saved file.
  static bool AcceptsSaved(const std::string& text);

  int GetCurrencyAmount(CurrencyType type) const;
  // What a new player starts with.
  int GetInitialAmount(CurrencyType type) const;

  // Raises no event.
  void SetCurrencyAmount(CurrencyType type, int count);
  void AddCurrency(CurrencyTransaction transaction);
  // False, and no change, when the player cannot afford it. `deliver` hands over what the coins buy. It runs before the
  // wallet is saved, so that a game killed in between has not charged for nothing.
  bool TryRemoveCurrency(CurrencyTransaction transaction, const std::function<void()>& deliver = {});
  // Back to the initial amount, with nothing left on disk.
  void Clear();
  // For a change that could not be saved and was taken back, which raised the events of its own.
  void AnnounceAmount() { CurrencyRestoredEvent.Raise(); }

  Event<CurrencyTransaction> CurrencyAddedEvent;
  Event<CurrencyTransaction> CurrencyRemovedEvent;
  Event<> CurrencyClearedEvent;
  Event<> CurrencyRestoredEvent;

 private:
  CurrencyData NewWallet() const { return {GetInitialAmount(CurrencyType::Coins)}; }
  void RequireLoaded() const;

  const CurrencyConfig& _currencyConfig;
  FilePersistenceHandler _persistenceHandler;
  Logger _logger;
  std::optional<CurrencyData> _currencyData;
};

}  // namespace mornetta

/*
 * Declares the start-up step that brings up the wallet, energy, shop and store, working wholly on
 * services that others own.
 */
#pragma once

#include "app/bootstrap/bootstrap_command.hpp"

namespace mornetta {

// Names are enough here, as the class holds references only; the source file includes the full
// types.
class CurrencyService;
class EnergySystem;
class IIAPService;
class RestoreController;
class ShopConfig;
class ShopService;
class SignalBus;

// The last start-up step: the wallet, energy and the store. It ends by firing `InitializeFinished`.
class IAPBootstrapCommand final : public BootstrapCommand {
 public:
  // Nothing is copied or started here. All seven objects must outlive the command.
  IAPBootstrapCommand(IIAPService& iapService, const ShopConfig& shopConfig, ShopService& shopService,
                      RestoreController& restoreController, CurrencyService& currencyService,
                      EnergySystem& energyController, SignalBus& signalBus)
      : _iapService(iapService),
        _shopConfig(shopConfig),
        _shopService(shopService),
        _restoreController(restoreController),
        _currencyService(currencyService),
        _energyController(energyController),
        _signalBus(signalBus) {}

  // The coroutine goes back to the members after its delay, so the command itself must live until
  // the returned task has ended.
  Task<> Run(CancellationToken cancellationToken) override;

 private:
  void InitializeIAPService();

  IIAPService& _iapService;
  const ShopConfig& _shopConfig;
  ShopService& _shopService;
  RestoreController& _restoreController;
  CurrencyService& _currencyService;
  EnergySystem& _energyController;
  SignalBus& _signalBus;
};

}  // namespace mornetta

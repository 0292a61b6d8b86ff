#pragma once

#include "app/bootstrap/bootstrap_command.hpp"

namespace mornetta {

class CurrencyService;
class EnergySystem;
class SignalBus;

// The last start-up step: the wallet, energy and the store. It ends by firing `InitializeFinished`.
class IAPBootstrapCommand final : public BootstrapCommand {
 public:
  static constexpr Seconds InitIAPDelaySeconds = 1s;

  IAPBootstrapCommand(CurrencyService& currencyService, EnergySystem& energyController, SignalBus& signalBus)
      : _currencyService(currencyService), _energyController(energyController), _signalBus(signalBus) {}

  Task<> Run(CancellationToken cancellationToken) override;

 private:
  CurrencyService& _currencyService;
  EnergySystem& _energyController;
  SignalBus& _signalBus;
};

}  // namespace mornetta

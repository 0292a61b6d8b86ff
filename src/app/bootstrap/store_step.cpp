#include "app/bootstrap/store_step.hpp"

#include "engine/signals/signal_bus.hpp"
#include "engine/tasks/frame_loop.hpp"
#include "foundation/services/currency_service.hpp"
#include "foundation/signals/app_signals.hpp"
#include "gameplay/energy/energy_system.hpp"

namespace mornetta {

Task<> IAPBootstrapCommand::Run(CancellationToken cancellationToken) {
  _currencyService.Initialize();
  _energyController.Init();
  co_await Delay(InitIAPDelaySeconds, cancellationToken);
  Log("IAPBootstrapCommand", "Initialized");
  _signalBus.Fire<InitializeFinished>();
}

}  // namespace mornetta

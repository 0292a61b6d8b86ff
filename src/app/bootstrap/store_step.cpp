/*
 * Runs the store's part of the start-up as one coroutine: currency and energy first, then, after a
 * pause, the shop and the store, and last the closing signal.
 */
#include "app/bootstrap/store_step.hpp"

#include "commerce/shop/shop_config.hpp"
#include "commerce/shop/shop_service.hpp"
#include "commerce/store/iap_service.hpp"
#include "commerce/store/restore_controller.hpp"
#include "engine/signals/signal_bus.hpp"
#include "engine/tasks/frame_loop.hpp"
#include "foundation/services/currency_service.hpp"
#include "foundation/signals/app_signals.hpp"
#include "gameplay/energy/energy_system.hpp"

namespace mornetta {

Task<> IAPBootstrapCommand::Run(CancellationToken cancellationToken) {
  _currencyService.Initialize();
  _energyController.Init();
  // Restoring is started but not awaited, so it may still be under way when the later steps run
  // and `InitializeFinished` is fired.
  _restoreController.Run({RestoreType::All}).Forget();
  co_await Delay(IIAPService::InitIAPDelaySeconds, cancellationToken);
  // The shop first: the store may deliver an unfinished purchase as soon as it is started.
  _shopService.Initialize();
  InitializeIAPService();
  Log("IAPBootstrapCommand", "Initialized");
  _signalBus.Fire<InitializeFinished>();
}

// The products come from the shop's configuration, so that one has to be filled before this step
// runs.
void IAPBootstrapCommand::InitializeIAPService() { _iapService.Initialize({_shopConfig.StoreProducts()}); }

}  // namespace mornetta

/*
 * Binds one signal bus and declares the signals on that same instance through the local pointer.
 * The start-up steps are bound in between, as a function that does not run here.
 */
#include <memory>

#include "app/bindings/installers.hpp"
#include "engine/container/container.hpp"
#include "engine/signals/signal_bus.hpp"
#include "foundation/signals/declarations.hpp"
#include "gameplay/board/tile_signals.hpp"

namespace mornetta {

void SignalBusInstaller::InstallBindings(Container& container) {
  const auto bus = std::make_shared<SignalBus>();
  container.BindInstance(bus);
  BootstrapInstaller::InstallBindings(container);
  DeclareSignals(*bus);
  DeclarePlaySignals(*bus);
}

}  // namespace mornetta

/*
 * Describes the start-up sequence as a list of steps, two of which are groups with steps of their
 * own. `InstallBindings` registers just the function, so the steps are made when `BootstrapSteps`
 * is resolved, and `Transient` gives every request a new set.
 */
#include <memory>

#include "app/bindings/installers.hpp"
#include "app/bootstrap/backend_steps.hpp"
#include "app/bootstrap/platform_steps.hpp"
#include "app/bootstrap/store_step.hpp"
#include "engine/container/container.hpp"

namespace mornetta {
namespace {

// The pack expands inside a braced list, which C++ evaluates from left to right, so the steps are
// created in the order of the template arguments.
template <class... Steps>
BootstrapSteps NewSteps(Container& container) {
  return {{container.Create<Steps>()...}};
}

std::shared_ptr<BootstrapCommand> CreateOrderedParallelSteps(Container& container) {
  return std::make_shared<ParallelProcessorState>(
      NewSteps<FacebookBootstrapCommand, FirebaseBootstrapCommand, AppsFlyerBootstrapCommand, MaxSDKBootstrapCommand,
               RemoteConfigsInitCommand>(container));
}

// `BackgroundLoadingProvider` is resolved, not created, so `ServiceInstaller` must have bound it
// before the steps are asked for.
std::shared_ptr<BootstrapCommand> CreateOrderedBackgroundStep(Container& container) {
  return std::make_shared<BackgroundProcessorState>(
      container.Resolve<BackgroundLoadingProvider>(),
      NewSteps<ApplyAppSettingsBootstrapCommand, LoginState, RemoteConfigFetchState>(container));
}

std::shared_ptr<BootstrapSteps> BindOrderedSequentialSteps(Container& container) {
  // Session, consent and localization stand ahead of both groups. Moving an entry changes the
  // start-up order.
  return std::make_shared<BootstrapSteps>(BootstrapSteps{{
      container.Create<SessionServiceBootstrapCommand>(),
      container.Create<ConsentServiceBootstrapCommand>(),
      container.Create<LocalizationBootstrapCommand>(),
      CreateOrderedParallelSteps(container),
      CreateOrderedBackgroundStep(container),
      container.Create<NotificationBootstrapCommand>(),
      container.Create<IAPBootstrapCommand>(),
  }});
}

}  // namespace

void BootstrapInstaller::InstallBindings(Container& container) {
  container.BindMethod<BootstrapSteps>(&BindOrderedSequentialSteps).Transient();
}

}  // namespace mornetta

/*
 * Builds a fresh engine for each launch and fills its container with the sandbox, the SDK modules,
 * signals, configs and user data, then initializes it. The test folders are kept, so a second
 * launch sees what the first one saved. The helpers read the sandbox's sheets and event log.
 */
#include "services/sdk_fixture.hpp"

#include "engine/signals/signal_bus.hpp"
#include "foundation/config/ads_config.hpp"
#include "foundation/config/app_configs.hpp"
#include "foundation/config/booster_config.hpp"
#include "foundation/config/gameplay_configs.hpp"
#include "foundation/signals/declarations.hpp"
#include "foundation/storage/path_service.hpp"
#include "foundation/storage/user_data.hpp"
#include "foundation/util/log_manager.hpp"
#include "foundation/util/module_installers.hpp"
#include "gameplay/board/tile_signals.hpp"
#include "platform/sandbox/sandbox.hpp"
#include "platform/sandbox/sandbox_analytics.hpp"
#include "platform/sandbox/sheets.hpp"
#include "services/sdk_installers.hpp"

namespace mornetta {

void SdkTest::Launch(const HeadlessOptions& options) {
  // Replacing the engine destroys the old one first, so references obtained from Get before a
  // relaunch are no longer valid.
  auto& container = engine.emplace(folders.Complete(options)).GetContainer();
  InstallSandbox(container);
  LoggerInstaller::InstallBindings(container);
  ApplicationEventSystemInstaller::InstallBindings(container);
  SessionTrackerInstaller::InstallBindings(container);
  DeploymentSettingsInstaller::InstallBindings(container);
  InstallSdkModules(container);

  container.Bind<SignalBus>();
  DeclareSignals(Get<SignalBus>());
  DeclarePlaySignals(Get<SignalBus>());
  container.BindInstance(LoadConfig<AdsConfig>());
  container.BindInstance(LoadConfig<BoosterConfig>());
  container.BindInstance(LoadConfig<DevelopmentConfig>());
  container.BindInstance(LoadConfig<LevelsConfig>());
  container.Bind<PathService>().As<BasePathService>();
  container.Bind<UserData>().Driven();
  // After the common bindings, so that an override can resolve them, and before Initialize, so
  // that its own are in place by then.
  Prepare(container);

  // Recording begins before Initialize, so events sent during the start are caught too.
  Get<SandboxEventLog>().StartRecording();
  Get<Sheets>().SetMode(SheetMode::Accept);
  container.Initialize();
}

std::optional<std::string> SdkTest::Sheet() { return Get<Sheets>().ShownName(); }

std::vector<Json> SdkTest::Events() { return Get<SandboxEventLog>().TakeRecorded(); }

std::vector<std::string> SdkTest::EventNames() {
  std::vector<std::string> names;
  // Empties the log: a call to Events right after this one finds nothing from before.
  for (const auto& event : Events())
    names.push_back(event.At("destination").AsText() + " " + event.At("name").AsText());
  return names;
}

}  // namespace mornetta

#include "app/game.hpp"

#include "app/bindings/installers.hpp"
#include "app/bindings/templates.hpp"
#include "engine/container/container.hpp"
#include "engine/engine.hpp"
#include "foundation/storage/unit_of_work.hpp"
#include "foundation/ui/ui_service.hpp"
#include "foundation/util/log_manager.hpp"
#include "foundation/util/module_installers.hpp"
#include "gameplay/scene/app_core.hpp"
#include "meta/installers.hpp"
#include "services/backend/backend_installer.hpp"
#include "services/sdk_installers.hpp"

namespace mornetta {

Game::Game(Engine& engine) : _container(engine.GetContainer()) {
  // The log is open first, so that what is said of the saved files is in it too.
  LogManager::Logger();
  RegisterObjectTemplates();

  ScriptableLoggerInstaller::InstallBindings(_container);
  ApplicationEventSystemInstaller::InstallBindings(_container);
  SessionTrackerInstaller::InstallBindings(_container);
  BackendInstaller::InstallBindings(_container);
  InstallSdkModules(_container);

  SignalBusInstaller::InstallBindings(_container);
  ConfigInstaller::InstallBindings(_container);
  LevelsInstaller::InstallBindings(_container);
  AudioInstaller::InstallBindings(_container);
  ServiceInstaller::InstallBindings(_container);
  IAPInstaller::InstallBindings(_container);
  PeriodicEventsInstaller::InstallBindings(_container);
  DailyChallengesInstaller::InstallBindings(_container);

  // A change that a stop cut short is completed before any record reads its file, and once the installers have given
  // each record's check of the journal's texts.
  UnitOfWork::ApplyJournal();
  _container.Initialize();
}

std::string Game::StateName() const {
  return std::string(_container.Resolve<AppCore>().StateMachine().CurrentStateType().Name());
}

std::vector<std::string> Game::ScreenNames() const {
  std::vector<std::string> names;
  for (const auto& [type, screen] : _container.Resolve<IUiService>().ShownScreens().Entries()) {
    if (screen) names.emplace_back(type.Name());
  }
  return names;
}

}  // namespace mornetta

#include "app/bindings/installers.hpp"
#include "app/bindings/templates.hpp"
#include "foundation/storage/path_service.hpp"
#include "foundation/storage/preferences.hpp"
#include "foundation/ui/input_handler.hpp"
#include "foundation/ui/ui_service.hpp"
#include "foundation/util/back_button_handler.hpp"
#include "foundation/util/factories.hpp"
#include "foundation/util/timers.hpp"

namespace mornetta {
namespace {

void InstallBootstrapper(Container&) {}

void InstallGameStopwatch(Container& container) { container.Bind<GameStopwatch>().Eager(); }

void InstallAds(Container&) {}

void InstallInGameInterstitialTimer(Container&) {}

void InstallAppsflyerServices(Container&) {}

void InstallGenericFactories(Container& container) {
  container.Bind<PlainClassFactory>();
  container.Bind<GameObjectFactory>();
}

void InstallPreferences(Container& container) { container.Bind<Preferences>(); }

void InstallPersistentDataFacade(Container&) {}

void InstallUserData(Container&) {}

void InstallAppStatusMonitor(Container&) {}

void InstallNotification(Container&) {}

void InstallInputHandler(Container& container) {
  BindNewObject(container, Prototype<InputHandler>("Input Handler")).Eager();
}

void InstallAndroidBackButtonHandler(Container& container) {
  container.Bind<AndroidBackButtonHandler>().As<IBackButtonHandler>().Driven().Eager();
}

void InstallUiService(Container& container) {
  BindNewObject(container, UiService::Template(RegisterScreenTemplates())).As<IUiService>().Eager();
}

void InstallUAService(Container&) {}

void InstallPlayerProfileService(Container&) {}

void InstallBoosterService(Container&) {}

void InstallAppCore(Container&) {}

void InstallNotifications(Container&) {}

void InstallNotificationTimer(Container&) {}

void InstallRateUs(Container&) {}

void InstallLevelLoader(Container&) {}

void InstallLevelProgressRepository(Container&) {}

void InstallLevelLibrary(Container&) {}

void InstallLevelProvider(Container&) {}

void InstallRewardService(Container&) {}

void InstallAnalytics(Container&) {}

void InstallUiControlsService(Container&) {}

void InstallCheatsService(Container&) {}

void InstallCustomSessionService(Container&) {}

void InitializeCurrencyService(Container&) {}

void InstalEnergyService(Container&) {}

void InstallNetworkConnectionService(Container&) {}

void InstallEnvironmentTypeProvider(Container&) {}

void InstallPathService(Container& container) { container.Bind<PathService>().As<BasePathService>(); }

void InstallLocalizationService(Container&) {}

void InstallSpecialOffersService(Container&) {}

}  // namespace

void ServiceInstaller::InstallBindings(Container& container) {
  InstallBootstrapper(container);
  InstallGameStopwatch(container);
  InstallAds(container);
  InstallInGameInterstitialTimer(container);
  InstallAppsflyerServices(container);
  InstallGenericFactories(container);
  InstallPreferences(container);
  InstallPersistentDataFacade(container);
  InstallUserData(container);
  InstallAppStatusMonitor(container);
  InstallNotification(container);
  InstallInputHandler(container);
  InstallAndroidBackButtonHandler(container);
  InstallUiService(container);
  InstallUAService(container);
  InstallPlayerProfileService(container);
  InstallBoosterService(container);
  InstallAppCore(container);
  InstallNotifications(container);
  InstallNotificationTimer(container);
  InstallRateUs(container);
  InstallLevelLoader(container);
  InstallLevelProgressRepository(container);
  InstallLevelLibrary(container);
  InstallLevelProvider(container);
  InstallRewardService(container);
  InstallAnalytics(container);
  InstallUiControlsService(container);
  InstallCheatsService(container);
  InstallCustomSessionService(container);
  InitializeCurrencyService(container);
  InstalEnergyService(container);
  InstallNetworkConnectionService(container);
  InstallEnvironmentTypeProvider(container);
  InstallPathService(container);
  InstallLocalizationService(container);
  InstallSpecialOffersService(container);
}

}  // namespace mornetta

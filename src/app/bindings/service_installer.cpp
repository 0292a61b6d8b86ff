/*
 * Binds the game's services through small local functions, which `InstallBindings` calls in one
 * fixed sequence. Some of them also act at once: they register checks for saved records with
 * `UnitOfWork`, or put the screen templates into the catalogue. `Eager` marks services that are
 * made without waiting for a first request, and `Driven` those that take part in the container's
 * lifecycle calls. Code that runs during installation cannot count on a binding made further down
 * the sequence.
 */
#include "app/bindings/installers.hpp"
#include "app/bindings/templates.hpp"
#include "app/bootstrap/appsflyer_listener_service.hpp"
#include "app/bootstrap/bootstrap_command.hpp"
#include "app/cheats/cheat_service.hpp"
#include "app/cheats/debug_console.hpp"
#include "app/dialogs/notice_dialogs.hpp"
#include "app/player_data_eraser.hpp"
#include "app/states/state_table.hpp"
#include "commerce/offers/special_offers_service.hpp"
#include "commerce/store/iap_service.hpp"
#include "engine/scene/factories.hpp"
#include "foundation/services/app_services.hpp"
#include "foundation/services/app_status_monitor.hpp"
#include "foundation/services/currency_service.hpp"
#include "foundation/services/localization_service.hpp"
#include "foundation/services/rate_us_service.hpp"
#include "foundation/storage/device_data.hpp"
#include "foundation/storage/level_progress.hpp"
#include "foundation/storage/notification.hpp"
#include "foundation/storage/path_service.hpp"
#include "foundation/storage/persistent_data_facade.hpp"
#include "foundation/storage/preferences.hpp"
#include "foundation/storage/reward_persistent_data.hpp"
#include "foundation/storage/unit_of_work.hpp"
#include "foundation/storage/user_data.hpp"
#include "foundation/ui/input_handler.hpp"
#include "foundation/ui/ui_service.hpp"
#include "foundation/util/back_button_handler.hpp"
#include "foundation/util/project_utils.hpp"
#include "foundation/util/timers.hpp"
#include "gameplay/boosters/booster_service.hpp"
#include "gameplay/energy/energy_system.hpp"
#include "gameplay/levels/level_database.hpp"
#include "gameplay/levels/level_loader.hpp"
#include "gameplay/levels/level_progress_storage.hpp"
#include "gameplay/levels/level_provider.hpp"
#include "gameplay/scene/app_core.hpp"
#include "gameplay/scene/game_scene.hpp"
#include "gameplay/scene/main_road.hpp"
#include "gameplay/session/level_session.hpp"
#include "gameplay/views/ui_controls.hpp"
#include "meta/reward_service.hpp"
#include "services/ads/ads_service.hpp"
#include "services/ads/in_game_interstitial_timer.hpp"
#include "services/analytics/senders.hpp"
#include "services/analytics/ua_service.hpp"
#include "services/notifications/notification_planner.hpp"
#include "services/notifications/notification_scheduler.hpp"
#include "services/notifications/notification_services.hpp"

namespace mornetta {
namespace {

// The background step of the start-up sequence resolves this provider, so it has to be bound
// before `BootstrapSteps` is asked for.
void InstallBootstrapper(Container& container) { container.Bind<BackgroundLoadingProvider>(); }

void InstallGameStopwatch(Container& container) { container.Bind<GameStopwatch>().Eager(); }

void InstallAds(Container& container) { container.Bind<AdsService>().As<IAds, IAdsEventsProvider>(); }

// `AlsoAs` adds the interface and keeps the timer available by its own class.
void InstallInGameInterstitialTimer(Container& container) {
  container.Bind<InGameInterstitialTimer>().AlsoAs<IInGameInterstitialTimer>().Driven();
}

// The binding is neither driven nor eager, so the code that uses the service has to call its
// `Init`, and must do so before the SDK starts.
void InstallAppsflyerServices(Container& container) { container.Bind<AppsflyerListenerService>(); }

void InstallGenericFactories(Container& container) {
  container.Bind<PlainClassFactory>();
  container.Bind<GameObjectFactory>();
}

void InstallPreferences(Container& container) { container.Bind<Preferences>(); }

void InstallPersistentDataFacade(Container& container) { container.Bind<PersistentDataFacade>().Eager(); }

// Each `AddRecordCheck` ties the path of a saved record to the function that judges its content.
// The paths come from a temporary `PathService`, because `InstallPathService` runs much later in
// the sequence. The checks are registered right away, whether or not the class is eager:
// `DeviceData` is not, yet its check is in place when installation ends. A new saved record needs
// the same pair of lines, with the path under which it is stored.
void InstallUserData(Container& container) {
  container.Bind<UserData>().Driven().Eager();
  UnitOfWork::AddRecordCheck(PathService().GetUserDataPath(), &UserData::AcceptsSaved);
  container.Bind<DeviceData>().Driven();
  UnitOfWork::AddRecordCheck(PathService().GetDeviceDataPath(), &DeviceData::AcceptsSaved);
  container.Bind<PlayerDataEraser>();
  container.Bind<ProgressNotSavedNotice>().Driven().Eager();
}

// The monitor is bound as a new scene object with the given name, not as a plain class.
// `InstallInputHandler` does the same.
void InstallAppStatusMonitor(Container& container) {
  BindNewObject(container, Prototype<AppStatusMonitor>("App Status Monitor")).Eager();
}

void InstallNotification(Container& container) { container.Bind<Notification>(); }

void InstallInputHandler(Container& container) {
  BindNewObject(container, Prototype<InputHandler>("Input Handler")).Eager();
}

void InstallAndroidBackButtonHandler(Container& container) {
  container.Bind<AndroidBackButtonHandler>().As<IBackButtonHandler>().Driven().Eager();
}

// `RegisterScreenTemplates` runs here, as an argument, so the catalogue holds the screens before
// the service is made. The service's template gets the keys from the same call, which keeps the
// two in step. A screen missing from the template lists is missing from both.
void InstallUiService(Container& container) {
  BindNewObject(container, UiService::Template(RegisterScreenTemplates())).As<IUiService>().Eager();
}

void InstallUAService(Container& container) { container.Bind<UAService>().As<IUAService>().Eager(); }

void InstallPlayerProfileService(Container& container) {
  container.Bind<PlayerProfileService>().As<IPlayerProfileService>().Driven().Eager();
}

void InstallBoosterService(Container& container) { container.Bind<BoosterService>().Eager(); }

// `CreateAppCore` builds the object in place of a plain constructor call by the container. The
// binding is still driven and eager.
void InstallAppCore(Container& container) {
  container.BindMethod<AppCore>(&CreateAppCore).Driven().Eager();
  container.Bind<MainRoad>();
}

// The platform service is bound first, then the builder, the scheduler and the manager. As binding
// order is also initialisation order, keep the platform service ahead of the others. It is the
// only one of the four that is driven.
void InstallNotifications(Container& container) {
  container.Bind<AndroidNotificationService>().As<INotificationService>().Driven().Eager();
  container.Bind<NotificationBuilder>().Eager();
  container.Bind<NotificationScheduler>().Eager();
  container.Bind<NotificationManager>().Eager();
}

void InstallNotificationTimer(Container& container) { container.Bind<NotificationTimer>().Driven(); }

void InstallRateUs(Container& container) { container.Bind<RateUsService>().As<IRateUsService>(); }

void InstallLevelLoader(Container& container) {
  container.Bind<LevelLoader>().Driven();
  container.Bind<LevelSession>().Driven();
}

// `LevelProgressStorage` has two files, the progress and its stash. They have separate checks, so
// a change to the format of one must be matched in its own function.
void InstallLevelProgressRepository(Container& container) {
  container.Bind<LevelProgressFactory>();
  container.Bind<LevelProgressStorage>().Eager();
  UnitOfWork::AddRecordCheck(PathService().GetLevelProgressDataPath(), &LevelProgressStorage::AcceptsSaved);
  UnitOfWork::AddRecordCheck(PathService().GetLevelProgressStashDataPath(), &LevelProgressStorage::AcceptsStash);
}

void InstallLevelLibrary(Container& container) { container.Bind<LevelDatabase>().Eager(); }

void InstallLevelProvider(Container& container) { container.Bind<LevelProvider>().Eager(); }

// The saved record belongs to `RewardPersistentData`, so the check comes from that class and not
// from `RewardService`. The data is bound first and is therefore initialised first.
void InstallRewardService(Container& container) {
  container.Bind<RewardPersistentData>().Eager();
  UnitOfWork::AddRecordCheck(PathService().GetRewardDataPath(), &RewardPersistentData::AcceptsSaved);
  container.Bind<RewardService>().Eager();
}

void InstallAnalytics(Container& container) {
  container.Bind<PlayerAnalytics>().As<IPlayerAnalytics>();
  container.Bind<GamePlayAnalytics>().As<IGamePlayAnalytics>();
  container.Bind<PurchaseAnalytics>().As<IPurchaseAnalytics>();
}

void InstallUiControlsService(Container& container) { container.Bind<UiControlsService>().Driven().Eager(); }

// The console and the cheat service are bound in every case, so code that depends on them can
// still be resolved when cheats are off. Only the view depends on `CanCheat`. The answer is read
// once, during installation: if it changes later, no view is added.
void InstallCheatsService(Container& container) {
  container.Bind<DebugConsole>();
  container.Bind<CheatService>().Driven().Eager();
  if (ProjectUtils::CanCheat()) {
    BindNewObject(container, Prototype<DebugConsoleView>("Debug Console", BuildDebugConsoleView)).Eager();
  }
}

void InstallCustomSessionService(Container& container) { container.Bind<CustomSessionService>(); }

// The service itself waits until it is asked for, but the check on its saved data is registered
// now.
void InitializeCurrencyService(Container& container) {
  container.Bind<CurrencyService>();
  UnitOfWork::AddRecordCheck(PathService().GetCurrencyDataPath(), &CurrencyService::AcceptsSaved);
}

void InstalEnergyService(Container& container) { container.Bind<EnergySystem>().AlsoAs<IEnergySpending>(); }

void InstallNetworkConnectionService(Container& container) {
  container.Bind<NetworkConnectionService>();
  container.Bind<ConnectionNotice>().As<IConnectionNotice>();
}

void InstallEnvironmentTypeProvider(Container& container) { container.Bind<EnvironmentTypeProvider>(); }

// This binding serves code that gets its paths from the container. The installers above that need
// a path during installation make their own `PathService`.
void InstallPathService(Container& container) { container.Bind<PathService>().As<BasePathService>(); }

void InstallLocalizationService(Container& container) {
  container.Bind<LocalizationService>().As<ILocalizationService>().Eager();
}

void InstallSpecialOffersService(Container& container) {
  container.Bind<SpecialOffersService>().AlsoAs<ISpecialOffersService>().Eager();
}

}  // namespace

// Services are initialised in the order in which they are bound, so moving a call here also moves
// the start of its services. For example, `PersistentDataFacade` comes before `UserData`, and both
// come before the player profile, booster and reward services. Put a new service after the ones it
// needs to find initialised.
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
  // The scene's bindings are kept with the gameplay code, but their place in the order is set
  // here.
  BindGameScene(container);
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

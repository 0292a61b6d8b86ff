/*
 * Takes the app from launch to its first playable state. OnEnter starts one long coroutine that
 * shows the splash and loading screens, runs the start-up steps in order, loads the level database
 * and the game scene, then hands over to the main menu or the tutorial. The steps and the loading
 * go through Insist, so a failure there opens a dialog and repeats that one stage, not the whole
 * start. The InitializeFinished signal, listened for from the beginning, decides when the last
 * step counts as done.
 */
#include "app/states/bootstrap_state.hpp"

#include <utility>

#include "app/bootstrap/user_progress_utils.hpp"
#include "app/dialogs/notice_dialogs.hpp"
#include "app/screens/startup_screens.hpp"
#include "engine/application.hpp"
#include "engine/signals/signal_bus.hpp"
#include "engine/tasks/frame_loop.hpp"
#include "foundation/config/app_configs.hpp"
#include "foundation/services/scene_loader.hpp"
#include "foundation/signals/app_signals.hpp"
#include "foundation/storage/user_data.hpp"
#include "foundation/ui/ui_service.hpp"
#include "foundation/util/log_manager.hpp"
#include "foundation/util/value_extensions.hpp"
#include "gameplay/levels/level_progress_storage.hpp"
#include "gameplay/levels/level_provider.hpp"
#include "gameplay/ports/analytics.hpp"
#include "gameplay/ports/features.hpp"
#include "gameplay/scene/main_road.hpp"
#include "services/notifications/notification_planner.hpp"

namespace mornetta {

BootstrapState::BootstrapState(AppCore& context, std::shared_ptr<BootstrapSteps> initialSequenceSteps,
                               const BootstrapConfig& bootstrapConfig, const DevelopmentConfig& developmentConfig,
                               UserData& userData, LevelProvider& levelProvider,
                               const LevelProgressStorage& levelProgressStorage, MainRoad& mainRoad,
                               IUiService& uiService, NotificationTimer& notificationTimer, IUAService& uaService,
                               ISpecialOffersService& specialOffersService, SignalBus& signalBus)
    : AppCoreState(context),
      _initialSequenceSteps(std::move(initialSequenceSteps)),
      _bootstrapConfig(bootstrapConfig),
      _developmentConfig(developmentConfig),
      _userData(userData),
      _levelProvider(levelProvider),
      _levelProgressStorage(levelProgressStorage),
      _mainRoad(mainRoad),
      _uiService(uiService),
      _notificationTimer(notificationTimer),
      _uaService(uaService),
      _specialOffersService(specialOffersService),
      _signalBus(signalBus) {}

// Subscribes before StartUp runs, because a signal fired during an early step would otherwise be
// missed.
void BootstrapState::OnEnter() {
  Own(_signalBus.Subscribe<InitializeFinished>([this] { _initializeFinished.TrySetResult(); }));
  StartUp().Forget();
}

Task<> BootstrapState::StartUp() {
  Application().TargetFrameRate = static_cast<int>(FrameRate::_60);
  // The core is not the last service that the container initialises.
  co_await (_developmentConfig.SkipSplashscreen() ? NextFrame() : ShowSplashscreen());
  if (!_developmentConfig.SkipLoadingScreen()) {
    co_await _uiService.ShowScreenAsync<LoadingScreen>(_cancellationTokenSource.Token());
  }
  // One stage per step, so that when the third of five fails, the first two are not run again. The
  // lambda may hold the step by reference, since the loop waits for Insist before it moves on.
  for (const auto& step : _initialSequenceSteps->steps) co_await Insist([&] { return RunStep(step); });
  co_await Insist([this] { return LoadGame(); });
  HandOver();
}

// The fade is started but not awaited, so the configured duration is counted from its start, not
// its end. The hiding is not awaited either, and the next screen need not wait for it.
Task<> BootstrapState::ShowSplashscreen() {
  _uiService.ShowScreenImmediately<Splashscreen>();
  _uiService.FadeOutAsync().Forget();
  co_await Delay(_bootstrapConfig.SplashscreenDuration(), _cancellationTokenSource.Token());
  _uiService.HideScreenAsync<Splashscreen>().Forget();
}

// An earlier step is done as soon as Run is; the last one also waits for InitializeFinished.
// Throwing after the timeout makes Insist ask the player and run that step again. The completion
// source is not reset, so a signal that came late lets the second try pass without waiting.
Task<> BootstrapState::RunStep(std::shared_ptr<BootstrapCommand> step) {
  co_await step->Run({});
  if (step != _initialSequenceSteps->steps.back()) co_return;
  co_await WhenAny({_initializeFinished.GetTask(), Delay(_bootstrapConfig.BootstrapTimeout())});
  if (!_initializeFinished.IsCompleted()) throw Exception("The last start-up step did not fire InitializeFinished.");
}

Task<> BootstrapState::LoadGame() {
  co_await _levelProvider.InitializeLevelDatabaseAsync();
  // A database without a level to play fails here, where the player can be told.
  _mainRoad.NextLevel();
  co_await SceneLoader::LoadSceneAsync("Game", LoadSceneMode::Single, true, _cancellationTokenSource.Token());
}

Task<> BootstrapState::Insist(std::function<Task<>()> stage) {
  while (true) {
    try {
      co_await stage();
      co_return;
    } catch (const std::exception& error) {
      BootstrapCommand::LogError("Start-up", error.what());
    }
    // Awaited after the handler and not in it, since C++ forbids co_await inside a catch block.
    co_await _uiService.ShowScreen<StartupFailedDialog>().WaitUntilClosed();
  }
}

// Must run before HandOver picks the next state: a player with an old level index, say 12, gets
// the tutorial marked as done and so lands in the main menu. With no old index nothing is touched.
void BootstrapState::CheckOldProgress() {
  if (const auto levelIndex = UserProgressUtils::TryGetOldProgressCurrentLevelIndex()) {
    _userData.SetTutorialCompleted();
    _userData.SetLevelIndex(*levelIndex);
  }
}

void BootstrapState::HandOver() {
  // The game can be played without any of these.
  RunGuarded([this] { _uaService.Initialize(); });
  RunGuarded([this] { _specialOffersService.Initialize(); });
  CheckOldProgress();
  RunGuarded([this] {
    _notificationTimer.Start();
    LogManager::GetLogger<BootstrapState>().LogInformation(
        "{0}", StringExtensions::Color("Notification timer started", Color::Rgb(0x00FF00)));
  });

  // Without this state's token, which leaving cancels.
  _uiService.HideAllScreensAsync().Forget();
  _userData.TutorialCompleted() || HasLeftTheTutorialsLevel() ? Context().GoToMainMenu() : _mainRoad.StartTutorial();
}

// Its record is kept only once the guided steps are over, and the menu then offers to continue it; its win completes
// the tutorial.
bool BootstrapState::HasLeftTheTutorialsLevel() const {
  return _levelProgressStorage.HasProgress(_levelProvider.GetLevelAt(0, LevelType::Standard).Id()).has_value();
}

}  // namespace mornetta

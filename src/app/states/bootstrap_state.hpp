/*
 * Declares the start-up state, whose work is a chain of coroutines that share one cancellation
 * source and one completion source. StartUp is the root of the chain, Insist wraps the stages that
 * may be tried again, and HandOver ends it by asking for the next state.
 */
#pragma once

#include <functional>
#include <memory>

#include "app/bootstrap/bootstrap_command.hpp"
#include "gameplay/scene/app_core.hpp"

namespace mornetta {

class BootstrapConfig;
class DevelopmentConfig;
class ISpecialOffersService;
class IUAService;
class IUiService;
class LevelProgressStorage;
class LevelProvider;
class MainRoad;
class NotificationTimer;
class SignalBus;
class UserData;

// From the splash screen to the main menu, or to the tutorial for a new player.
class BootstrapState final : public AppCoreState {
 public:
  BootstrapState(AppCore& context, std::shared_ptr<BootstrapSteps> initialSequenceSteps,
                 const BootstrapConfig& bootstrapConfig, const DevelopmentConfig& developmentConfig, UserData& userData,
                 LevelProvider& levelProvider, const LevelProgressStorage& levelProgressStorage, MainRoad& mainRoad,
                 IUiService& uiService, NotificationTimer& notificationTimer, IUAService& uaService,
                 ISpecialOffersService& specialOffersService, SignalBus& signalBus);

  void OnEnter() override;
  // Stops the waits that were given this source's token: the splash delay, the loading screen and
  // the scene load.
  void OnExit() override { _cancellationTokenSource.Cancel(); }

 private:
  Task<> StartUp();
  Task<> ShowSplashscreen();
  // Takes the pointer by value, so the step stays alive while the coroutine is suspended.
  Task<> RunStep(std::shared_ptr<BootstrapCommand> step);
  Task<> LoadGame();
  // Runs a stage until it succeeds, asking the player before each further try.
  Task<> Insist(std::function<Task<>()> stage);
  void CheckOldProgress();
  bool HasLeftTheTutorialsLevel() const;
  void HandOver();

  std::shared_ptr<BootstrapSteps> _initialSequenceSteps;
  const BootstrapConfig& _bootstrapConfig;
  const DevelopmentConfig& _developmentConfig;
  UserData& _userData;
  LevelProvider& _levelProvider;
  const LevelProgressStorage& _levelProgressStorage;
  MainRoad& _mainRoad;
  IUiService& _uiService;
  NotificationTimer& _notificationTimer;
  IUAService& _uaService;
  ISpecialOffersService& _specialOffersService;
  SignalBus& _signalBus;
  // Set by the InitializeFinished signal and read by the last step; it is not reset between tries.
  CompletionSource<> _initializeFinished;
  CancellationTokenSource _cancellationTokenSource;
};

}  // namespace mornetta

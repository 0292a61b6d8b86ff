#pragma once

#include <functional>
#include <memory>

#include "app/states/level_state.hpp"
#include "foundation/signals/gameplay_signals.hpp"
#include "foundation/util/game_enums.hpp"
#include "gameplay/levels/level_signals.hpp"
#include "gameplay/ports/analytics_literal.hpp"

namespace mornetta {

class EnergySystem;
class IAds;
class IBackButtonHandler;
class IGamePlayAnalytics;
class IInGameInterstitialTimer;
class IPeriodicEvents;
class IRateUsService;
class LevelInfo;
class LevelLoader;
class LevelProgressStorage;
class LevelProvider;
class LivesConfig;
class SignalBus;
class UserData;
struct LevelFinishedResult;

// One level in play, and what happens when it ends.
class GameplayState final : public LevelState {
 public:
  GameplayState(AppCore& context, SignalBus& signalBus, UserData& userData, LevelLoader& levelLoader,
                IUiService& uiService, InputHandler& inputHandler, LevelProgressStorage& levelProgressStorage,
                IGamePlayAnalytics& analytics, IAds& ads, IRateUsService& rateUsService,
                IBackButtonHandler& backButtonHandler, const LivesConfig& livesConfig, EnergySystem& energySystem,
                const LevelProvider& levelProvider, IInGameInterstitialTimer& inGameInterstitialTimer,
                IPeriodicEvents& periodicEvents);

  using LevelState::OnEnter;
  void OnEnter(std::shared_ptr<LoadedLevelInfo> loadedLevelInfo) override;
  void OnExit() override;

  const LevelInfo& CurrentLevelInfo() const;
  LevelType CurrentLevelType() const;

 private:
  bool CanShowRareLevelTutorialDialog() const;
  // True only the first time: a level is won, skipped or left once.
  bool TryEndLevel();
  void SendLevelFinish(LevelFinishedResult result, AnalyticsLiteral::FinishLevelResult outcome);
  void DumpProgress();

  void OnBackKey();
  void Quit();
  void OnLevelWon();
  Task<> OnLevelCompleted(LevelCompleted signal);
  bool CompletesTutorial() const;
  Task<> AskForRating();
  void OnNoLivesLeft();
  Task<> OnRareLevelSkipRequested();

  SignalBus& _signalBus;
  UserData& _userData;
  LevelLoader& _levelLoader;
  LevelProgressStorage& _levelProgressStorage;
  IGamePlayAnalytics& _analytics;
  IAds& _ads;
  IRateUsService& _rateUsService;
  IBackButtonHandler& _backButtonHandler;
  const LivesConfig& _livesConfig;
  EnergySystem& _energySystem;
  const LevelProvider& _levelProvider;
  IInGameInterstitialTimer& _inGameInterstitialTimer;
  IPeriodicEvents& _periodicEvents;
  bool _hasEnded = false;
  // Between the win's saving and its showing: the finish event, read as the win was saved, and whether the win
  // completes the tutorial.
  std::function<void()> _winReport;
  bool _completesTutorial = false;
};

}  // namespace mornetta

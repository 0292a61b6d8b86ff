/*
 * Runs one level from loading to its end, which is a win, a quit or a skipped rare level. These
 * endings go through TryEndLevel, so the first one claims the level and later ones do nothing. A
 * win comes in two parts: OnLevelWon saves the progress and holds the analytics event back, then
 * OnLevelCompleted sends it, may ask for a rating and opens the result screen. A replayed level
 * that is won or quit saves and reports nothing here and returns to the main menu.
 */
#include "app/states/gameplay_state.hpp"

#include <utility>

#include "app/dialogs/level_dialogs.hpp"
#include "app/dialogs/menu_dialogs.hpp"
#include "app/dialogs/rare_level_dialogs.hpp"
#include "app/screens/gameplay_ui.hpp"
#include "app/states/menu_states.hpp"
#include "engine/core/console.hpp"
#include "engine/signals/signal_bus.hpp"
#include "foundation/config/gameplay_configs.hpp"
#include "foundation/services/rate_us_service.hpp"
#include "foundation/signals/gameplay_signals.hpp"
#include "foundation/signals/tutorial_signals.hpp"
#include "foundation/storage/level_progress.hpp"
#include "foundation/storage/unit_of_work.hpp"
#include "foundation/storage/user_data.hpp"
#include "foundation/util/back_button_handler.hpp"
#include "gameplay/energy/energy_system.hpp"
#include "gameplay/levels/level_loader.hpp"
#include "gameplay/levels/level_progress_storage.hpp"
#include "gameplay/levels/level_provider.hpp"
#include "gameplay/levels/level_signals.hpp"
#include "gameplay/levels/loaded_level_info.hpp"
#include "gameplay/ports/ads.hpp"
#include "gameplay/ports/analytics.hpp"
#include "gameplay/ports/meta_features.hpp"

namespace mornetta {

using AnalyticsLiteral::FinishLevelResult;

GameplayState::GameplayState(AppCore& context, SignalBus& signalBus, UserData& userData, LevelLoader& levelLoader,
                             IUiService& uiService, InputHandler& inputHandler,
                             LevelProgressStorage& levelProgressStorage, IGamePlayAnalytics& analytics, IAds& ads,
                             IRateUsService& rateUsService, IBackButtonHandler& backButtonHandler,
                             const LivesConfig& livesConfig, EnergySystem& energySystem,
                             const LevelProvider& levelProvider, IInGameInterstitialTimer& inGameInterstitialTimer,
                             IPeriodicEvents& periodicEvents)
    : LevelState(context, uiService, inputHandler),
      _signalBus(signalBus),
      _userData(userData),
      _levelLoader(levelLoader),
      _levelProgressStorage(levelProgressStorage),
      _analytics(analytics),
      _ads(ads),
      _rateUsService(rateUsService),
      _backButtonHandler(backButtonHandler),
      _livesConfig(livesConfig),
      _energySystem(energySystem),
      _levelProvider(levelProvider),
      _inGameInterstitialTimer(inGameInterstitialTimer),
      _periodicEvents(periodicEvents) {}

void GameplayState::OnEnter(std::shared_ptr<LoadedLevelInfo> loadedLevelInfo) {
  _ads.ShowBanner();
  _loadedLevelInfo = std::move(loadedLevelInfo);
  const bool isReplay = _loadedLevelInfo->IsReplay();
  // While the tutorial is played for the first time the back key is not tracked, so it does not
  // reach OnBackKey; a replayed tutorial can be left with it like other levels.
  if (!_loadedLevelInfo->IsTutorial() || isReplay) _backButtonHandler.Track(this, &GameplayState::OnBackKey);
  _levelLoader.LoadLevel(_loadedLevelInfo);
  if (_periodicEvents.IsFirstLaunch()) {
    Console::Log("First launch. Setting first launch date...");
    _periodicEvents.SetFirstLaunchDate();
  }
  if (CanShowRareLevelTutorialDialog()) ShowDialogAfterPause<RareLevelOpenedDialog>().Forget();
  _uiService.ShowScreen<GameplayUi>();
  if (_loadedLevelInfo->IsTutorial()) _signalBus.Fire<StartTutorialRequest>();

  Own(_signalBus.Subscribe<LevelWon>(this, &GameplayState::OnLevelWon));
  Own(_signalBus.Subscribe<LevelCompleted>(this, &GameplayState::OnLevelCompleted));
  Own(_signalBus.Subscribe<RareLevelSkipRequested>(this, &GameplayState::OnRareLevelSkipRequested));
  Own(_signalBus.Subscribe<NoLivesLeft>(this, &GameplayState::OnNoLivesLeft));
  Own(_signalBus.Subscribe<BackButtonPressed>(this, &GameplayState::Quit));
  if (!isReplay) _inGameInterstitialTimer.Start();
}

void GameplayState::OnExit() {
  // A skipped rare level has already been unloaded before its advert, so there may be nothing left
  // to unload.
  if (_levelLoader.LoadedLevelInfo()) _levelLoader.UnloadLevel();
  // Whatever is open over the level belongs to it.
  _uiService.HideAllScreensAsync().Forget();
  _backButtonHandler.StopTracking();
  _inGameInterstitialTimer.Stop();
}

const LevelInfo& GameplayState::CurrentLevelInfo() const { return _loadedLevelInfo->LevelInfo(); }

LevelType GameplayState::CurrentLevelType() const { return _loadedLevelInfo->LevelType(); }

bool GameplayState::CanShowRareLevelTutorialDialog() const {
  return _loadedLevelInfo->IsRare() && !_userData.IsRareLevelTutorialShown();
}

// The old flag is read and set in one step: the first call reads false and returns true, a later
// one reads true and returns false.
bool GameplayState::TryEndLevel() { return !std::exchange(_hasEnded, true); }

void GameplayState::SendLevelFinish(LevelFinishedResult result, FinishLevelResult outcome) {
  _analytics.SendLevelFinish({std::move(result), outcome, _loadedLevelInfo->Placement(),
                              _levelProvider.GetBalanceVersion(CurrentLevelType())});
}

void GameplayState::DumpProgress() {
  if (const auto& progress = _loadedLevelInfo->LevelProgress()) _levelProgressStorage.Dump({progress->StorageKey()});
}

// A press during a screen transition is dropped. With the rating dialog open the key goes to that
// dialog, on whose closing OnLevelCompleted waits; Quit would do nothing there, since the win has
// already claimed the level.
void GameplayState::OnBackKey() {
  if (_uiService.IsInTransition()) return;
  auto* ratingRequest = _uiService.TryGetShownScreen<RateUsDialog>();
  ratingRequest ? ratingRequest->Cancel() : Quit();
}

void GameplayState::Quit() {
  if (!TryEndLevel()) return;
  // A replay leaves before the saving and the analytics, so it touches neither.
  if (_loadedLevelInfo->IsReplay()) return Context().GoToMainMenu();
  // Saved before the change of state, since leaving unloads the level.
  _levelProgressStorage.Push(_loadedLevelInfo->TryGetLevelProgress(true));
  SendLevelFinish(LevelFinishedResult::Of(*_loadedLevelInfo), FinishLevelResult::quit);

  const auto previous = Context().PreviousStateType();
  if (previous == TypeId::Of<DailyChallengesState>()) return Context().GoToDailyChallenges();
  // Without a current event there is no event screen to return to, so the main menu takes its
  // place.
  const auto event = previous == TypeId::Of<PeriodicEventState>() ? _periodicEvents.CurrentEvent() : nullptr;
  event ? Context().GoToPeriodicEvent(event) : Context().GoToMainMenu();
}

// Heard in the frame of the last word, inside the unit of work that saves it: whatever the win changes on the disk
// changes with that word, so that no stop can take the win back or pay it twice. The finish event is read before the
// level index moves, and sent with the rest of what is seen.
void GameplayState::OnLevelWon() {
  // A replay returns before TryEndLevel, which leaves the ending free for the Quit that
  // OnLevelCompleted calls.
  if (_loadedLevelInfo->IsReplay() || !TryEndLevel()) return;
  // A filled _winReport also marks the win as saved but not yet shown, and OnLevelCompleted relies
  // on that.
  _winReport =
      _analytics.HoldLevelFinish({LevelFinishedResult::Of(*_loadedLevelInfo), FinishLevelResult::win,
                                  _loadedLevelInfo->Placement(), _levelProvider.GetBalanceVersion(CurrentLevelType())});
  // Asked before SetTutorialCompleted below: for the standard level with index 0 the answer
  // depends on the tutorial still being open, so asked afterwards it would be false and
  // TutorialCompleted would not be fired.
  _completesTutorial = CompletesTutorial();
  if (_completesTutorial && !_userData.TutorialCompleted()) {
    _userData.SetTutorialCompleted();
    _energySystem.OnTutorialComplete();
  }
  // The tutorial is the first level: played again once that is won, it takes the player no further.
  if (!_loadedLevelInfo->IsTutorial() || _userData.LevelIndex() == 0) _userData.IncrementLevelIndex(CurrentLevelType());
  DumpProgress();
}

// Heard once the last word has been seen to go.
Task<> GameplayState::OnLevelCompleted(LevelCompleted /*signal*/) {
  if (_loadedLevelInfo->IsReplay()) co_return Quit();
  // Covers a completion that comes without LevelWon having been handled: firing it here runs
  // OnLevelWon, which fills _winReport, inside a unit of work. A level already won, quit or
  // skipped does not enter.
  if (!_winReport && !_hasEnded) {
    UnitOfWork unit(UnitOfWork::OnFailure::Keep);
    _signalBus.Fire(LevelWon{_loadedLevelInfo});
    unit.Commit();
  }
  // Taking the report out leaves the member empty, so a second LevelCompleted finds no report and
  // a set flag, and stops at the next line.
  const auto report = std::exchange(_winReport, nullptr);
  if (!report) co_return;
  if (_completesTutorial) _signalBus.Fire<TutorialCompleted>();
  report();
  _rateUsService.SetLoadedLevelType(CurrentLevelType());
  // Leaving the state calls off this wait, so a visit that is over does not open the result
  // screen.
  co_await WithCancellation(AskForRating(), VisitToken());
  Context().GoToResultScreen(_loadedLevelInfo);
}

// The tutorial's level, also when it was left after the guided steps and continued as the first level, completes the
// tutorial, however it is won.
bool GameplayState::CompletesTutorial() const {
  const bool isFirstLevel = CurrentLevelType() == LevelType::Standard && _loadedLevelInfo->LevelIndex() == 0;
  return _loadedLevelInfo->IsTutorial() || (!_userData.TutorialCompleted() && isFirstLevel);
}

// When no custom dialog is due, a finished task is returned and the caller goes straight on,
// without waiting for the native dialog. The shown flag is set before the custom dialog opens, so
// it stays set however the player answers.
Task<> GameplayState::AskForRating() {
  if (!_rateUsService.CanShowCustomRateUsDialog()) {
    _rateUsService.TryShowNativeRateUsDialog();
    return CompletedTask();
  }
  _userData.SetRateUsShown(true);
  return _uiService.ShowScreen<RateUsDialog>(_loadedLevelInfo).WaitUntilClosed();
}

void GameplayState::OnNoLivesLeft() {
  if (_livesConfig.UseLivesSystem()) ShowDialogAfterPause<TryAgainDialog>().Forget();
}

// A skip is reported as a failed level, yet the rare index still moves on. The event level index
// is cleared from the result before it is sent.
Task<> GameplayState::OnRareLevelSkipRequested() {
  if (!_loadedLevelInfo->IsRare() || !TryEndLevel()) co_return;
  auto result = LevelFinishedResult::Of(*_loadedLevelInfo);
  result.EventLevelIndex.reset();
  SendLevelFinish(std::move(result), FinishLevelResult::fail);
  _analytics.SendSkipRareLevel();
  _userData.IncrementRareLevelIndex();
  DumpProgress();

  // Unloaded before the advert, whose pause would stash the record again.
  _levelLoader.UnloadLevel();
  _uiService.HideAllScreensAsync().Forget();
  co_await WithCancellation(_ads.ShowInterstitialAsync(InterstitialPlacement::rare), VisitToken());
  Context().GoToMainMenu();
}

}  // namespace mornetta

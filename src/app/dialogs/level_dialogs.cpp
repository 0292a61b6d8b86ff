/*
 * Runs the dialogs that come up over a loaded level: pausing, getting lives, restarting and
 * leaving for the menu. Each takes the loaded level when its dependencies are set, and hides
 * itself when the loader unloads it. The pause and try-again dialogs restart nothing themselves:
 * they open the restart question with a payload that names the asker. That dialog reports the
 * restart, discards the saved record, shows an advert and enters the game again with the same
 * level object. The ways out to the menu and the settings store progress before they change the
 * state.
 */
#include "app/dialogs/level_dialogs.hpp"

#include <string>
#include <utility>

#include "app/dialogs/rare_level_dialogs.hpp"
#include "engine/core/errors.hpp"
#include "engine/locale/localization.hpp"
#include "engine/locale/text.hpp"
#include "engine/signals/signal_bus.hpp"
#include "engine/ui/text.hpp"
#include "foundation/config/gameplay_configs.hpp"
#include "foundation/signals/gameplay_signals.hpp"
#include "foundation/signals/ui_signals.hpp"
#include "foundation/storage/level_progress.hpp"
#include "foundation/ui/input_handler.hpp"
#include "foundation/ui/ui_service.hpp"
#include "foundation/util/back_button_handler.hpp"
#include "gameplay/levels/level_loader.hpp"
#include "gameplay/levels/level_progress_storage.hpp"
#include "gameplay/levels/level_provider.hpp"
#include "gameplay/levels/level_sequence.hpp"
#include "gameplay/levels/loaded_level_info.hpp"
#include "gameplay/ports/ads.hpp"
#include "gameplay/ports/analytics.hpp"
#include "gameplay/ports/features.hpp"
#include "gameplay/scene/app_core.hpp"

namespace mornetta {
namespace {

using namespace AnalyticsLiteral;

// The kind of the level and which one it is, for the restart question.
std::pair<std::string, std::string> Describe(const LoadedLevelInfo& level) {
  // Indexes start at zero and the player counts from one, so index 4 reads "5".
  const std::string number = std::to_string(SaturatingAdd(level.LevelIndex(), 1));
  switch (level.LevelType()) {
    case LevelType::Standard:
      return {level.IsHard() ? Localize("restart_kind_hard") : "", number};
    case LevelType::Rare:
      return {Localize("restart_kind_rare"), number};
    case LevelType::PeriodicEvent:
      return {Localize("restart_kind_event"), number};
    case LevelType::DailyChallenge:
      // A daily challenge is named by its date, with the month in the selected language and the
      // day as a number; its index is not used.
      return {Localize("restart_kind_daily"),
              Localize("restart_date", level.Date().ToString("MMMM", Localization().SelectedCulture()),
                       level.Date().Day())};
  }
  throw ArgumentOutOfRangeException("levelType");
}

// Tells analytics where the new attempt came from, so a restart out of the pause dialog is not
// counted as one after running out of lives.
StartLevelPlacement PlacementOf(InGameRestartDialogPlacement origin) {
  switch (origin) {
    case InGameRestartDialogPlacement::PauseDialog:
      return StartLevelPlacement::pause;
    case InGameRestartDialogPlacement::TryAgainDialog:
      return StartLevelPlacement::restart;
  }
  throw ArgumentOutOfRangeException("Payload");
}

SecondChanceParams SecondChance(SecondChancePopupAction action, const LoadedLevelInfo& level) {
  return {action, level.LevelType(), level.Id(), level.LevelIndex()};
}

}  // namespace

void LevelDialog::SetDependencies(LevelLoader& levelLoader, LevelProgressStorage& levelProgressStorage,
                                  AppCore& appCore) {
  // The shared pointer keeps the level's data alive for this dialog even after the loader has
  // moved on.
  _level = levelLoader.LoadedLevelInfo();
  if (!_level) throw InvalidOperationException("No level is loaded.");
  _levelProgressStorage = levelProgressStorage;
  _appCore = appCore;
  Own(levelLoader.LevelUnloaded.Subscribe([this] {
    // Cleared before the hiding starts, so a press on a dialog that is still closing finds no
    // level in play, and neither leaves for the menu nor restarts.
    _isLevelInPlay = false;
    HideAsync().Forget();
  }));
}

void LevelDialog::StoreLevelProgress() {
  // There may be no progress to take, and then nothing is pushed.
  if (const auto progress = _level->TryGetLevelProgress(true)) _levelProgressStorage->Push(progress);
}

void LevelDialog::LeaveForMainMenu() {
  if (!IsLevelInPlay()) return;
  StoreLevelProgress();
  // Hides the pause dialog by type, since the menu confirmation also calls this and is not that
  // dialog itself.
  _uiService->HideScreenAsync<PauseDialog>().Forget();
  _appCore->GoToMainMenu();
}

void PauseDialog::Start() {
  _skipButton->SetActive(_level->IsRare());
  _signalBus->Fire<PauseDialogShown>();
}

void PauseDialog::OnCancel() { _signalBus->Fire<PauseDialogClosed>(); }

void PauseDialog::GoToSettings() {
  StoreLevelProgress();
  _uiService->HideAllScreensAsync().Forget();
  _appCore->GoToSettings(_level);
}

void PauseDialog::Restart() {
  _uiService->ShowScreen<InGameRestartLevelConfirmationDialog>(InGameRestartDialogPlacement::PauseDialog);
}

// Waits twice. A yes makes the question hide this pause dialog, which ends the second wait, so the
// request is fired with both out of the way. A cancelled question returns early and leaves the
// pause dialog open.
Task<> PauseDialog::SkipRareLevel() {
  const Ref confirmation = _uiService->ShowScreen<SkipRareLevelConfirmationDialog>(SkipRareLevelPlacement::PauseDialog);
  co_await confirmation->WaitUntilClosed();
  if (confirmation->IsCanceled()) co_return;
  co_await WaitUntilClosed();
  _signalBus->Fire<RareLevelSkipRequested>();
}

void TryAgainDialog::SetDependencies(SignalBus& signalBus, IAds& ads, IGamePlayAnalytics& analytics,
                                     const LivesConfig& livesConfig, IConnectionNotice& connectionNotice) {
  _signalBus = signalBus;
  _ads = ads;
  _analytics = analytics;
  _livesConfig = livesConfig;
  _connectionNotice = connectionNotice;
}

void TryAgainDialog::Start() {
  // One life takes the singular text; 3 would take the plural with "3" filled in. The grant reads
  // the same setting, so the button promises what the video gives.
  const int lives = _livesConfig->LivesPerRewardedVideo();
  _livesOffered->SetText(Localize(lives == 1 ? "try_again_one_life" : "try_again_lives", lives));
}

// Without a connection or a fully shown video it returns early: no lives are granted and the
// dialog stays open for another try.
Task<> TryAgainDialog::OnGetOneMoreLife() {
  if (!_connectionNotice->RequireConnection()) co_return;
  if (!co_await _ads->ShowRewardedVideoAsync(RewardedVideoPlacement::second_chance)) co_return;
  _analytics->SendSecondChanceAction(SecondChance(SecondChancePopupAction::second_chance, *_level));
  _signalBus->Fire(GrantLives{_livesConfig->LivesPerRewardedVideo()});
  co_await HideAsync();
}

void TryAgainDialog::Restart() {
  _uiService->ShowScreen<InGameRestartLevelConfirmationDialog>(InGameRestartDialogPlacement::TryAgainDialog);
}

void InGameRestartLevelConfirmationDialog::SetDependencies(IGamePlayAnalytics& analytics, IAds& ads,
                                                           const LevelProvider& levelProvider,
                                                           InputHandler& inputHandler) {
  _analytics = analytics;
  _ads = ads;
  _levelProvider = levelProvider;
  _inputHandler = inputHandler;
}

void InGameRestartLevelConfirmationDialog::Start() {
  const auto [kind, which] = Describe(*_level);
  // The label holds the format until now and the finished question afterwards, so this can work
  // only once per dialog.
  _textPresenter->SetText(Format(_textPresenter->GetText(), kind, which));
}

void InGameRestartLevelConfirmationDialog::OnConfirm() {
  if (IsLevelInPlay()) RestartLevel().Forget();
}

Task<> InGameRestartLevelConfirmationDialog::RestartLevel() {
  // Comes first, while the level still carries the progress and placement of the attempt being
  // given up.
  ReportRestart();
  // A daily challenge is saved under its date, and must be again.
  const std::string key = _level->LevelProgress() ? _level->LevelProgress()->StorageKey() : _level->Id();
  // The key is worked out once, before the progress is replaced below, and serves both dumps and
  // the pull. A level without progress falls back to its id.
  _levelProgressStorage->Dump({key});
  {
    // Input is held only for the fade; the end of the block gives it back before the advert.
    const auto suspended = _inputHandler->InputSuspended();
    co_await _uiService->FadeInAsync();
  }
  co_await _ads->ShowInterstitialAsync(InterstitialPlacement::restart);
  _uiService->HideAllScreensImmediately();
  // An advert sends the game to the background, which stashes the old record once more.
  _levelProgressStorage->Dump({key});
  // Pulled after the second dump, so the record of the old attempt cannot come back.
  _level->SetProgress(_levelProgressStorage->Pull(key, _level->Id()));
  _appCore->GoToGame(_level);
  _uiService->FadeOutAsync().Forget();
}

void InGameRestartLevelConfirmationDialog::ReportRestart() {
  const StartLevelPlacement placement = PlacementOf(Payload);
  const LevelType type = _level->LevelType();
  const std::string balanceVersion = _levelProvider->GetBalanceVersion(type);
  // A restart counts as a failed finish followed by a new start. The finish needs the old
  // placement, which is why the new one is set on the level last.
  _analytics->SendLevelFinish(
      {LevelFinishedResult::Of(*_level), FinishLevelResult::fail, _level->Placement(), balanceVersion});
  // Only the try-again dialog offers a second chance, so a restart from pause sends no such
  // answer.
  if (Payload == InGameRestartDialogPlacement::TryAgainDialog) {
    _analytics->SendSecondChanceAction(SecondChance(SecondChancePopupAction::restart, *_level));
  }
  _analytics->SendStartLevel({placement, _level->Id(), type, balanceVersion, _level->LevelIndex()});
  _level->SetPlacement(placement);
}

// The back key is suspended for as long as this dialog exists, from here until it is destroyed.
void GoToMainMenuConfirmationDialog::Awake() { _backKeyHold = _backButtonHandler->Suspend(); }

void GoToMainMenuConfirmationDialog::OnDestroy() { _backKeyHold.Release(); }

}  // namespace mornetta

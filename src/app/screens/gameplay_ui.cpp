#include "app/screens/gameplay_ui.hpp"

#include "app/dialogs/level_dialogs.hpp"
#include "app/dialogs/rare_level_dialogs.hpp"
#include "engine/signals/signal_bus.hpp"
#include "engine/tasks/frame_loop.hpp"
#include "foundation/config/gameplay_configs.hpp"
#include "foundation/signals/booster_signals.hpp"
#include "foundation/signals/gameplay_signals.hpp"
#include "foundation/storage/level_progress.hpp"
#include "foundation/ui/ui_service.hpp"
#include "gameplay/board/tile_signals.hpp"
#include "gameplay/energy/energy_panel_view.hpp"
#include "gameplay/hud/booster_buttons.hpp"
#include "gameplay/hud/coin_panel_view.hpp"
#include "gameplay/hud/level_buttons.hpp"
#include "gameplay/hud/level_presenters.hpp"
#include "gameplay/levels/level_loader.hpp"
#include "gameplay/levels/loaded_level_info.hpp"
#include "gameplay/views/board.hpp"

namespace mornetta {

void GameplayUi::SetDependencies(SignalBus& signalBus, const LivesConfig& livesConfig, const LevelLoader& levelLoader,
                                 const Board& board) {
  _signalBus = signalBus;
  _livesConfig = livesConfig;
  _levelLoader = levelLoader;
  _board = board;
}

void GameplayUi::OnEnable() {
  _shuffleNotification->SetActive(false);
  _subscriptions += _signalBus->Subscribe<SwapCellsRequested>(this, &GameplayUi::OnSwapCellsRequested);
  _subscriptions +=
      _signalBus->Subscribe<BoosterTutorialOverlayRequested>(this, &GameplayUi::OnBoosterTutorialOverlayRequested);
  _subscriptions +=
      _signalBus->Subscribe<BoosterTutorialHandCompleted>(this, &GameplayUi::OnBoosterTutorialHandCompleted);
  // The magnifier's introduction asks for no overlay, but its hand would be lost on a lit board.
  _subscriptions +=
      _signalBus->Subscribe<BoosterTutorialHandRequested>([this](const BoosterTutorialHandRequested& hand) {
        if (hand.BoosterName == BoosterName::magnifier && hand.Step == 1) ShowOverlay(hand.BoosterName);
      });
}

void GameplayUi::Start() {
  _overlayArea->SetActive(false);
  UpdateVisuals();
  // A level that starts with a shuffle has asked for it before this screen was made.
  if (_board->IsShuffling()) OnSwapCellsRequested().Forget();
  // A level that was left without lives comes back with the same choice.
  const auto level = _levelLoader->LoadedLevelInfo();
  if (level && level->LevelProgress() && _livesConfig->UseLivesSystem() && level->LevelProgress()->Lives() <= 0) {
    _uiService->ShowScreen<TryAgainDialog>();
  }
  _coinPanelView->Initialize();
  _energyPanelView->Initialize();
}

void GameplayUi::UpdateVisuals() {
  const auto level = _levelLoader->LoadedLevelInfo();
  if (!level) return;
  _livesPresenter->GetNode().SetActive(_livesConfig->UseLivesSystem() && !level->IsTutorial());
  _skipRareLevelButton->GetNode().SetActive(level->IsRare());
  // The bar has room for one of the two; the pause dialog leads to the settings as well.
  if (level->IsRare()) _settingsButton->SetActive(false);
}

void GameplayUi::ShowPauseDialog() { _uiService->ShowScreen<PauseDialog>(); }

Task<> GameplayUi::SkipRareLevel() {
  const Ref confirmation = _uiService->ShowScreen<SkipRareLevelConfirmationDialog>(SkipRareLevelPlacement::PauseDialog);
  co_await confirmation->WaitUntilClosed();
  if (!confirmation->IsCanceled()) _signalBus->Fire<RareLevelSkipRequested>();
}

void GameplayUi::OnBoosterTutorialOverlayRequested(const BoosterTutorialOverlayRequested& signal) {
  ShowOverlay(signal.BoosterName);
}

void GameplayUi::ShowOverlay(BoosterName booster) {
  _overlayArea->SetActive(true);
  if (const auto* button = FindBoosterButton(booster)) _introducedButton = button->GetNode();
}

// Every frame, for the window may change its shape.
void GameplayUi::LateUpdate() {
  if (!_introducedButton || !_overlayArea->IsActiveSelf()) return;
  _hintOverlayArea->SetWorldPosition(_introducedButton->WorldPosition() - Vec2(0, HintOverlayAreaOffset));
}

Task<> GameplayUi::OnSwapCellsRequested() {
  _shuffleNotification->SetActive(true);
  co_await Delay(2s, DestroyToken());
  _shuffleNotification->SetActive(false);
}

}  // namespace mornetta

/*
 * Offers the next level and leads into it. Start shows either the button for a new game or the
 * pair for continuing and restarting, depending on whether progress is stored for that level. Each
 * way in ends in GoToGameAsync, which hands the level to the main road; Restart first asks the
 * player, reports the attempt as failed and discards its progress.
 */
#include "app/screens/main_menu.hpp"

#include "app/dialogs/menu_dialogs.hpp"
#include "foundation/ui/ui_service.hpp"
#include "gameplay/hud/coin_panel_view.hpp"
#include "gameplay/levels/level_progress_storage.hpp"
#include "gameplay/levels/level_provider.hpp"
#include "gameplay/ports/analytics.hpp"
#include "gameplay/scene/main_road.hpp"
#include "gameplay/screens/navigation_tabs.hpp"

namespace mornetta {

using AnalyticsLiteral::StartLevelPlacement;

void MainMenu::SetDependencies(MainRoad& mainRoad, const LevelProvider& levelProvider,
                               LevelProgressStorage& levelProgressStorage, IGamePlayAnalytics& analytics) {
  _mainRoad = mainRoad;
  _levelProvider = levelProvider;
  _levelProgressStorage = levelProgressStorage;
  _analytics = analytics;
}

void MainMenu::Start() {
  // Only the presence of the optional counts here; the value inside it is not looked at.
  const bool hasProgress = _levelProgressStorage->HasProgress(_mainRoad->NextLevel()->Id()).has_value();
  _newGameButton->SetActive(!hasProgress);
  _continueButton->SetActive(hasProgress);
  _restartButton->SetActive(hasProgress);
  _coinPanelView->Initialize();
  _navigationTabs->Initialize();
}

Task<> MainMenu::GoToGameAsync(StartLevelPlacement placement, CancellationToken cancellationToken) {
  return _mainRoad->Play(_mainRoad->NextLevel(), placement, InterstitialPlacement::start, cancellationToken);
}

Task<> MainMenu::Restart() {
  const auto level = _mainRoad->NextLevel();
  const auto question = Shared(_uiService->ShowScreen<MainMenuRestartLevelConfirmationDialog>());
  question->UpdateVisuals(level->LevelIndex(), level->LevelType(), level->IsHard());
  // The dialog is held across the wait, because its answer is read after it has closed.
  co_await question->WaitUntilClosed();
  if (question->IsCanceled()) co_return;

  // Sent before the progress is discarded, since the report is made from it.
  _analytics->SendLevelFinish(
      {LevelFinishedResult::Of(level->LevelInfo(), level->LevelProgress().get(), level->LevelType(), std::nullopt),
       AnalyticsLiteral::FinishLevelResult::fail, StartLevelPlacement::restart,
       _levelProvider->GetBalanceVersion(level->LevelType())});
  _levelProgressStorage->Dump({level->Id()});
  // This asks the road for the next level again, rather than reusing the one held above.
  co_await GoToGameAsync(StartLevelPlacement::restart);
}

}  // namespace mornetta

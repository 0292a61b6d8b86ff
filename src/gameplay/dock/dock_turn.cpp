#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/signals/signal_bus.hpp"
#include "engine/tasks/frame_loop.hpp"
#include "foundation/services/audio_service.hpp"
#include "foundation/ui/input_handler.hpp"
#include "gameplay/board/tile_signals.hpp"
#include "gameplay/dock/clue_presenters.hpp"
#include "gameplay/dock/dock.hpp"
#include "gameplay/dock/drag_and_drop.hpp"
#include "gameplay/energy/energy_system.hpp"
#include "gameplay/levels/level_loader.hpp"
#include "gameplay/levels/level_signals.hpp"
#include "gameplay/views/board.hpp"
#include "gameplay/views/cell_drag_view.hpp"
#include "gameplay/views/dock_slot.hpp"

namespace mornetta {
namespace {

constexpr Seconds kReturnInterval = 0.15s;
constexpr Seconds kReturnFlight = 0.25s;
constexpr Seconds kPause = 0.5s;

}  // namespace

void Dock::OnSubmitRequested() {
  if (_isTurnInProgress || IssuedWords().empty() || _cluesAfterShuffle) return;
  CellList cells;
  std::ranges::transform(DockedTiles(), std::back_inserter(cells), &CellDragView::GetCell);
  SubmitOutcome outcome = _session->Submit(cells);
  if (!outcome.refused) OnSubmitRequestedAsync(std::move(outcome), std::move(cells), _level.Token()).Forget();
}

Task<> Dock::OnSubmitRequestedAsync(SubmitOutcome outcome, CellList cells, CancellationToken token) {
  _isTurnInProgress = true;
  _isHintedCellsDocked = false;
  const auto level = _levelLoader->LoadedLevelInfo();
  const TurnOutcome& turn = outcome.turn;
  _audioService->PlaySfx(turn.found ? Sounds::kWordCorrect : Sounds::kWordWrong);
  if (!turn.found) {
    co_await SendCellsBackToBoardAsync(true);
    _isTurnInProgress = false;
    ShowLifeTaken(outcome);
    co_return _signalBus->Fire(TurnProcessingFinished{TurnProcessingResult::Failure()});
  }

  if (turn.shuffle) HoldForShuffle(turn);
  for (const auto& cell : cells) _board->UseCell(cell);
  co_await ClearGuessedAsync(TakeCluePresenter(turn.found), token);
  // The win was saved with the word; it is told once the word has been seen to go.
  if (turn.won) {
    FinishTurn({TurnProcessingResult::Success()});
    co_return _signalBus->Fire(LevelCompleted{level});
  }

  // Input is back: a tile taken from here on is free already, and a shuffle takes back whatever was docked.
  _board->ShowCellsLockStatus(turn.freed);
  co_await WithdrawCluesAsync(turn.withdrawn, token);
  _signalBus->Fire<CorrectWordSubmitted>();
  token.ThrowIfCancellationRequested();
  _energySystem->TryScheduleNotification();

  if (turn.shuffle) {
    RequestSwapCells(turn.shuffle->plan);
    co_return FinishTurn({TurnProcessingResult::Success(), true});
  }
  SpawnCluePresenters(turn.issued);
  co_await Delay(kPause, token);
  FinishTurn({TurnProcessingResult::Success()});
}

// The life was taken, and saved, with the submit; the heart and the dialog show it once the tiles are back.
void Dock::ShowLifeTaken(const SubmitOutcome& outcome) {
  if (!outcome.lifeTaken) return;
  _signalBus->Fire(LivesAmountChanged{-1});
  if (outcome.noLivesLeft) _signalBus->Fire<NoLivesLeft>();
}

void Dock::FinishTurn(TurnProcessingFinished outcome) {
  _isTurnInProgress = false;
  _signalBus->Fire(outcome);
}

Task<> Dock::ClearGuessedAsync(Ref<CluePresenter> row, CancellationToken token) {
  const auto suspended = _inputHandler->InputSuspended();
  const Sequence sequence(*this);
  sequence.Append(row->Vanish(true));
  std::vector<DockSlot*> slots;
  for (auto* tile : DockedTiles()) {
    slots.push_back(tile->OccupiedDockSlot());
    sequence.Join(tile->Vanish());
  }
  co_await sequence.Wait(token);
  for (DockSlot* slot : slots) {
    if (slot->IsVacant()) slot->Release();
  }
  co_await Delay(kPause, token);
}

Task<> Dock::WithdrawCluesAsync(WordList withdrawn, CancellationToken token) {
  if (withdrawn.empty()) co_return;
  const Sequence sequence(*this);
  for (const auto& word : withdrawn) sequence.Append(TakeCluePresenter(word)->Vanish(false));
  co_await sequence.Wait(token);
}

Task<> Dock::SendCellsBackToBoardAsync(bool blinkRed) {
  const auto token = _level.Token();
  const auto suspended = _inputHandler->InputSuspended();
  const auto tiles = DockedTiles();
  const Sequence sequence(*this);
  if (blinkRed) {
    for (auto* tile : tiles) sequence.Join(tile->BlinkRed());
  }
  for (const Ref<CellDragView> tile : tiles) {
    sequence.AppendInterval(kReturnInterval).AppendCallback([tile] {
      if (tile) tile->MoveToBoard();
    });
  }
  co_await sequence.Wait(token);
  co_await Delay(kReturnFlight, token);
  // The last tile may land a frame later, and cannot be taken again before it has.
  co_await WaitUntil([this] { return _dragContainer->GetNode().Children().empty(); }, token);
}

// The turn has shuffled the board already, and offered clues again: both are shown once the shuffle has been seen.
void Dock::HoldForShuffle(const TurnOutcome& turn) {
  _board->ShowBeforeShuffle(*turn.shuffle);
  _cluesAfterShuffle = turn.issued;
}

void Dock::RequestSwapCells(const ShufflePlan& plan) {
  ClearDockSlots();
  // Nothing was on offer, so there was nothing to add to.
  if (_addCluePresenter) _addCluePresenter->GetNode().Destroy();
  _signalBus->Fire(SwapCellsRequested{plan.swaps, plan.moves});
}

void Dock::OnSwapCellsFinished() {
  if (_cluesAfterShuffle) SpawnCluePresenters(*std::exchange(_cluesAfterShuffle, std::nullopt));
}

}  // namespace mornetta

#include <algorithm>

#include "engine/signals/signal_bus.hpp"
#include "engine/tasks/frame_loop.hpp"
#include "foundation/services/audio_service.hpp"
#include "foundation/ui/input_handler.hpp"
#include "gameplay/dock/clue_presenters.hpp"
#include "gameplay/dock/dock.hpp"
#include "gameplay/levels/level_loader.hpp"
#include "gameplay/levels/loaded_level_info.hpp"
#include "gameplay/ports/analytics.hpp"
#include "gameplay/views/board.hpp"
#include "gameplay/views/cell_view.hpp"

namespace mornetta {
namespace {

constexpr Seconds kForcedTapInterval = 0.15s;

}  // namespace

void Dock::OnBoosterApplicationApproved(const BoosterApplicationApproved& signal) {
  // With no clue on offer, or none shown yet after a shuffle, the booster would be spent on nothing seen.
  if (IssuedWords().empty() || _cluesAfterShuffle) return;
  if (signal.BoosterName == BoosterName::magnifier) {
    _isMagnifierFree = signal.IsFree;
    return SetCluesAsClickable();
  }
  OnBoosterApplied(signal.BoosterName, _session->ApplyBooster(signal.BoosterName, signal.IsFree));
}

void Dock::SetCluesAsClickable() {
  _clueSelectable = true;
  _signalBus->Fire<OpenCluesChoiceArea>();
}

void Dock::OnBoosterMagnifierClueSelected(const BoosterMagnifierClueSelected& signal) {
  const auto found = std::ranges::find(IssuedWords(), signal.Clue, &Word::Clue);
  // The rows stay selectable while the choice fades out; a second tap must not spend a second magnifier.
  if (found == IssuedWords().end() || !std::exchange(_clueSelectable, false)) return;
  OnBoosterApplied(BoosterName::magnifier, _session->ApplyBooster(BoosterName::magnifier, _isMagnifierFree, *found));
}

void Dock::OnBoosterApplied(BoosterName boosterName, const BoosterOutcome& outcome) {
  if (!outcome.applied) return;
  if (outcome.dockInstead) ForceSubmitRandomHintedWord(outcome.dockInstead, false, _level.Token()).Forget();
  const auto level = _levelLoader->LoadedLevelInfo();
  _audioService->PlaySfx(boosterName == BoosterName::fireworks ? Sounds::kFireworks : Sounds::kBooster);
  _analytics->SendBoosterUsed({boosterName, level->LevelType(), level->Id(), level->LevelIndex()});
}

// A clue offered by a turn that is still being shown has no row yet; the row takes the colour when it is made.
void Dock::SetClueHintOrder(const WordPtr& word) {
  if (_cluePresenters.contains(word)) _cluePresenters.at(word)->SetHintOrder(word->HintOrder());
}

// Docks the word's tiles. Unless they are submitted here, that is left to the player.
Task<> Dock::ForceSubmitRandomHintedWord(WordPtr word, bool needSubmit, CancellationToken token) {
  _isHintedCellsDocked = true;
  _signalBus->Fire<ForceCorrectWordSubmitted>();
  co_await SendCellsBackToBoardAsync(false);

  const auto suspended = _inputHandler->InputSuspended();
  const CellList cells = Words().GetHintedWordCells(*word);
  for (const auto& cell : cells) {
    if (auto* view = _board->TryGetCellViewByCell(cell)) Input().Click(view->GetNode());
    co_await Delay(kForcedTapInterval, token);
  }
  if (needSubmit) OnSubmitRequested();
}

}  // namespace mornetta

#include <algorithm>

#include "engine/core/random.hpp"
#include "engine/signals/signal_bus.hpp"
#include "engine/tasks/frame_loop.hpp"
#include "foundation/config/booster_config.hpp"
#include "foundation/services/audio_service.hpp"
#include "foundation/storage/unit_of_work.hpp"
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
  bool hinted = true;
  switch (signal.BoosterName) {
    case BoosterName::show_syllables:
      // With nothing left to colour it does nothing, and is spent all the same.
      _words->TryHighlightWordCells();
      break;
    case BoosterName::show_random_syllable:
      hinted = _words->TryHighlightRandomCell();
      break;
    case BoosterName::fireworks:
      hinted = _words->TryHighlightBatchCells(_boosterConfig->FireworksBoosterCellsCount());
      break;
    case BoosterName::magnifier:
      _isMagnifierFree = signal.IsFree;
      return SetCluesAsClickable();
    default:
      return;
  }
  if (!hinted) {
    const WordPtr word = IssuedWords()[SharedRandom().Range(0, static_cast<int>(IssuedWords().size()))];
    ForceSubmitRandomHintedWord(word, false, _level.Token()).Forget();
  }
  OnBoosterApplied(signal.BoosterName, signal.IsFree);
}

void Dock::SetCluesAsClickable() {
  _clueSelectable = true;
  _signalBus->Fire<OpenCluesChoiceArea>();
}

void Dock::OnBoosterMagnifierClueSelected(const BoosterMagnifierClueSelected& signal) {
  const auto found = std::ranges::find(IssuedWords(), signal.Clue, &Word::Clue);
  // The rows stay selectable while the choice fades out; a second tap must not spend a second magnifier.
  if (found == IssuedWords().end() || !std::exchange(_clueSelectable, false)) return;
  if (!_words->TryHighlightCellOf(*found)) ForceSubmitRandomHintedWord(*found, false, _level.Token()).Forget();
  OnBoosterApplied(BoosterName::magnifier, _isMagnifierFree || _levelLoader->IsReplay());
}

void Dock::OnBoosterApplied(BoosterName boosterName, bool isFree) {
  const auto level = _levelLoader->LoadedLevelInfo();
  _audioService->PlaySfx(boosterName == BoosterName::fireworks ? Sounds::kFireworks : Sounds::kBooster);
  {
    // The booster's count and the level that it changed reach the disk together.
    UnitOfWork unit(UnitOfWork::OnFailure::Keep);
    _signalBus->Fire(BoosterApplied{boosterName, isFree});
    unit.Commit();
  }
  _analytics->SendBoosterUsed({boosterName, level->LevelType(), level->Id(), level->LevelIndex()});
}

// A clue offered by a turn that is still being shown has no row yet; the row takes the colour when it is made.
void Dock::SetClueHintOrder(const WordPtr& word) {
  if (_cluePresenters.contains(word)) _cluePresenters.at(word)->SetHintOrder(word->HintOrder());
}

// Docks the word. Unless it is submitted here, at no cost in energy, that is left to the player.
Task<> Dock::ForceSubmitRandomHintedWord(WordPtr word, bool needSubmit, CancellationToken token) {
  _isHintedCellsDocked = true;
  _signalBus->Fire<ForceCorrectWordSubmitted>();
  co_await SendCellsBackToBoardAsync(false);

  const auto suspended = _inputHandler->InputSuspended();
  const CellList cells = _words->GetHintedWordCells(*word);
  for (const auto& cell : cells) {
    if (auto* view = _board->TryGetCellViewByCell(cell)) Input().Click(view->GetNode());
    co_await Delay(kForcedTapInterval, token);
  }
  if (needSubmit) co_await OnSubmitRequestedAsync(token);
}

}  // namespace mornetta

#include "app/tutorial/tutorial_guide.hpp"

#include "engine/scene/scene.hpp"
#include "engine/tween/shortcuts.hpp"
#include "engine/ui/event_system.hpp"
#include "foundation/ui/kit/indicators.hpp"
#include "gameplay/dock/dock.hpp"
#include "gameplay/hud/booster_buttons.hpp"
#include "gameplay/hud/level_buttons.hpp"
#include "gameplay/views/board.hpp"
#include "gameplay/views/cell_view.hpp"
#include "gameplay/views/dock_slot.hpp"

namespace mornetta {
namespace {

constexpr float kMarkMargin = 14;
// Below the middle, so that the hand leaves the lettering clear.
constexpr Vec2 kFingertip{0.46F, 0.24F};
// High in the slot, so that the hand leaves the words below it clear.
constexpr Vec2 kDropOffset{0, 50};

}  // namespace

void TutorialGuide::SetDependencies(const Board& board, const Dock& dock) {
  _board = board;
  _dock = dock;
}

void TutorialGuide::OnEnable() {
  _parts.content->GetNode().SetActive(false);
  _parts.shield->SetActive(true);
}

void TutorialGuide::LateUpdate() {
  const bool isNew = _parts.shield->IsActiveSelf();
  if (isNew) {
    if (_dock->IsTurnInProgress() || _board->IsShuffling()) return;
    Reveal();
  }
  if (!_target) return;

  // Every frame, for the window may change its shape.
  const Rect rect = _target->WorldRect();
  if (_parts.mark) _parts.mark->SetSize(rect.Size() + 2 * kMarkMargin).SetWorldPosition(rect.Center());
  if (!_parts.hand) return;
  _parts.hand->GetNode().SetWorldPosition(rect.Min() + rect.Size() * kFingertip);
  // A touch that did not end the step went wrong: show the gesture again.
  if (isNew || Input().WasPointerReleased()) PlayGesture();
}

void TutorialGuide::Reveal() {
  _parts.shield->SetActive(false);
  _target = FindSubject();
  if (!_target && _subject != Subject::Nothing) return SubjectMissing.Raise();
  _parts.content->GetNode().SetActive(true);
  TweenAlpha(*_parts.content, 1, 250ms).From(0);
}

void TutorialGuide::PlayGesture() {
  const DockSlot* slot = _parts.dragsToDock ? _dock->TryGetVacantFreeSlot() : nullptr;
  if (slot) {
    _parts.hand->ShowDrag(_parts.hand->GetNode().ToLocal(slot->GetNode().WorldRect().Center() + kDropOffset));
  } else {
    _parts.hand->ShowTap();
  }
}

Node* TutorialGuide::FindSubject() const {
  switch (_subject) {
    case Subject::Nothing:
      break;
    case Subject::FirstClue:
      if (const auto rows = _dock->CluesContainer().Children(); !rows.empty()) return rows.front();
      break;
    case Subject::Tile:
      for (const CellPtr& cell : _board->Cells()) {
        if (cell->Coords() == _tile && cell->IsFree()) return &_board->TryGetCellViewByCell(cell)->GetNode();
      }
      break;
    case Subject::SubmitButton:
      if (const auto* button = CurrentScene().Root().GetInChildren<SubmitRequestButton>()) return &button->GetNode();
      break;
    case Subject::HintButton:
      // Not the magnifier, which needs an introduction of its own.
      for (const auto name : {BoosterName::show_syllables, BoosterName::show_random_syllable, BoosterName::fireworks}) {
        const auto* button = FindBoosterButton(name);
        if (button && button->GetNode().IsActiveSelf()) return &button->GetNode();
      }
      break;
  }
  return nullptr;
}

}  // namespace mornetta

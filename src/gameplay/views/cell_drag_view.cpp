/*
 * Carries a tile through its life off the board: in the hand, in flight, in a dock slot, and
 * finally back home or gone. WithCellView must come first, as it stores the board's view, the cell
 * and the container that later steps use. Every way into a slot passes through ParentToDockSlot
 * and every way out through LeaveSlot, which keep the slot reference, the node's parent and the
 * subscription together. _flight holds lifts and flights, _slide the shifts along the dock, and a
 * new flight or lift first stops both.
 */
#include "gameplay/views/cell_drag_view.hpp"

#include <utility>

#include <fmt/format.h>

#include "engine/signals/signal_bus.hpp"
#include "engine/tween/shortcuts.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/services/audio_service.hpp"
#include "gameplay/board/tile_signals.hpp"
#include "gameplay/views/cell_view.hpp"
#include "gameplay/views/dock_slot.hpp"

namespace mornetta {
namespace {

// A carried tile is a little larger than a docked one, whatever its size on the board.
constexpr float kCarriedScale = 1.2F;
constexpr Seconds kLiftDuration = 0.1s;

}  // namespace

void CellDragView::SetDependencies(SignalBus& signalBus, IAudioService& audioService) {
  _signalBus = signalBus;
  _audioService = audioService;
}

CellDragView& CellDragView::WithCellView(CellView& view) {
  _cellView = view;
  _dragContainer = GetNode().Parent();
  // Syllable() and the hint colours below are read from the cell, so it has to be set before them.
  SetCell(view.GetCell());
  GetNode().SetName(fmt::format("Tile [{0}]", Syllable())).SetWorldPosition(view.GetNode().WorldPosition());
  // The look takes the size of the board's tile, so scale 1 means board size. MoveToBoard relies
  // on this when it flies home at scale 1.
  _draggedLook->SetSize(view.GetNode().Size());
  _draggedSyllablePresenter->SetText(Syllable()).SetFontSize(view.FontSize());
  _dockedSyllablePresenter->SetText(Syllable());
  OnHighlightOrderChanged();
  // Lets the pointer reach what lies beneath the tile. OnCompleteDock turns blocking on again.
  BlockRaycasts(false);
  return ShowViewVariant(Variant::Dragged, false);
}

CellView* CellDragView::GetCellView() const { return _cellView.Get(); }

DockSlot* CellDragView::OccupiedDockSlot() const { return _occupiedDockSlot.Get(); }

void CellDragView::OnHighlightOrderChanged() {
  _draggedBackdropPresenter->SetSprite(BackdropShapes().we).SetColor(HintColor(_cell->HighlightOrder()));
  _dockedBackdropPresenter->SetColor(HintColor(_cell->HighlightOrder()));
  ShowHintMark(*_draggedHintMark, _cell->HighlightOrder());
  ShowHintMark(*_dockedHintMark, _cell->HighlightOrder());
  // Whether the tile is highlighted also decides the sprite set, so a new colour alone would not
  // be enough for the docked look.
  RefreshDockedSprite();
}

CellDragView& CellDragView::ShowViewVariant(Variant variant, bool needSfx) {
  _draggedLook->SetActive(variant == Variant::Dragged);
  _dockedLook->SetActive(variant == Variant::Docked);
  if (variant == Variant::Docked) {
    if (needSfx) _audioService->PlaySfx(_placeSfx);
    // The dragged look is hidden now, but PickUp starts from its scale, so the lift begins at the
    // docked size.
    _draggedLook->SetScale(DockedScale());
    RefreshDockedSprite();
  }
  return *this;
}

// With a node 90 wide and a look 120 wide this is 0.75, and PickUp then grows the look to 0.75 *
// 1.2 = 0.9. The look's width must not be zero, so WithCellView has to set it first.
float CellDragView::DockedScale() const { return GetNode().Size().x / _draggedLook->Size().x; }

void CellDragView::RefreshDockedSprite() {
  // Outside a slot there is no index to read, and a used tile keeps the shape it had.
  if (CanBeTaken()) UpdateDockedBackdropSprites(_occupiedDockSlot->Index());
}

void CellDragView::UpdateDockedBackdropSprites(int slotPosition) {
  if (!_occupiedDockSlot) return;
  // The position may be that of a slot the tile is only sliding over. In a dock of 5, position 1
  // is First, 5 is Last because there is no slot 6, and 2 to 4 are Middle. In a dock of one slot,
  // Last wins.
  const auto place = PlaceAt(slotPosition, !_occupiedDockSlot->SlotAt(slotPosition + 1));
  const auto shape = place == DockedPlace::Last ? &Shapes::w : place == DockedPlace::First ? &Shapes::e : &Shapes::we;
  _dockedBackdropPresenter->SetSprite(BackdropShapes().*shape);
  _guessedBackdropPresenter->SetSprite(_tintedBackdrops.*shape);
  _mistakenBackdropPresenter->SetSprite(_tintedBackdrops.*shape);
}

void CellDragView::BlockRaycasts(bool block) { _canvasGroup->SetBlocksRaycasts(block); }

void CellDragView::PickUp() {
  StopMoving();
  _audioService->PlaySfx(_pickupSfx);
  _flight = TweenScale(*_draggedLook, Vec2(DockedScale() * kCarriedScale), kLiftDuration);
}

void CellDragView::StopMoving() {
  _flight.Kill();
  _slide.Kill();
}

// Within its parent, so that it arrives even if that moves meanwhile.
Tween CellDragView::MoveTo(Vec2 localPosition, float scale) {
  StopMoving();
  // A flying tile cannot be clicked or grabbed; for a docking one this ends with OnCompleteDock.
  BlockRaycasts(false);
  return _flight = Sequence(*this)
                       .Append(TweenLocalPosition(GetNode(), localPosition, _moveDuration).SetEase(Ease::InOutQuad))
                       .Join(TweenScale(*_draggedLook, Vec2(scale), _moveDuration).SetEase(Ease::InOutQuad));
}

void CellDragView::ParentToDockSlot(DockSlot& slot) {
  _occupiedDockSlot = slot;
  slot.SetCellView(this);
  GetNode().SetParent(slot.GetNode());
  // The sprite depends on the slot's index, so it is chosen again whenever that changes.
  _slotIndex = slot.IndexChanged.Subscribe(this, &CellDragView::RefreshDockedSprite);
}

// Clears only the tile's side of the link. The caller must still tell the returned slot, by
// Release or DragRelease, and gets null if there was none.
DockSlot* CellDragView::LeaveSlot() {
  _slotIndex.Reset();
  GetNode().SetParent(*_dragContainer);
  BlockRaycasts(false);
  ShowViewVariant(Variant::Dragged, false);
  return std::exchange(_occupiedDockSlot, nullptr).Get();
}

// The slot, if it has one, closes up behind it.
void CellDragView::ReleaseDockSlot() {
  if (DockSlot* slot = LeaveSlot()) slot->Release();
}

// The slot stays open, and the tiles after it move up.
void CellDragView::DragReleaseDockSlot() { LeaveSlot()->DragRelease(); }

void CellDragView::Dock(DockSlot& slot) {
  ParentToDockSlot(slot);
  if (_cellView) _cellView->SetIsDocked(true);
  // The node already hangs under the slot, so (0, 0) is the slot's middle.
  MoveTo({0, 0}, DockedScale()).OnComplete([this] { OnCompleteDock(true); });
}

void CellDragView::OnCompleteDock(bool needSfx) {
  BlockRaycasts(true);
  ShowViewVariant(Variant::Docked, needSfx);
}

// Unlike Dock it leaves no active flight, so a SlideTo that follows at once is not held back, even
// with offset 0.
void CellDragView::DockWithoutMovement(DockSlot& slot) {
  StopMoving();
  ParentToDockSlot(slot);
  OnCompleteDock(false);
}

void CellDragView::SnapToSlot() { GetNode().SetLocalPosition({0, 0}); }

void CellDragView::SlideTo(int slotOffset, Seconds duration) {
  // There is no slot beyond the last, which a tile reaches while a gap before it is still closing.
  const DockSlot* target = _occupiedDockSlot->SlotAt(_occupiedDockSlot->Index() + slotOffset);
  if (!target) return;
  if (_flight.IsActive()) {
    // The tile is already on its way to its own slot, so the flight goes on. For the next slot the
    // flight is finished on the spot instead, and the slide takes over from there.
    if (slotOffset == 0) return;
    _flight.Complete();
  }
  _slide.Kill();
  // The tile stays a child of its own slot while it lies over another, so the target is converted
  // into that slot's space. From slot 2 with offset 1 it lies over slot 3 and wears the shape of
  // slot 3.
  const Vec2 position = _occupiedDockSlot->GetNode().ToLocal(target->GetNode().WorldPosition());
  UpdateDockedBackdropSprites(target->Index());
  // The distance is squared, so anything closer than 0.01 counts as arrived.
  if (SquaredDistance(position, GetNode().LocalPosition()) < 0.0001F) return;
  _slide = TweenLocalPosition(GetNode(), position, duration).SetEase(Ease::Linear);
}

void CellDragView::MoveToBoard() {
  // The flag is set by the first call and not cleared again, so a second click cannot start
  // another return.
  if (!_cellView || std::exchange(_isReturning, true)) return;
  // Has to come before the flight: it moves the node into _dragContainer, and the target below is
  // given in that space.
  ReleaseDockSlot();
  _audioService->PlaySfx(_putBackSfx);
  // The signal waits for the landing because Board answers it by making its own tile visible
  // again.
  MoveTo(_dragContainer->ToLocal(_cellView->GetNode().WorldPosition()), 1).OnComplete([this] {
    GetNode().Destroy();
    _signalBus->Fire(CellViewDragMovedToBoard{_cell});
  });
}

Tween CellDragView::Vanish() {
  _guessedBackdropPresenter->GetNode().SetActive(true);
  _guessedSign->GetNode().SetActive(true);
  // Takes 0.75 s in all: 0.15 to fade in, 0.25 to hold and 0.35 to fade out.
  return Sequence(*this)
      .Append(TweenAlpha(*_guessedBackdropPresenter, 1, 0.15s).From(0))
      .Join(TweenAlpha(*_guessedSign, 1, 0.15s).From(0))
      .AppendInterval(0.25s)
      .Append(TweenAlpha(*_canvasGroup, 0, 0.35s))
      .OnComplete([this] { GetNode().Destroy(); });
}

Tween CellDragView::BlinkRed() {
  _mistakenBackdropPresenter->GetNode().SetActive(true);
  _mistakenSign->GetNode().SetActive(true);
  TweenAlpha(*_mistakenSign, 1, 0.25s).From(0).SetLoops(2, LoopType::Yoyo);
  // On the deep red only white letters can be read.
  TweenColor(*_dockedSyllablePresenter, Color::White(), 0.25s).SetLoops(2, LoopType::Yoyo);
  // Two yoyo loops of 0.25 s fade in and out again in 0.5 s. The sign and the letters run equally
  // long, so this tween's end can stand for all three.
  return TweenAlpha(*_mistakenBackdropPresenter, 1, 0.25s).From(0).SetLoops(2, LoopType::Yoyo).OnComplete([this] {
    _mistakenBackdropPresenter->GetNode().SetActive(false);
    _mistakenSign->GetNode().SetActive(false);
  });
}

void CellDragView::OnPointerClick(const PointerEvent&) {
  if (AcceptsClick()) MoveToBoard();
}

void CellDragView::OnBeginDrag(const PointerEvent&) {
  // CanBeTaken also guarantees a slot, which DragReleaseDockSlot uses without a test.
  if (!_isDragAllowed || !CanBeTaken()) return;
  _isInHand = true;
  DragReleaseDockSlot();
  _cellView->SetIsDocked(false);
  PickUp();
  _signalBus->Fire(CellDragViewDragStarted{this});
}

void CellDragView::OnEndDrag(const PointerEvent&) {
  // Ignores the end of a drag that OnBeginDrag refused.
  if (!std::exchange(_isInHand, false)) return;
  // No slot took the tile during the drag. The cancel signal goes out before the finish signal,
  // which is sent in both cases.
  if (!_occupiedDockSlot) _signalBus->Fire<CellViewDragCancelled>();
  _signalBus->Fire<CellDragViewDragFinished>();
}

}  // namespace mornetta

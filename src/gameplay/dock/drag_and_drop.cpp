/*
 * Turns taps and drags on board cells into tiles, and works out which slot a dragged tile is over.
 * DragContainer spawns the tile; a tap docks it at once, while a drag makes it the current tile,
 * which follows the pointer. The same drag signal activates DropReceiver, which picks the closest
 * slot and slides docked tiles aside. On a drop it fixes the slot and raises Dropped, and the dock
 * then takes the tile over. A tile still current when the touch ends goes back to the board.
 */
#include "gameplay/dock/drag_and_drop.hpp"

#include <algorithm>
#include <limits>

#include "engine/ports/display.hpp"
#include "engine/signals/signal_bus.hpp"
#include "foundation/signals/tutorial_signals.hpp"
#include "gameplay/board/tile_signals.hpp"
#include "gameplay/dock/dock.hpp"
#include "gameplay/levels/level_loader.hpp"
#include "gameplay/levels/loaded_level_info.hpp"
#include "gameplay/views/cell_drag_view.hpp"
#include "gameplay/views/cell_view.hpp"
#include "gameplay/views/dock_slot.hpp"

namespace mornetta {
namespace {

// A gap beyond the last slot moves no tile.
constexpr int kNoGap = std::numeric_limits<int>::max();

}  // namespace

void DragContainer::Awake() {
  Own(_signalBus->Subscribe<CellViewClicked>(this, &DragContainer::OnCellViewClicked));
  Own(_signalBus->Subscribe<CellViewDragStarted>([this](const CellViewDragStarted& signal) {
    // The container and the drop receiver both listen for this signal, so a drag from the board
    // starts through the same path as any other sender's.
    _signalBus->Fire(CellDragViewDragStarted{SpawnDragView(*signal.CellView)});
  }));
  Own(_signalBus->Subscribe<CellDragViewDragStarted>(
      [this](const CellDragViewDragStarted& signal) { SetCurrentDragView(signal.CellDragView); }));
  Own(_signalBus->Subscribe<CellViewDragCancelled>(this, &DragContainer::PutBackToBoardCurrentCellDragView));
}

CellDragView* DragContainer::CurrentDragView() const { return _currentDragView.Get(); }

void DragContainer::PutBackToBoardCurrentCellDragView() {
  // The pointer is cleared before the tile is sent off, so a second call, or one with no tile,
  // does nothing.
  if (auto* tile = std::exchange(_currentDragView, nullptr).Get()) tile->MoveToBoard();
}

void DragContainer::Update() {
  if (!_currentDragView) return;
  const auto touch = Input().Touch();
  // The dock releases a tile that it accepts, so one that is still held here without a touch was
  // not docked.
  if (!touch) return PutBackToBoardCurrentCellDragView();
  // Outside the safe area the tile waits at its last position instead of following.
  if (Display().SafeArea().Contains(*touch)) {
    _currentDragView->GetNode().SetWorldPosition(Input().NewPointerEvent().worldPosition);
  }
}

CellDragView& DragContainer::SpawnDragView(CellView& cellView) {
  // Tiles are spawned under this node, and the dock counts on that: it destroys the children to
  // clear moving tiles, and waits for none to be left when tiles fly back.
  CellDragView& tile = _cellDragViewPrototype.Instantiate(GetNode()).WithCellView(cellView);
  tile.PickUp();
  _signalBus->Fire(CellViewSelected{cellView.GetCell()});
  return tile;
}

void DragContainer::OnCellViewClicked(const CellViewClicked& signal) {
  DockSlot* slot = _dock->TryGetVacantFreeSlot();
  // With no open vacant slot the tap is dropped before the cell's look has changed.
  if (!slot) return;
  signal.CellView->ShowCellBackground(false);
  SpawnDragView(*signal.CellView).Dock(*slot);
  _signalBus->Fire<DockedCellCountChanged>();
}

void DropReceiver::SetDependencies(SignalBus& signalBus, LevelLoader& levelLoader) {
  _signalBus = signalBus;
  _levelLoader = levelLoader;
}

void DropReceiver::Awake() {
  // Subscribed for the life of the component, so the signal arrives while the node is inactive and
  // can activate it.
  Own(_signalBus->Subscribe<CellDragViewDragStarted>(this, &DropReceiver::ActivateDragReceiver));
  Own(_signalBus->Subscribe<CellViewDragFinished>(this, &DropReceiver::FinishCellDragging));
  Own(_signalBus->Subscribe<CellDragViewDragFinished>(this, &DropReceiver::FinishCellDragging));
  Own(_signalBus->Subscribe<TutorialStarted>([this] {
    const auto level = _levelLoader->LoadedLevelInfo();
    _isTutorialInProcess = level && level->IsTutorial();
  }));
  Own(_signalBus->Subscribe<TutorialStepsShowed>([this] { _isTutorialInProcess = false; }));
  // A level may be unloaded before its tutorial steps have all been shown, so the flag is cleared
  // here too.
  Own(_levelLoader->LevelUnloaded.Subscribe([this] { _isTutorialInProcess = false; }));
}

void DropReceiver::ActivateDragReceiver(const CellDragViewDragStarted& signal) {
  _draggedTile = signal.CellDragView;
  GetNode().SetActive(true);
}

void DropReceiver::FinishCellDragging() {
  // The gap is closed before its position is forgotten. Afterwards the empty value equals no
  // position, so the next MoveDockSlots call slides the tiles even for kNoGap.
  MoveDockSlots(kNoGap);
  _gapPosition.reset();
  _draggedTile = nullptr;
  _currentDockSlot = nullptr;
  GetNode().SetActive(false);
}

void DropReceiver::OnDrop(const PointerEvent& event) {
  // A quick flick may end before the tile has followed the pointer here.
  SetCurrentDockSlot(FindClosestDockSlot(event.worldPosition));
  // The slot must be set by now, because the dock reads CurrentDockSlot() in its handler.
  Dropped.Raise();
}

bool DropReceiver::CheckDockSlotsMoveAvailability() const {
  // A full dock has no room to open a gap. The vacant slot required here also means that
  // FindClosestDockSlot returns a slot in Update, which dereferences it unchecked.
  return _draggedTile && std::ranges::any_of(_dockSlots, &DockSlot::IsVacant);
}

void DropReceiver::Update() {
  if (!CheckDockSlotsMoveAvailability()) return;
  const Vec2 point = _draggedTile->GetNode().WorldPosition();
  SetCurrentDockSlot(FindClosestDockSlot(point));
  const bool isNear = SquaredDistance(point, _currentDockSlot->GetNode().WorldPosition()) <=
                      MoveCellsDistanceThreshold * MoveCellsDistanceThreshold;
  // A gap is needed only over an occupied slot; a vacant one can take the tile as it is.
  MoveDockSlots(isNear && !_currentDockSlot->IsVacant() ? _currentDockSlot->Index() : kNoGap);
}

DockSlot* DropReceiver::FindClosestDockSlot(Vec2 point) const {
  if (_isTutorialInProcess) {
    // In a tutorial the pointer's position is ignored and the leftmost vacant slot is the target.
    const auto vacant = std::ranges::find_if(_dockSlots, &DockSlot::IsVacant);
    return vacant == _dockSlots.end() ? nullptr : *vacant;
  }
  // From the right, so that a tie goes to the later slot.
  const auto closest = std::ranges::min_element(_dockSlots.rbegin(), _dockSlots.rend(), {}, [point](DockSlot* slot) {
    return SquaredDistance(point, slot->GetNode().WorldPosition());
  });
  return closest == _dockSlots.rend() ? nullptr : *closest;
}

// Opens a gap at that position.
void DropReceiver::MoveDockSlots(int position) {
  // Update calls this every frame, so the tiles start to slide only when the position changes.
  if (std::exchange(_gapPosition, position) == position) return;
  for (const DockSlot* slot : _dockSlots) {
    // With tiles in slots 0 to 3 and a gap at 2, tiles 2 and 3 slide by one place and the others
    // return to their own. The slots keep their tiles until the dock reseats them on a drop.
    if (auto* tile = slot->CellView()) tile->SlideTo(slot->Index() >= position ? 1 : 0, MoveCellsDuration);
  }
}

}  // namespace mornetta

/*
 * Keeps the docked tiles in order over slots that can close and change places. A dropped tile
 * enters through TryToDock, which reseats the others to make a gap. A released slot shrinks and
 * reopens at the right end, while the end of a drag out of a slot reseats the remaining tiles to
 * the left. Positions are indexes into _dockSlots, so SortSlots must run whenever the sibling
 * order changes.
 */
#include <algorithm>
#include <iterator>

#include "engine/signals/signal_bus.hpp"
#include "engine/tween/shortcuts.hpp"
#include "gameplay/board/tile_signals.hpp"
#include "gameplay/dock/dock.hpp"
#include "gameplay/dock/drag_and_drop.hpp"
#include "gameplay/views/cell_drag_view.hpp"
#include "gameplay/views/dock_slot.hpp"

namespace mornetta {
namespace {

constexpr Seconds kCollapseDuration = 0.2s;

}  // namespace

std::vector<CellDragView*> Dock::DockedTiles() const {
  std::vector<CellDragView*> tiles;
  for (const DockSlot* slot : _dockSlots) {
    if (auto* tile = slot->CellView()) tiles.push_back(tile);
  }
  return tiles;
}

// A slot is closed while it collapses, yet it still counts in SlotCount(). So HasFreeSlots() can
// be true while TryGetVacantFreeSlot() returns null.
std::vector<DockSlot*> Dock::OpenSlots() const {
  std::vector<DockSlot*> slots;
  std::ranges::copy_if(_dockSlots, std::back_inserter(slots), &DockSlot::IsEnabled);
  return slots;
}

DockSlot* Dock::TryGetVacantFreeSlot() const {
  const auto slots = OpenSlots();
  const auto vacant = std::ranges::find_if(slots, &DockSlot::IsVacant);
  return vacant == slots.end() ? nullptr : *vacant;
}

void Dock::OnDockedCellViewClicked(const DockedCellViewClicked& signal) { TryToDock(signal.CellView.Get()); }

void Dock::TryToDock(CellDragView* tile) {
  // No drop is taken while a slot is closed: the gap is counted over the open slots but looked up
  // in _dockSlots, and the two agree only when all are open.
  const bool isDropAllowed = std::ranges::all_of(_dockSlots, &DockSlot::IsEnabled);
  if (!tile || tile->OccupiedDockSlot() || !isDropAllowed || !HasFreeSlots()) return;

  DockSlot& slot = MoveDockSlotCellViewsRight(_dropReceiver->CurrentDockSlot());
  // The container lets go first, or its Update would go on moving the tile with the pointer.
  _dragContainer->ReleaseCurrentCellDragView();
  tile->Dock(slot);
  AnnounceDockedTiles(tile);
}

// Makes room and returns it: that slot when it holds a tile, or else the one after the last tile.
DockSlot& Dock::MoveDockSlotCellViewsRight(const DockSlot* from) {
  auto tiles = DockedTiles();
  // With A, B and C docked and a drop on B's slot, the list becomes A, null, B, C and slot 1 is
  // returned. For a vacant slot or none, the search is for null, which the list never holds, so
  // the gap comes last, at 3.
  const auto gap = tiles.insert(std::ranges::find(tiles, from ? from->CellView() : nullptr), nullptr);
  Reseat(tiles);
  for (auto* tile : DockedTiles()) tile->SnapToSlot();
  return *_dockSlots[gap - tiles.begin()];
}

// Gives the tiles the slots from the left, without moving them. A null leaves its slot vacant.
void Dock::Reseat(const std::vector<CellDragView*>& tiles) {
  for (std::size_t place = 0; DockSlot * slot : OpenSlots()) {
    // Slots past the end of the list are given null, which empties those the tiles have moved out
    // of.
    CellDragView* tile = place < tiles.size() ? tiles[place++] : nullptr;
    slot->SetCellView(tile);
    if (tile) tile->DockWithoutMovement(*slot);
  }
}

void Dock::SortSlots() {
  std::ranges::sort(_dockSlots, {}, [](const DockSlot* slot) { return slot->GetNode().SiblingIndex(); });
  for (DockSlot* slot : _dockSlots) slot->UpdateIndex();
  _dropReceiver->SetDockSlots(_dockSlots);
}

// The slot closes up, which pulls the tiles after it along, and opens again at the right end.
void Dock::OnDockSlotReleased(DockSlot& slot) {
  Node& node = slot.GetNode();
  const Vec2 size = node.SizeDelta();
  slot.SetEnabled(false);
  _collapses.push_back(
      TweenSizeDelta(node, {kCollapsedSlotWidth, size.y}, kCollapseDuration).OnComplete([this, &slot, size] {
        // The full width and the last place are restored before the slot is enabled and sorted, so
        // it reopens as the rightmost one.
        slot.GetNode().SetSizeDelta(size).SetAsLastSibling();
        slot.SetEnabled(true);
        SortSlots();
      }));
  // Finished collapses are dropped here; the running ones are kept for ClearDockSlots to complete.
  std::erase_if(_collapses, [](const Tween& collapse) { return !collapse.IsActive(); });
  AnnounceDockedTiles(nullptr);
}

void Dock::OnDockSlotDragReleased(DockSlot& slot) {
  MoveDockSlotCellViewsLeft();
  // The slot may have been refilled by now: with A, B and C docked, releasing B's slot announces
  // C, and releasing C's announces null.
  AnnounceDockedTiles(slot.CellView());
}

void Dock::AnnounceDockedTiles(CellDragView* tile) {
  _signalBus->Fire(CellDocked{tile});
  _signalBus->Fire<DockedCellCountChanged>();
}

// Every moving tile goes at once, wherever it is.
void Dock::ClearDockSlots() {
  // Read before the slots are emptied, so that clearing an empty dock announces no change.
  const bool hadTiles = HasOccupiedSlots();
  for (const Tween& collapse : std::exchange(_collapses, {})) collapse.Complete();
  for (DockSlot* slot : _dockSlots) slot->Clear();
  _dragContainer->GetNode().DestroyChildren();
  _dropReceiver->FinishCellDragging();
  if (hadTiles) _signalBus->Fire<DockedCellCountChanged>();
}

}  // namespace mornetta

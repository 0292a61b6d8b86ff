/*
 * Keeps a dock slot's tile and index, and raises an event when the tile is released or the index
 * changes; `Clear` raises none.
 */
#include "gameplay/views/dock_slot.hpp"

#include <utility>

#include "gameplay/views/cell_drag_view.hpp"

namespace mornetta {

CellDragView* DockSlot::CellView() const { return _cellView.Get(); }

void DockSlot::UpdateIndex() {
  const int index = GetNode().SiblingIndex();
  // The new index is stored before the event, so listeners already read it.
  if (std::exchange(_index, index) != index) IndexChanged.Raise();
}

DockSlot* DockSlot::SlotAt(int position) const {
  const Node& dock = *GetNode().Parent();
  return position >= 0 && position < dock.ChildCount() ? dock.Child(position).Get<DockSlot>() : nullptr;
}

void DockSlot::Release() {
  _cellView = nullptr;
  Released.Raise(*this);
}

void DockSlot::DragRelease() {
  _cellView = nullptr;
  DragReleased.Raise(*this);
}

void DockSlot::Clear() {
  _cellView = nullptr;
  GetNode().DestroyChildren();
}

}  // namespace mornetta

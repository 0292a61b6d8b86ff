#pragma once

#include "engine/scene/node.hpp"

namespace mornetta {

class CellDragView;

// One place for a tile in the dock. It is disabled while it closes up behind a tile that has left.
class DockSlot : public Component {
 public:
  // Null when vacant.
  CellDragView* CellView() const;
  bool IsVacant() const { return CellView() == nullptr; }
  void SetCellView(Ref<CellDragView> view) { _cellView = std::move(view); }

  // From 1 at the left end, as last read by `UpdateIndex`.
  int Index() const { return _index; }
  void UpdateIndex();
  // The slot at that position of the same dock; null when there is none.
  DockSlot* SlotAt(int position) const;

  // These forget the tile, and then say so.
  void Release();
  void DragRelease();
  // Destroys the tile.
  void Clear();

  Event<DockSlot&> Released;
  Event<DockSlot&> DragReleased;
  Event<> IndexChanged;

 private:
  Ref<CellDragView> _cellView;
  int _index = 0;
};

}  // namespace mornetta

#pragma once

#include "engine/scene/node.hpp"

namespace mornetta {

// Cells that run rightwards and upwards from its node's origin.
class Grid : public Component {
 public:
  Vec2 CellSize() const { return _cellSize; }
  void SetCellSize(Vec2 size) { _cellSize = size; }

  Vec2 GetCellCenterLocal(Vec2Int cell) const { return (Vec2(cell) + 0.5F) * _cellSize; }

 private:
  Vec2 _cellSize{1};
};

}  // namespace mornetta

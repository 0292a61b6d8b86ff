#pragma once

#include <memory>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "gameplay/board/cell.hpp"

namespace mornetta {

class CellDragView;
class CellView;
class SignalBus;

// Tiles: a `CellView` lies on the board, a `CellDragView` is dragged or docked.

struct CellViewClicked {
  std::shared_ptr<mornetta::Cell> Cell;
  Ref<mornetta::CellView> CellView;
  Vec2 Position{};  // in the world
};

struct CellViewDragStarted {
  std::shared_ptr<mornetta::Cell> Cell;
  Ref<mornetta::CellView> CellView;
  Vec2 Position{};  // in the world
};

struct CellViewDragCancelled {};
struct CellViewDragFinished {};

struct CellViewSelected {
  std::shared_ptr<mornetta::Cell> Cell;
};

struct CellDragViewDragStarted {
  Ref<mornetta::CellDragView> CellDragView;
};

struct CellDragViewDragFinished {};

struct CellViewDragMovedToBoard {
  std::shared_ptr<mornetta::Cell> Cell;
};

// The dock.

struct CellDocked {
  Ref<mornetta::CellDragView> CellView;
};

struct DockedCellViewClicked {
  Ref<mornetta::CellDragView> CellView;
};

// The shuffle: the dock asks the board to show the one that the session made.

struct SwapCellsRequested {
  CellPairs SwapPosCells;
  CellPairs NewPosCells;
};

// Declares these signals and those of the level (gameplay/levels/level_signals.hpp).
void DeclarePlaySignals(SignalBus& bus);

}  // namespace mornetta

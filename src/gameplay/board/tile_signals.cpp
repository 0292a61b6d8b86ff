/*
 * Registers with the bus the signals that tiles, the dock and the level use during play.
 */
#include "gameplay/board/tile_signals.hpp"

#include "engine/signals/signal_bus.hpp"
#include "gameplay/levels/level_signals.hpp"

namespace mornetta {

void DeclarePlaySignals(SignalBus& bus) {
  // Marked as optional for subscribers, unlike the others, so docking a tile does not depend on
  // anyone listening.
  bus.Declare<CellDocked>(SignalBus::Subscribers::Optional);
  bus.Declare<LevelWon>();
  bus.Declare<LevelCompleted>();
  bus.Declare<CellViewClicked>();
  bus.Declare<CellViewDragStarted>();
  bus.Declare<CellDragViewDragStarted>();
  bus.Declare<CellViewDragCancelled>();
  bus.Declare<CellViewSelected>();
  bus.Declare<CellViewDragMovedToBoard>();
  bus.Declare<DockedCellViewClicked>();
  bus.Declare<CellViewDragFinished>();
  bus.Declare<CellDragViewDragFinished>();
  bus.Declare<SwapCellsRequested>();
}

}  // namespace mornetta

#include "engine/scene/grid.hpp"
#include "engine/ui/image.hpp"
#include "gameplay/views/board.hpp"
#include "gameplay/views/cell_view.hpp"

namespace mornetta {

void BuildBoard(Board& board) {
  Node& root = board.GetNode();
  board._canvasGroup = root.Add<CanvasGroup>();
  board._boardBackground = root.AddChild("Background");
  board._boardBackground->AddChild("Tray")
      .Stretch({.left = -18, .right = -18, .top = -16, .bottom = -24})
      .Add<Image>("tiles/tray");
  board._layerGridPrototype = Prototype<Grid>("Layer");
  board._cellViewPrototype = Prototype<CellView>("Cell", BuildCellView);
  // Each layer stands one tile's thickness higher, and leans a little towards the light.
  board._offsetPerLayer = {4, -14};
}

}  // namespace mornetta

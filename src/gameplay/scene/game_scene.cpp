#include "gameplay/scene/game_scene.hpp"

#include "engine/container/container.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout.hpp"
#include "foundation/util/project_utils.hpp"
#include "gameplay/debug/hand_for_creative.hpp"
#include "gameplay/dock/dock.hpp"
#include "gameplay/dock/drag_and_drop.hpp"
#include "gameplay/hud/gameplay_controls.hpp"
#include "gameplay/levels/gameplay_canvas.hpp"
#include "gameplay/views/board.hpp"
#include "gameplay/views/play_area.hpp"

namespace mornetta {
namespace {

// The tiles are sorted among themselves, so the board is sorted as a whole: between the ground and everything else.
constexpr int kGroundOrder = -2;
constexpr int kBoardOrder = -1;
// A tile that is let go a little above or below the dock still lands in it.
constexpr float kDropReach = 70;

template <class T>
void BindFromScene(Container& container) {
  container
      .BindMethod<T>([found = std::make_shared<Ref<T>>()](Container&) {
        // Remembered, because searching a full board would hold up the frame that loads a level.
        Ref<T>& component = *found;
        if (!component) component = CurrentScene().Root().GetInChildren<T>();
        if (!component) ThrowMissing(TypeId::Of<T>());
        return Shared(*component);
      })
      .Transient();
}

}  // namespace

void BuildGameScene(Node& scene) {
  Node& canvas = scene.AddChild("Gameplay Canvas");
  canvas.Add<Canvas>();
  canvas.Add<GameplayCanvas>();
  canvas.AddChild("Ground")
      .Stretch()
      .SetSortingOrder(kGroundOrder)
      .Add<Image>("ui/background")
      .SetMode(ImageMode::Cover);
  Node& column = PlayArea::AddColumn(canvas);

  auto& board = PlayArea::Place(column.AddChild("Board"), PlayArea::kBoard).SetSortingOrder(kBoardOrder).Add<Board>();
  BuildBoard(board);

  Node& clueArea = PlayArea::Place(column.AddChild("Clue Area"), PlayArea::kClues, PlayArea::kMargin);
  Node& clues = clueArea.AddChild("Clues").Stretch();
  clues.Add<ColumnLayout>().SetUseChildScale();

  auto& dock = PlayArea::Place(column.AddChild("Dock"), PlayArea::kDock, PlayArea::kMargin).Add<Dock>();
  Node& dropArea = PlayArea::Place(column.AddChild("Drop Receiver"), PlayArea::kDock);
  dropArea.SetHeight(PlayArea::kDock.height + 2 * kDropReach).Add<HitBox>();
  auto& dragContainer = column.AddChild("Drag Container").SetSortingOrder(1).Add<DragContainer>();
  BuildDragContainer(dragContainer, dock);
  BuildDock(dock, board, clues, dropArea.SetSortingOrder(1).Add<DropReceiver>(), dragContainer);
  AddGameplayControls(column, board, dock, clueArea);
  if (ProjectUtils::CanCheat()) BuildHandForCreative(scene.AddChild("Hand For Creative").Add<HandForCreative>());
}

void BindGameScene(Container& container) {
  BindFromScene<Board>(container);
  BindFromScene<Dock>(container);
}

}  // namespace mornetta

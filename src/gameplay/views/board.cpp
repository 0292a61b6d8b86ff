/*
 * Turns the session's board model into tile views and keeps the two in step. Loading a level
 * clears the old one, opens the session, builds a grid for each layer and spawns a view for each
 * unused tile; Clear undoes this on unload and on destruction. A shuffle reaches the model before
 * the screen: meanwhile _shuffled holds the former state, which Shown() and Cells() answer from,
 * until SpawnSwappedCellViews hands the views to their new tiles. SetDependencies has to run
 * before Awake, which subscribes through the injected objects.
 */
#include "gameplay/views/board.hpp"

#include <algorithm>
#include <functional>
#include <ranges>

#include <fmt/format.h>

#include "engine/core/console.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/grid.hpp"
#include "engine/signals/signal_bus.hpp"
#include "engine/tasks/frame_loop.hpp"
#include "engine/tween/shortcuts.hpp"
#include "foundation/config/gameplay_configs.hpp"
#include "foundation/services/audio_service.hpp"
#include "foundation/signals/gameplay_signals.hpp"
#include "foundation/ui/input_handler.hpp"
#include "foundation/util/value_extensions.hpp"
#include "gameplay/board/tile_signals.hpp"
#include "gameplay/levels/level_loader.hpp"
#include "gameplay/levels/loaded_level_info.hpp"
#include "gameplay/session/level_session.hpp"
#include "gameplay/views/cell_view.hpp"

namespace mornetta {
namespace {

// The gap between the starts of two tiles, not the length of a move: 60 tiles need about a second
// to set off, and their flights overlap.
constexpr Seconds kShuffleStagger{1.0 / 60};
constexpr Color kMagenta{1, 0, 1, 1};

}  // namespace

void Board::SetDependencies(LevelLoader& levelLoader, LevelSession& session, const GameplayConfig& gameplayConfig,
                            SignalBus& signalBus, InputHandler& inputHandler, IAudioService& audioService) {
  _levelLoader = levelLoader;
  _session = session;
  _gameplayConfig = gameplayConfig;
  _signalBus = signalBus;
  _inputHandler = inputHandler;
  _audioService = audioService;
}

const BoardModel& Board::Model() const { return _session->Board(); }

void Board::Awake() {
  _boardBackground->SetActive(false);
  Own(_levelLoader->LevelLoaded.Subscribe(this, &Board::OnLevelLoaded));
  Own(_levelLoader->LevelUnloaded.Subscribe(this, &Board::Clear));
  Own(_signalBus->Subscribe<CellViewSelected>(this, &Board::OnCellViewSelected));
  Own(_signalBus->Subscribe<CellViewDragMovedToBoard>(this, &Board::OnCellViewDragMovedToBoard));
  Own(_signalBus->Subscribe<SwapCellsRequested>(this, &Board::OnSwapCellsRequested));
}

void Board::OnLevelLoaded() {
  // Comes before Open, because it also closes the session, and it keeps views of an earlier level
  // from mixing with the new ones.
  Clear();
  const auto level = _levelLoader->LoadedLevelInfo();
  _cellSize = SizeForLevel(_gameplayConfig->CellSizes(), level->LevelInfo().Size(), "Invalid size type.");
  // CreateLayers and everything after it read the model through the session, so it must be open by
  // now, and _cellSize must be set.
  _session->Open(level);

  CreateLayers();
  for (const auto& cell : Cells()) {
    // A used tile gets no view, which is why TryGetCellViewByCell can return null for tiles in
    // Cells().
    if (cell->IsUsed()) continue;
    SpawnCellView(cell).WithSortingOrder(SortingOrderOf(*cell)).GetNode().SetLocalPosition(LocalPositionOf(*cell));
  }
  SetCellShadows();
  NameLiftedLookAhead();
  _boardBackground->SetActive(true);
  Assembled.Raise();
}

void Board::Clear() {
  // Cancels a running shuffle before its views are destroyed, and leaves a fresh source behind so
  // that the next level's token is not cancelled from the start.
  std::exchange(_level, {}).Cancel();
  for (const auto& layer : std::exchange(_layers, {})) layer->GetNode().Destroy();
  _cellViews.clear();
  // NameLiftedLookAhead does nothing while this is set, so the next level could not choose its own
  // tile.
  _namingLiftedLook = nullptr;
  _shuffled.reset();
  if (_session) _session->Close();
  _boardBackground->SetActive(false);
  // A cancelled shuffle does not get to turn this on again itself.
  _canvasGroup->SetBlocksRaycasts(true);
}

// The pile as a whole is centred on the board.
void Board::CreateLayers() {
  const Vec2 extent(static_cast<float>(_cellSize * Model().Size()));
  const Vec2 step = Model().IsSmooth() ? Vec2(0) : _offsetPerLayer;
  const Vec2 lean = step * static_cast<float>(Model().LayersCount() - 1);
  for (int layer = 0; layer < Model().LayersCount(); ++layer) {
    // With tiles of 100, size 5, 3 layers and a step of (4, -14), extent is 500 and lean is (8,
    // -28). Layer 0 starts at (-246, -264) and layer 2 at (-254, -236), evenly on both sides of
    // (-250, -250), where a single layer would start.
    Vec2 origin = (lean - extent) / 2.0F - step * static_cast<float>(layer);
    if (const LayerConfig* layout = Model().LayoutOf(layer); layout && layer > 0) origin += layout->LayerOffset;
    Grid& grid = _layerGridPrototype.Instantiate(GetNode());
    grid.SetCellSize(Vec2(static_cast<float>(_cellSize)));
    grid.GetNode().SetName(fmt::format("Layer {0}", layer)).SetLocalPosition(origin);
    _layers.emplace_back(grid);
  }
  // The lean can be negative, as -28 is above, yet it always widens the background: here to 508 by
  // 528.
  _boardBackground->SetSize(extent + Vec2(std::abs(lean.x), std::abs(lean.y)));
}

// Makes the tile's view, or brings it up to date, on the grid of its layer.
CellView& Board::SpawnCellView(const CellPtr& cell) {
  Node& grid = _layers.at(cell->Layer())->GetNode();
  // Adds an empty entry for a tile not seen before. The reference lets the branch below fill it in
  // place.
  Ref<CellView>& view = _cellViews[cell];
  if (view) {
    view->GetNode().SetParent(grid);
  } else {
    view = _cellViewPrototype.Instantiate(grid);
  }
  view->GetNode().SetName(fmt::format("Cell [{0}] {1}", cell->Syllable(), cell->Coords()));
  return view->WithCellSize(_cellSize).WithCell(cell, Model().Size()).WithFontSize().UpdateCellView(false);
}

Vec2 Board::LocalPositionOf(const Cell& cell) const {
  const auto [x, y] = cell.Coords();
  // The row is mirrored: on a board of size 5, y 0 goes to grid row 4 and y 4 to row 0.
  Vec2 position = _layers.at(cell.Layer())->GetCellCenterLocal({x, Model().Size() - 1 - y});
  if (const LayerConfig* layout = Model().LayoutOf(cell.Layer()); layout && cell.Layer() > 0) {
    position += layout->CellOffset * Vec2(x, y);
  }
  return position;
}

int Board::SortingOrderOf(const Cell& cell) const {
  // Gives each place its own number, layer by layer, then row by row. At size 5, x 2, y 1 on layer
  // 1 gives 2 + 5 * (1 + 5) = 32, above all of layer 0, which ends at 24.
  return cell.Coords().x + Model().Size() * (cell.Coords().y + cell.Layer() * Model().Size());
}

void Board::UseCell(const CellPtr& cell) {
  cell->SetUsed();
  if (auto* view = TryGetCellViewByCell(cell)) view->GetNode().Destroy();
  _cellViews.erase(cell);
  // Runs after the entry is gone. If the destroyed view was the one in _namingLiftedLook, another
  // free tile takes over.
  NameLiftedLookAhead();
}

// One free tile is enough, and more would cost every frame a little.
void Board::NameLiftedLookAhead() {
  if (_namingLiftedLook) return;
  const CellList free = Shown().GetNonBlockedCells();
  _namingLiftedLook = free.empty() ? nullptr : TryGetCellViewByCell(free.front());
  if (_namingLiftedLook) _namingLiftedLook->NameLiftedLookAhead();
}

void Board::ShowCellsLockStatus(const CellList& freed) {
  for (const auto& cell : Cells()) {
    auto* view = TryGetCellViewByCell(cell);
    // Tiles lifted off the board are marked invisible and are left out here.
    if (view && cell->IsVisible()) view->UpdateCellView(std::ranges::count(freed, cell) > 0);
  }
  SetCellShadows();
}

CellView* Board::TryGetCellViewBySyllable(const Syllable& syllable) const {
  CellList cells = Shown().GetNonBlockedCells();
  std::erase_if(cells, [&](const CellPtr& cell) { return cell->Syllable() != syllable || !cell->IsVisible(); });
  if (cells.empty()) return nullptr;
  return TryGetCellViewByCell(cells[SharedRandom().Range(0, static_cast<int>(cells.size()))]);
}

CellView* Board::TryGetCellViewByCell(const CellPtr& cell) const {
  const auto found = _cellViews.find(cell);
  return found == _cellViews.end() ? nullptr : found->second.Get();
}

void Board::DrawCellShadow(const CellPtr& cell) const {
  if (auto* view = TryGetCellViewByCell(cell)) view->DrawShadow(Shown().GetCellNeighbourShadowLevels(*cell));
}

void Board::SetCellShadows() const {
  for (const auto& cell : Cells()) DrawCellShadow(cell);
}

void Board::SetShadowsToSelectedCellNeighbours(const CellPtr& cell, bool visible) const {
  // The flag must change before any shadow is drawn, because TopVisibleCell depends on it.
  // DrawCellShadow does nothing for a tile without a view, so the neighbours and the tile
  // underneath need no test here.
  cell->SetVisible(visible);
  for (const Coords coords : cell->Coords().GetRightDownCornerNeighbors())
    DrawCellShadow(Shown().TopVisibleCell(coords));
  DrawCellShadow(cell);
  DrawCellShadow(Shown().At(cell->Coords(), cell->Layer() - 1));
}

void Board::OnCellViewSelected(const CellViewSelected& signal) {
  SetShadowsToSelectedCellNeighbours(signal.Cell, false);
}

void Board::OnCellViewDragMovedToBoard(const CellViewDragMovedToBoard& signal) {
  SetShadowsToSelectedCellNeighbours(signal.Cell, true);
}

// Keeping the task is what lets IsShuffling answer, and the level's token ends the shuffle when
// the level is cleared.
void Board::OnSwapCellsRequested() { _shuffle = ShuffleAsync(_level.Token()); }

Task<> Board::ShuffleAsync(CancellationToken token) {
  Console::Log(StringExtensions::Color("SWAP CELLS REQUESTED", kMagenta));
  // Never read, but it has to stay a named local: it lasts until the coroutine ends, cancelled or
  // not.
  const auto suspended = _inputHandler->InputSuspended();
  // A screen that ends its fade meanwhile turns input on again.
  _canvasGroup->SetBlocksRaycasts(false);

  co_await Delay(_shuffleAnimationDelay, token);
  _audioService->PlaySfx(Sounds::kShuffle);
  co_await SwapCellsWithAnimation(token);
  // SwapCellsWithAnimation took the shadows off every view, and the tiles now have other
  // neighbours.
  SetCellShadows();
  _canvasGroup->SetBlocksRaycasts(true);
  _signalBus->Fire<SwapCellsFinished>();
}

// Each view goes to the grid of its tile's new layer and takes its new look, still lying on the pile.
void Board::SpawnSwappedCellViews() {
  if (_shuffled) {
    for (const auto& [before, after] : _shuffled->replaced) {
      // Moves the map entry to the new tile's key, so the same view lives on and its flight is not
      // broken off. A tile without a view yields an empty handle and is skipped.
      if (auto view = _cellViews.extract(before)) {
        view.key() = after;
        _cellViews.insert(std::move(view));
      }
    }
    // From here on Cells() gives the shuffled tiles. Without this the loop below would set the
    // views up for the old ones again.
    _shuffled.reset();
  }
  for (const auto& cell : Cells()) {
    if (!cell->IsUsed()) SpawnCellView(cell);
  }
}

// The tiles are gathered into one pile from the top down, and dealt out again from the bottom up.
Task<> Board::SwapCellsWithAnimation(CancellationToken token) {
  // A copy, because the map is keyed anew halfway through while the second half needs the same
  // views in the order of the first.
  std::vector<Ref<CellView>> views;
  std::ranges::transform(_cellViews, std::back_inserter(views), [](const auto& entry) { return entry.second; });
  std::ranges::sort(views, std::greater(), [](const auto& view) { return view->SortingOrder(); });

  // One above the highest regular order: at size 5 with 2 layers those end at 49, so the pile
  // starts at 50. Each gathered tile thus lies over the tiles still in place and over those
  // gathered before it.
  int next = Model().Size() * Model().Size() * Model().LayersCount();
  for (const auto& view : views) {
    view->RemoveCellShadow();
    view->WithSortingOrder(next++);
    TweenPosition(view->GetNode(), _boardBackground->WorldPosition(), _shuffleAnimationDuration);
    co_await Delay(kShuffleStagger, token);
  }
  co_await Delay(_shuffleAnimationDuration, token);

  SpawnSwappedCellViews();
  // The tile gathered last lies on top, so the reversed list deals from the top of the pile.
  std::ranges::reverse(views);
  for (const auto& view : views) {
    TweenLocalPosition(view->GetNode(), LocalPositionOf(*view->GetCell()), _shuffleAnimationDuration);
    co_await Delay(kShuffleStagger, token);
    // Only now does the tile give up its high pile number, so it sets off above the tiles already
    // dealt.
    view->WithSortingOrder(SortingOrderOf(*view->GetCell()));
  }
}

}  // namespace mornetta

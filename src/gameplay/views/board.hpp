#pragma once

#include <map>
#include <optional>

#include "engine/core/time.hpp"
#include "engine/scene/templates.hpp"
#include "engine/tasks/task.hpp"
#include "gameplay/board/board_model.hpp"
#include "gameplay/board/tile_signals.hpp"

namespace mornetta {

class CanvasGroup;
class GameplayConfig;
class Grid;
class IAudioService;
class InputHandler;
class LevelLoader;
class LevelSession;
class SignalBus;

// Shows the tiles of the loaded level, and animates what happens to them. It lives across levels.
class Board : public Component {
 public:
  void SetDependencies(LevelLoader& levelLoader, LevelSession& session, const GameplayConfig& gameplayConfig,
                       SignalBus& signalBus, InputHandler& inputHandler, IAudioService& audioService);

  // The session's, empty while no level is loaded. The session changes it; the board shows the change when it is told.
  const BoardModel& Model() const;
  // The tiles as the player sees them, used ones too: while a shuffle waits to be shown, those of before it.
  const CellList& Cells() const { return Shown().Cells(); }
  bool IsShuffling() const { return !_shuffle.IsCompleted(); }

  // Takes the tile off the board for good.
  void UseCell(const CellPtr& cell);
  // Shows the lock of every tile, and lights the tiles that were just set free.
  void ShowCellsLockStatus(const CellList& freed);
  // The model has been shuffled: until `SwapCellsRequested` has been animated, the tiles stay as they stood.
  void ShowBeforeShuffle(BoardShuffle shuffle) { _shuffled = std::move(shuffle); }

  // Any free tile with that syllable that lies on the board, rather than in the dock; null when there is none.
  CellView* TryGetCellViewBySyllable(const Syllable& syllable) const;
  // Null for a used tile.
  CellView* TryGetCellViewByCell(const CellPtr& cell) const;

  // A level's board is complete.
  Event<> Assembled;

 private:
  friend void BuildBoard(Board& board);

  void Awake() override;
  void OnDestroy() override { Clear(); }
  const BoardModel& Shown() const { return _shuffled ? _shuffled->before : Model(); }
  void OnLevelLoaded();
  void Clear();
  void CreateLayers();
  CellView& SpawnCellView(const CellPtr& cell);
  Vec2 LocalPositionOf(const Cell& cell) const;
  int SortingOrderOf(const Cell& cell) const;

  void DrawCellShadow(const CellPtr& cell) const;
  void SetCellShadows() const;
  void NameLiftedLookAhead();
  void SetShadowsToSelectedCellNeighbours(const CellPtr& cell, bool visible) const;
  void OnCellViewSelected(const CellViewSelected& signal);
  void OnCellViewDragMovedToBoard(const CellViewDragMovedToBoard& signal);

  void OnSwapCellsRequested();
  Task<> ShuffleAsync(CancellationToken token);
  Task<> SwapCellsWithAnimation(CancellationToken token);
  void SpawnSwappedCellViews();

  Ref<Node> _boardBackground;
  Ref<CanvasGroup> _canvasGroup;
  Prototype<Grid> _layerGridPrototype;
  Prototype<CellView> _cellViewPrototype;
  Vec2 _offsetPerLayer{10, 10};
  Seconds _shuffleAnimationDelay = 0.25s;
  Seconds _shuffleAnimationDuration = 0.5s;

  Injected<LevelLoader> _levelLoader;
  Injected<LevelSession> _session;
  Injected<const GameplayConfig> _gameplayConfig;
  Injected<SignalBus> _signalBus;
  Injected<InputHandler> _inputHandler;
  Injected<IAudioService> _audioService;

  // A shuffle that the model has and the tiles do not show yet.
  std::optional<BoardShuffle> _shuffled;
  std::vector<Ref<Grid>> _layers;
  std::map<CellPtr, Ref<CellView>> _cellViews;
  Ref<CellView> _namingLiftedLook;
  int _cellSize = 0;
  Task<> _shuffle = CompletedTask();
  // Ends with the level.
  CancellationTokenSource _level;
};

void BuildBoard(Board& board);

}  // namespace mornetta

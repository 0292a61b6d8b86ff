#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "gameplay/board/cell.hpp"
#include "gameplay/board/level_layers_config.hpp"

namespace mornetta {

class LevelInfo;
class LevelProgress;
struct BoardShuffle;

// Which tiles a shuffle moves, in the order in which they do: a locked tile trades places with a free one, or takes the
// place of an emptied position's used tile.
struct ShufflePlan {
  CellPairs swaps;
  CellPairs moves;
};

// How many layers higher the stacks to a tile's left, upper left and top stand.
using ShadowLevels = std::array<int, 3>;

// The tiles of one level and the rules of where they lie, without any picture.
class BoardModel {
 public:
  // No tiles.
  BoardModel() = default;
  // `saved`, when given, must be a record that the level can continue from.
  explicit BoardModel(const LevelInfo& level, const LevelProgress* saved = nullptr);

  void Store(LevelProgress& progress) const;

  int Size() const { return _sides.empty() ? 0 : _sides.front(); }
  int LayersCount() const { return static_cast<int>(_sides.size()); }
  bool IsSmooth() const { return _layout.has_value(); }
  // Null unless the level is smooth.
  const LayerConfig* LayoutOf(int layer) const { return _layout ? _layout->Find(layer) : nullptr; }

  // Used ones too: the top layer first, row by row. A slot of this list always stands for the same place.
  const CellList& Cells() const { return _cells; }
  // Null where the board has no such place.
  CellPtr At(Coords coords, int layer) const;
  CellList GetNonBlockedCells() const;
  CellList GetBlockedCells() const;
  std::vector<Syllable> GetNonBlockedSyllables() const;

  // The lock rule: a tile is locked when it is covered, or hemmed in on all four sides.
  bool IsCellSurrounded(const Cell& cell) const;
  bool IsCovered(const Cell& cell) const;
  bool IsBlockedByNeighbours(const Cell& cell) const;
  // Returns the tiles that it set free.
  CellList UpdateCellsLockStatus();

  // The bottom tile of the first emptied position that lies open and is not excluded; null when there is none.
  CellPtr GetUsedCell(const CellList& excludeCells) const;
  // Only the tiles that trade places change their lock, until the next word is found. The cells of the plan are those
  // of this board.
  BoardShuffle Shuffle(const ShufflePlan& plan);

  ShadowLevels GetCellNeighbourShadowLevels(const Cell& cell) const;
  // The highest tile at that position that the player can see; null when there is none.
  CellPtr TopVisibleCell(Coords coords) const;

 private:
  std::size_t SlotOf(Coords coords, int layer) const;
  bool Holds(Coords coords, int layer) const;
  // The tiles at one position, bottom first.
  CellList ColumnAt(Coords coords) const;
  void Put(const CellPtr& cell, Coords coords, int layer);
  void Stack(const CellList& column, Coords coords);
  void SwapCells(const CellPairs& pairs);
  void ReorderColumnWithSwapCell(Coords coords);
  int GetShadowLevelForCell(const Cell& current, Coords neighbour) const;

  CellList _cells;
  std::vector<int> _sides;  // by layer
  std::optional<LevelLayersConfig> _layout;
};

// What a shuffle did. A tile that changed its place or its lock is given a new cell, so that the board as it stood is
// kept whole beside the new one: the player sees that one until the tiles are dealt again.
struct BoardShuffle {
  ShufflePlan plan;
  BoardModel before;
  // Each cell of `before` that is not on the board any more, with the one that took its tile.
  CellPairs replaced;
};

}  // namespace mornetta

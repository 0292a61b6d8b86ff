/*
 * Keeps a level's tiles in one flat list, top layer first, and works out from their places which
 * of them are locked. Locks follow from which tiles are used, so UpdateCellsLockStatus has to run
 * after tiles are taken off. A shuffle works on copies of the cells, trades their places, lets the
 * remaining tiles sink in the columns that were changed by moves, and returns the old board beside
 * the new one. Smooth levels take their covering rules from a layout that is loaded by board side.
 */
#include "gameplay/board/board_model.hpp"

#include <algorithm>
#include <iterator>
#include <map>

#include "engine/core/errors.hpp"
#include "foundation/storage/level_progress.hpp"
#include "gameplay/levels/level_info.hpp"

namespace mornetta {

BoardModel::BoardModel(const LevelInfo& level, const LevelProgress* saved) {
  if (level.SmoothLevel()) _layout = LevelLayersConfig::Load(level.Size());
  _sides.resize(level.Syllables().size());
  // The level lists its top layer first while layer 0 is the bottom, so the number counts down:
  // with three layers the first list becomes layer 2. LayersCount must equal the number of lists.
  int layer = level.LayersCount();
  for (const auto& syllables : level.Syllables()) {
    const int side = _sides[--layer] = LayerSide(syllables.size());
    for (int index = 0; index < side * side; ++index) {
      // Row by row: with a side of 3, index 5 is column 2 of row 1.
      const Coords coords(index % side, index / side);
      if (saved) {
        // The size of the list so far is the index of the cell being made, so the record must be
        // in the order that Store writes. A record that is too short throws here.
        const CellRawData& data = saved->Cells().value().at(_cells.size());
        _cells.push_back(std::make_shared<Cell>(coords, layer, data.Syllable, data.HintOrder, data.IsUsed));
      } else {
        _cells.push_back(std::make_shared<Cell>(coords, layer, syllables[index]));
      }
    }
  }
  // Cells start unlocked and locks are not saved, so they are worked out once all tiles are in
  // place.
  UpdateCellsLockStatus();
}

void BoardModel::Store(LevelProgress& progress) const {
  std::vector<CellRawData> cells;
  // Places are not written, as the order of the list implies them.
  for (const auto& cell : _cells) cells.push_back({cell->Syllable(), cell->IsUsed(), cell->HighlightOrder()});
  progress.SetLevelSize(Size());
  progress.SetCells(std::move(cells));
}

std::size_t BoardModel::SlotOf(Coords coords, int layer) const {
  int slot = coords.y * _sides[layer] + coords.x;
  // Skips the layers above, which come first in the list. With sides 4, 3 and 2 from the bottom
  // up, (2, 1) on layer 1 is 1 * 3 + 2 + 2 * 2 = slot 9.
  for (int above = layer + 1; above < LayersCount(); ++above) slot += _sides[above] * _sides[above];
  return static_cast<std::size_t>(slot);
}

CellPtr BoardModel::At(Coords coords, int layer) const {
  if (layer < 0 || layer >= LayersCount()) return nullptr;
  const int last = _sides[layer] - 1;
  return coords.IsInRange(0, 0, last, last) ? _cells[SlotOf(coords, layer)] : nullptr;
}

bool BoardModel::Holds(Coords coords, int layer) const {
  const CellPtr cell = At(coords, layer);
  return cell && !cell->IsUsed();
}

CellList BoardModel::ColumnAt(Coords coords) const {
  CellList column;
  // Ends at the first layer that has no such place, so a gap would hide any layers above it.
  for (int layer = 0; auto cell = At(coords, layer); ++layer) column.push_back(std::move(cell));
  return column;
}

CellList BoardModel::GetNonBlockedCells() const {
  CellList cells;
  std::ranges::copy_if(_cells, std::back_inserter(cells), &Cell::IsFree);
  return cells;
}

CellList BoardModel::GetBlockedCells() const {
  CellList cells;
  std::ranges::copy_if(_cells, std::back_inserter(cells),
                       [](const CellPtr& cell) { return !cell->IsUsed() && cell->IsLocked(); });
  return cells;
}

std::vector<Syllable> BoardModel::GetNonBlockedSyllables() const {
  std::vector<Syllable> syllables;
  std::ranges::transform(GetNonBlockedCells(), std::back_inserter(syllables), &Cell::Syllable);
  return syllables;
}

bool BoardModel::IsCellSurrounded(const Cell& cell) const {
  if (IsCovered(cell)) return true;
  // In a smooth level, neighbours can lock a tile only on the bottom layer; otherwise they can on
  // every layer.
  return (!IsSmooth() || cell.Layer() == 0) && IsBlockedByNeighbours(cell);
}

bool BoardModel::IsCovered(const Cell& cell) const {
  if (const LayerConfig* layout = LayoutOf(cell.Layer())) {
    bool listed = false;
    for (const auto& item : layout->LayerItemConfigs) {
      if (std::ranges::find(item.CoverCoords, cell.Coords()) == item.CoverCoords.end()) continue;
      // One layout serves two layers and three, so it may name a tile that this level lacks.
      if (Holds(item.CellCoords, item.LayerId)) return true;
      listed = true;
    }
    // Once the layout names a tile of this level over the cell, the layout alone decides. The
    // check of the tiles straight above is for cells it does not mention.
    if (listed) return false;
  }
  for (int layer = cell.Layer() + 1; layer < LayersCount(); ++layer) {
    if (Holds(cell.Coords(), layer)) return true;
  }
  return false;
}

// A tile on the border is never hemmed in.
bool BoardModel::IsBlockedByNeighbours(const Cell& cell) const {
  return std::ranges::all_of(cell.Coords().GetNeighbors(), [&](Coords side) { return Holds(side, cell.Layer()); });
}

CellList BoardModel::UpdateCellsLockStatus() {
  CellList freed;
  for (const auto& cell : _cells) {
    if (cell->IsUsed()) continue;
    const bool wasLocked = cell->IsLocked();
    // The rule looks at used flags and places but not at other locks, so the order of this loop
    // does not affect the result.
    cell->SetLocked(IsCellSurrounded(*cell));
    if (wasLocked && !cell->IsLocked()) freed.push_back(cell);
  }
  return freed;
}

CellPtr BoardModel::GetUsedCell(const CellList& excludeCells) const {
  for (const auto& cell : _cells) {
    const CellList column = ColumnAt(cell->Coords());
    const CellPtr& bottom = column.front();
    const bool excluded = std::ranges::find(excludeCells, bottom) != excludeCells.end();
    // In a smooth level a tile shifted from another position can still lie over an emptied column,
    // hence the extra cover check.
    if (!excluded && std::ranges::all_of(column, &Cell::IsUsed) && !IsCovered(*bottom)) return bottom;
  }
  return nullptr;
}

BoardShuffle BoardModel::Shuffle(const ShufflePlan& plan) {
  // The old board shares the present cells, so it must be taken before the list is switched to
  // copies. From then on only the copies change.
  BoardShuffle shuffle{plan, *this, {}};
  // The tiles move on copies of their cells; those that end where they were, as they were, keep their own.
  std::map<const Cell*, CellPtr> copies;
  std::map<const Cell*, CellPtr> originals;
  for (auto& cell : _cells) {
    CellPtr copy = cell->Copy();
    copies.emplace(cell.get(), copy);
    originals.emplace(copy.get(), cell);
    cell = std::move(copy);
  }
  const auto copyOf = [&](const CellPtr& cell) -> CellPtr {
    // A pair may lack a target; SwapCells then skips it.
    if (!cell) return nullptr;
    const auto found = copies.find(cell.get());
    if (found == copies.end()) throw InvalidOperationException("The shuffle moves a tile that is not on the board.");
    return found->second;
  };
  const auto onCopies = [&](const CellPairs& pairs) {
    CellPairs moved;
    for (const auto& [cell, target] : pairs) moved.emplace_back(copyOf(cell), copyOf(target));
    return moved;
  };
  const CellPairs swapped = onCopies(plan.swaps);
  const CellPairs sent = onCopies(plan.moves);

  // The columns are noted before any swap, because afterwards the cells give their new
  // coordinates.
  std::vector<Coords> leftColumns;
  for (const auto& [cell, target] : sent) leftColumns.push_back(cell->Coords());
  SwapCells(swapped);
  SwapCells(sent);
  // Sinking waits until all pairs have traded, as it would otherwise move cells that later pairs
  // still refer to by place.
  for (const Coords coords : leftColumns) ReorderColumnWithSwapCell(coords);

  for (auto& cell : _cells) {
    const CellPtr& original = originals.at(cell.get());
    const bool kept = original->Coords() == cell->Coords() && original->Layer() == cell->Layer() &&
                      original->IsLocked() == cell->IsLocked();
    if (kept) {
      // Putting the original back keeps its listeners, which a copy does not have.
      cell = original;
    } else {
      shuffle.replaced.emplace_back(original, cell);
    }
  }
  return shuffle;
}

// Overwrites the slot, so the caller must find a new place for the cell that stood there.
void BoardModel::Put(const CellPtr& cell, Coords coords, int layer) {
  cell->SetCoords(coords);
  cell->SetLayer(layer);
  _cells[SlotOf(coords, layer)] = cell;
}

void BoardModel::Stack(const CellList& column, Coords coords) {
  for (int layer = 0; const auto& cell : column) Put(cell, coords, layer++);
}

void BoardModel::SwapCells(const CellPairs& pairs) {
  for (const auto& [needed, other] : pairs) {
    if (!other) continue;
    // Kept aside because the first Put changes the coordinates and layer that the other cell
    // needs.
    const Coords coords = needed->Coords();
    const int layer = needed->Layer();
    Put(needed, other->Coords(), other->Layer());
    Put(other, coords, layer);
    other->SetLocked(true);
    needed->SetLocked(false);
  }
}

void BoardModel::ReorderColumnWithSwapCell(Coords coords) {
  const auto countBuried = [this] {
    return std::ranges::count_if(_cells, [this](const CellPtr& cell) { return cell->IsFree() && IsCovered(*cell); });
  };
  // Counted before sinking, for comparison. Stack leaves the lock flags alone, so a tile that
  // slides under another still counts as free and shows up in the second count.
  const auto buried = countBuried();
  const CellList column = ColumnAt(coords);
  CellList sunk = column;
  // Unused tiles go to the bottom in their old order: from the bottom up, used, A, used, B becomes
  // A, B, used, used.
  std::stable_partition(sunk.begin(), sunk.end(), [](const CellPtr& cell) { return !cell->IsUsed(); });
  Stack(sunk, coords);
  // In a smooth level a tile sinks sideways, and could slide under its neighbours, out of the player's reach.
  if (countBuried() > buried) Stack(column, coords);
}

CellPtr BoardModel::TopVisibleCell(Coords coords) const {
  for (int layer = LayersCount() - 1; layer >= 0; --layer) {
    if (auto cell = At(coords, layer); cell && !cell->IsUsed() && cell->IsVisible()) return cell;
  }
  return nullptr;
}

int BoardModel::GetShadowLevelForCell(const Cell& current, Coords neighbour) const {
  const CellPtr top = TopVisibleCell(neighbour);
  // A neighbour topped at layer 2 beside a tile on layer 0 gives 2; a lower or empty neighbour
  // gives 0.
  return top ? std::max(top->Layer() - current.Layer(), 0) : 0;
}

ShadowLevels BoardModel::GetCellNeighbourShadowLevels(const Cell& cell) const {
  ShadowLevels levels{};
  if (IsSmooth()) return levels;
  std::ranges::transform(cell.Coords().GetLeftUpCornerNeighbors(), levels.begin(),
                         [&](Coords neighbour) { return GetShadowLevelForCell(cell, neighbour); });
  return levels;
}

}  // namespace mornetta

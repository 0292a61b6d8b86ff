#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/event.hpp"
#include "foundation/util/coords.hpp"
#include "gameplay/levels/word.hpp"

namespace mornetta {

// One tile of the board.
class Cell {
 public:
  Cell(mornetta::Coords coords, int layer, mornetta::Syllable syllable, int hintOrder = 0, bool isUsed = false)
      : _coords(coords),
        _layer(layer),
        _syllable(syllable),
        _highlightOrder(hintOrder),
        _isUsed(isUsed),
        _isVisible(!isUsed) {}

  // The same tile on a cell of its own, without the listeners of this one.
  std::shared_ptr<Cell> Copy() const {
    auto copy = std::make_shared<Cell>(_coords, _layer, _syllable, _highlightOrder, _isUsed);
    copy->_isVisible = _isVisible;
    copy->SetLocked(IsLocked());
    return copy;
  }

  const mornetta::Syllable& Syllable() const { return _syllable; }
  // Row 0 is drawn at the top.
  mornetta::Coords Coords() const { return _coords; }
  void SetCoords(mornetta::Coords coords) { _coords = coords; }
  // 0 is the bottom layer.
  int Layer() const { return _layer; }
  void SetLayer(int layer) { _layer = layer; }

  // A found word has taken it off the board.
  bool IsUsed() const { return _isUsed; }
  void SetUsed() { _isUsed = true; }
  bool IsLocked() const { return _isLocked; }
  void SetLocked(bool locked) { _isLocked = locked; }
  // A docked tile still counts as free.
  bool IsFree() const { return !IsUsed() && !IsLocked(); }
  // False while the player has it off the board.
  bool IsVisible() const { return _isVisible; }
  void SetVisible(bool visible) { _isVisible = visible; }

  // 0 for none, else the hint colour.
  int HighlightOrder() const { return _highlightOrder; }
  bool IsHighlighted() const { return _highlightOrder > 0; }
  void SetHighlightOrder(int order) {
    _highlightOrder = order;
    HighlightOrderChanged.Raise(order);
  }
  Event<int> HighlightOrderChanged;

 private:
  mornetta::Coords _coords;
  int _layer;
  mornetta::Syllable _syllable;
  int _highlightOrder;
  bool _isUsed;
  bool _isVisible;
  bool _isLocked = false;
};

using CellPtr = std::shared_ptr<Cell>;
using CellList = std::vector<CellPtr>;
// In the order in which they trade places.
using CellPairs = std::vector<std::pair<CellPtr, CellPtr>>;

// Removes the first tile with that syllable from the list and returns it; null when there is none.
CellPtr TakeCell(CellList& cells, const Syllable& syllable);
// Takes one tile for each syllable in turn, skipping those for which none is left.
CellList TakeCells(CellList& cells, const std::vector<Syllable>& syllables);

}  // namespace mornetta

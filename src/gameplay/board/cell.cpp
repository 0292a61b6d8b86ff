/*
 * Picks tiles out of a list by their syllable. The caller's list shrinks with each tile taken, so
 * a repeated syllable takes a different tile each time.
 */
#include "gameplay/board/cell.hpp"

#include <algorithm>

namespace mornetta {

CellPtr TakeCell(CellList& cells, const Syllable& syllable) {
  const auto found = std::ranges::find(cells, syllable, &Cell::Syllable);
  if (found == cells.end()) return nullptr;
  // Copied out first, since erase destroys the element that the iterator points to.
  CellPtr cell = *found;
  cells.erase(found);
  return cell;
}

CellList TakeCells(CellList& cells, const std::vector<Syllable>& syllables) {
  CellList taken;
  for (const auto& syllable : syllables) {
    if (auto cell = TakeCell(cells, syllable)) taken.push_back(std::move(cell));
  }
  return taken;
}

}  // namespace mornetta

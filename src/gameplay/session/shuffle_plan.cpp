/*
 * Plans, without touching the board, how to bring one word's tiles within reach. Each word's
 * syllables are split into those that free tiles carry, those to swap with spare free tiles and
 * those to move to emptied positions, and the cheapest word is chosen. PlanShuffle then takes that
 * word's tiles out of one list of locked cells and pairs them. They must leave the list first,
 * because what stays in it supplies the rim tiles that serve once the spare ones run out.
 */
#include "gameplay/session/shuffle_plan.hpp"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/core/errors.hpp"
#include "gameplay/board/board_model.hpp"

namespace mornetta {
namespace {

// Equal syllables come together, in the order in which they first occur.
void CheckWordSyllablesForAvailability(const Word& word, const std::vector<Syllable>& free,
                                       std::vector<Syllable>& available, std::vector<Syllable>& missing) {
  const auto& syllables = word.Syllables();
  for (auto syllable = syllables.begin(); syllable != syllables.end(); ++syllable) {
    // A syllable is handled at its first place only. For the word A B A with one free A, A gives
    // one available and one missing, B gives one missing, and the second A is skipped.
    if (std::ranges::find(syllables, *syllable) != syllable) continue;
    const auto needed = std::ranges::count(syllables, *syllable);
    const auto had = std::min(needed, std::ranges::count(free, *syllable));
    std::fill_n(std::back_inserter(available), had, *syllable);
    std::fill_n(std::back_inserter(missing), needed - had, *syllable);
  }
}

WordToSwap Assess(const Word& word, const std::vector<Syllable>& free) {
  std::vector<Syllable> available;
  std::vector<Syllable> missing;
  CheckWordSyllablesForAvailability(word, free, available, missing);
  const auto spare = std::ranges::count_if(
      free, [&](const Syllable& syllable) { return std::ranges::count(available, syllable) == 0; });
  // As many missing syllables as there are spare tiles are swapped, taken from the end, and the
  // rest go to emptied positions. With A and B missing and one spare tile, B is swapped and A is
  // moved.
  const auto firstSwapped = missing.end() - std::min(spare, std::ssize(missing));
  return {.swapPosSyllables = {firstSwapped, missing.end()},
          .newPosSyllables = {missing.begin(), firstSwapped},
          .noSwapSyllables = available};
}

// These two take the tiles out of `locked`, so that none is planned twice.
CellList GetBlockedCellsToSwapWithNonBlockedCells(CellList& locked, const WordToSwap& word) {
  return TakeCells(locked, word.swapPosSyllables);
}

CellList GetBlockedCellsToSwapWithUsedCells(CellList& locked, const WordToSwap& word) {
  return TakeCells(locked, word.newPosSyllables);
}

// The word keeps the free tiles that it has.
CellList GetBoardRestNonBlockedCellsToSwap(const BoardModel& board, const std::vector<Syllable>& noSwapSyllables) {
  CellList spare = board.GetNonBlockedCells();
  TakeCells(spare, noSwapSyllables);
  return spare;
}

// A full pyramid may have fewer open places than a long word has tiles. Those on its rim are still half in view.
CellPtr TakeRimCell(const BoardModel& board, CellList& locked) {
  const auto found = std::ranges::find_if(locked, [&](const CellPtr& cell) {
    return cell->Layer() == 0 && !cell->Coords().IsInRange(1, 1, board.Size() - 2, board.Size() - 2);
  });
  if (found == locked.end()) return nullptr;
  // Copied before the erase, which invalidates the iterator and drops the list's own pointer.
  CellPtr cell = *found;
  locked.erase(found);
  return cell;
}

}  // namespace

WordToSwap FindWordToSwapSyllables(const BoardModel& board, const WordList& words) {
  if (words.empty()) throw InvalidOperationException("_levelWords is empty or null.");
  const auto free = board.GetNonBlockedSyllables();
  std::vector<WordToSwap> options;
  for (const auto& word : words) options.push_back(Assess(*word, free));
  // The pair compares moves before swaps, so a word with no moves and three swaps beats one with a
  // single move and no swaps.
  return *std::ranges::min_element(options, {}, [](const WordToSwap& option) {
    return std::pair(option.newPosSyllables.size(), option.swapPosSyllables.size());
  });
}

ShufflePlan PlanShuffle(const BoardModel& board, const WordList& words) {
  const WordToSwap word = FindWordToSwapSyllables(board, words);
  CellList locked = board.GetBlockedCells();
  const CellList toSwap = GetBlockedCellsToSwapWithNonBlockedCells(locked, word);
  const CellList toMove = GetBlockedCellsToSwapWithUsedCells(locked, word);
  const CellList spare = GetBoardRestNonBlockedCellsToSwap(board, word.noSwapSyllables);

  ShufflePlan plan;
  auto nextSpare = spare.begin();
  const auto swap = [&](const CellPtr& cell) {
    const CellPtr other = nextSpare != spare.end() ? *nextSpare++ : TakeRimCell(board, locked);
    // A tile that is paired with itself is set free where it lies.
    plan.swaps.emplace_back(cell, other ? other : cell);
  };
  std::ranges::for_each(toSwap, swap);

  CellList taken;
  for (const auto& cell : toMove) {
    if (const CellPtr target = board.GetUsedCell(taken)) {
      // Planning leaves the board as it is, so the positions chosen so far are remembered here and
      // handed to the next GetUsedCell.
      taken.push_back(target);
      plan.moves.emplace_back(cell, target);
    } else {
      // With no emptied position left the tile is swapped after all, with the next spare tile that
      // the swaps above did not use.
      swap(cell);
    }
  }
  return plan;
}

}  // namespace mornetta

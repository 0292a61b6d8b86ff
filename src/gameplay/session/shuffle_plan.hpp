#pragma once

#include <vector>

#include "gameplay/board/board_model.hpp"
#include "gameplay/session/word_rack.hpp"

namespace mornetta {

// What it takes to bring one word's tiles within reach.
struct WordToSwap {
  // Locked tiles with these trade places with spare free tiles.
  std::vector<Syllable> swapPosSyllables;
  // Locked tiles with these move to emptied positions.
  std::vector<Syllable> newPosSyllables;
  // Free tiles carry these already.
  std::vector<Syllable> noSwapSyllables;
};

// The word with the fewest moves to emptied positions, then with the fewest swaps, then the first.
WordToSwap FindWordToSwapSyllables(const BoardModel& board, const WordList& words);

// The moves after which that word can be built. Planning changes nothing.
ShufflePlan PlanShuffle(const BoardModel& board, const WordList& words);

}  // namespace mornetta

#pragma once

#include <optional>

#include "foundation/signals/gameplay_signals.hpp"
#include "gameplay/dock/word_rack.hpp"

namespace mornetta {

class BoardModel;

// What one submission did to the level, in the order in which it happened.
struct TurnOutcome {
  // Null when the tiles spelled no word on offer; then nothing changed.
  WordPtr found;
  // It was the last word, and nothing further happened.
  bool won = false;
  // The tiles that the word set free.
  CellList freed;
  // The clues that the free tiles can no longer build.
  WordList withdrawn;
  // The clues newly on offer.
  WordList issued;
  // Words are left but none could be offered: the board must carry this out, and then `AfterShuffle` offers clues.
  std::optional<SwapCellsRequested> shuffle;

  bool IsStalled() const { return shuffle.has_value(); }
};

// The rules of a turn over the board and the words, without any picture: the dock plays what it returns.
class Turn {
 public:
  // Both must outlive the turn.
  Turn(BoardModel& board, WordRack& words) : _board(board), _words(words) {}

  // Collects the word, updates the locks, withdraws the clues that cannot be built, offers new ones, and plans a
  // shuffle when none could be offered. `shuffleClues` draws the new clues in a random order.
  TurnOutcome Submit(const CellList& cells, bool shuffleClues);
  // The plan when the level cannot go on without a shuffle, as after loading one.
  std::optional<SwapCellsRequested> PlanShuffleIfStalled() const;
  // Once the board has shuffled: the clues newly on offer.
  WordList AfterShuffle();

 private:
  WordList IssueWords(bool shuffleClues);

  BoardModel& _board;
  WordRack& _words;
};

}  // namespace mornetta

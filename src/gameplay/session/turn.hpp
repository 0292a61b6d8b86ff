#pragma once

#include <optional>

#include "gameplay/board/board_model.hpp"
#include "gameplay/session/word_rack.hpp"

namespace mornetta {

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
  // The clues newly on offer; after a shuffle, those that it brought within reach.
  WordList issued;
  // Words were left but none could be offered, so the board was shuffled. Its `before` is what the player sees until
  // the board has shown the shuffle.
  std::optional<BoardShuffle> shuffle;

  bool IsStalled() const { return shuffle.has_value(); }
};

// The rules of a turn over the board and the words, without any picture: the dock plays what it returns.
class Turn {
 public:
  // Both must outlive the turn.
  Turn(BoardModel& board, WordRack& words) : _board(board), _words(words) {}

  // Collects the word, updates the locks, withdraws the clues that cannot be built and offers new ones; when none
  // could be offered, shuffles the board and offers those that the shuffle made possible. `shuffleClues` draws the
  // new clues in a random order.
  TurnOutcome Submit(const CellList& cells, bool shuffleClues);
  // Once a level is laid out, new or restored: a board that offers nothing is shuffled at once.
  TurnOutcome Start();
  // Offers one clue more at a time, and returns those that this brought.
  WordList AddClue();

 private:
  void ShuffleIfStalled(TurnOutcome& outcome);
  WordList IssueWords(bool shuffleClues);

  BoardModel& _board;
  WordRack& _words;
};

}  // namespace mornetta

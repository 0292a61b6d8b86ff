/*
 * Settles a turn as a fixed order of steps on a board and a rack that it only refers to. Submit
 * collects the word, renews the locks, then withdraws and issues clues by the tiles that are now
 * free, and shuffles if none is on offer. Start goes straight to that last check.
 */
#include "gameplay/session/turn.hpp"

#include <algorithm>
#include <iterator>

#include "gameplay/session/shuffle_plan.hpp"

namespace mornetta {

TurnOutcome Turn::Submit(const CellList& cells, bool shuffleClues) {
  TurnOutcome outcome;
  outcome.found = _words.TryCollect(cells);
  if (!outcome.found) return outcome;
  outcome.won = _words.LevelWords().empty();
  if (outcome.won) return outcome;

  outcome.freed = _board.UpdateCellsLockStatus();
  outcome.withdrawn = _words.FilterOutNonConstructableIssuedWords();
  outcome.issued = IssueWords(shuffleClues);
  ShuffleIfStalled(outcome);
  return outcome;
}

TurnOutcome Turn::Start() {
  TurnOutcome outcome;
  ShuffleIfStalled(outcome);
  return outcome;
}

WordList Turn::AddClue() {
  // The setter clamps to MaxClueCount, so at the limit this can only fill places that are still
  // open.
  _words.SetIssuedWordsMaxCount(_words.IssuedWordsMaxCount() + 1);
  return IssueWords(false);
}

void Turn::ShuffleIfStalled(TurnOutcome& outcome) {
  if (!_words.IsStalled()) return;
  outcome.shuffle = _board.Shuffle(PlanShuffle(_board, _words.LevelWords()));
  _words.FollowCells(outcome.shuffle->replaced);
  // A stall means that no clue is on offer, so the list replaced here was empty.
  outcome.issued = IssueWords(false);
}

WordList Turn::IssueWords(bool shuffleClues) {
  const WordList before = _words.IssuedWords();
  _words.TryIssueWords(shuffleClues);
  WordList issued;
  std::ranges::copy_if(_words.IssuedWords(), std::back_inserter(issued),
                       [&](const WordPtr& word) { return std::ranges::count(before, word) == 0; });
  return issued;
}

}  // namespace mornetta

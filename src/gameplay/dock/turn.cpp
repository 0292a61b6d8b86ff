/*
 * Plays a submitted word through the word rack and the board and returns the effects as data. The
 * steps share the state of those two objects, so each one works on what the step before it left
 * behind.
 */
#include "gameplay/dock/turn.hpp"

#include <algorithm>
#include <iterator>

#include "gameplay/board/board_model.hpp"
#include "gameplay/dock/shuffle_plan.hpp"

namespace mornetta {

TurnOutcome Turn::Submit(const CellList& cells, bool shuffleClues) {
  TurnOutcome outcome;
  outcome.found = _words.TryCollect(cells);
  if (!outcome.found) return outcome;
  // An empty level ends the turn here, so the fields below keep their defaults.
  outcome.won = _words.LevelWords().empty();
  if (outcome.won) return outcome;

  outcome.freed = _board.UpdateCellsLockStatus();
  outcome.withdrawn = _words.FilterOutNonConstructableIssuedWords();
  outcome.issued = IssueWords(shuffleClues);
  outcome.shuffle = PlanShuffleIfStalled();
  return outcome;
}

std::optional<SwapCellsRequested> Turn::PlanShuffleIfStalled() const {
  if (!_words.IsStalled()) return std::nullopt;
  return PlanShuffle(_board, _words.LevelWords());
}

WordList Turn::AfterShuffle() { return IssueWords(false); }

WordList Turn::IssueWords(bool shuffleClues) {
  // A copy, because issuing changes the list: with A and B before and A, B and C after, only C is
  // returned.
  const WordList before = _words.IssuedWords();
  _words.TryIssueWords(shuffleClues);
  WordList issued;
  std::ranges::copy_if(_words.IssuedWords(), std::back_inserter(issued),
                       [&](const WordPtr& word) { return std::ranges::count(before, word) == 0; });
  return issued;
}

}  // namespace mornetta

/*
 * Plays the puzzle as a player would, by tapping tiles and the submit button. A step begins once
 * the board is at rest and clues are on offer, and solving a level repeats the solving of its
 * first clue until no word is left. The words to build are read from the dock, so this works on
 * whatever level is loaded.
 */
#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/scene.hpp"
#include "engine/ui/event_system.hpp"
#include "gameplay/dock/dock.hpp"
#include "gameplay/views/board.hpp"
#include "gameplay/views/cell_view.hpp"
#include "play/play_fixture.hpp"

namespace mornetta {

void PlayTest::WaitForPuzzle() {
  std::vector<Vec2> before;
  const auto isReady = [&] {
    const Dock* dock = CurrentScene().Root().GetInChildren<Dock>();
    if (!dock || dock->IssuedWords().empty() || dock->IsTurnInProgress() || !Input().IsEnabled()) return false;
    std::vector<Vec2> places;
    for (const auto* view : Resolve<Board>().GetNode().GetAllInChildren<CellView>()) {
      places.push_back(view->GetNode().WorldPosition());
    }
    // At rest means that two polls in a row find the tiles in exactly the same places. `exchange`
    // stores the new places and hands back the old, so with tiles on the board the first poll
    // fails.
    return std::exchange(before, places) == places;
  };
  WaitUntil(isReady, "the puzzle to be ready");
}

void PlayTest::DockTiles(std::string_view syllables) {
  WaitForPuzzle();
  const Board& board = Resolve<Board>();
  for (const auto& syllable : SplitSyllables(syllables)) {
    const CellView* tile = nullptr;
    const auto findTile = [&] {
      for (const auto& cell : board.Model().GetNonBlockedCells()) {
        tile = board.TryGetCellViewByCell(cell);
        // On success `tile` is left at the match for the tap below. A docked tile can no longer be
        // tapped, so the second "na" of "ba-na-na" finds another one.
        if (cell->Syllable() == syllable && Input().IsTappable(tile->GetNode())) return true;
      }
      return false;
    };
    WaitUntil(findTile, fmt::format("a tile '{}' to be tappable", syllable));
    GetEngine().Tap(tile->GetNode());
  }
}

void PlayTest::PressSubmit() { Press("Submit"); }

void PlayTest::SolveWord() {
  WaitForPuzzle();
  const Dock& dock = Resolve<Dock>();
  // Holds the word itself and not its place in the list, since the front is another word once this
  // one is solved.
  const WordPtr word = dock.IssuedWords().front();
  DockTiles(word->GetSyllablesWord());
  PressSubmit();
  // An accepted word leaves the level's words at once, so this is checked before the turn has
  // ended.
  if (std::ranges::count(dock.Words().LevelWords(), word) > 0) {
    throw Exception(fmt::format("'{}' was not accepted.", word->GetSyllablesWord()));
  }
  WaitUntil([&] { return !dock.IsTurnInProgress(); }, "the turn to end");
}

void PlayTest::SolveLevel() {
  WaitForPuzzle();
  // The count is taken once, before the first word is solved, and each round removes exactly one
  // word or throws.
  for (auto left = Resolve<Dock>().Words().LevelWords().size(); left > 0; --left) SolveWord();
}

void PlayTest::SubmitWrongWord() {
  WaitForPuzzle();
  const Dock& dock = Resolve<Dock>();
  // No word is a single syllable.
  DockTiles(dock.IssuedWords().front()->Syllables().front().ToString());
  PressSubmit();
  WaitUntil([&] { return !dock.IsTurnInProgress(); }, "the turn to end");
}

}  // namespace mornetta

#pragma once

namespace mornetta {

class Board;
class Dock;
class Node;

// Adds the buttons under the dock to the game scene's column, and the bot where cheats are allowed.
// `clues` is the child of the column that holds the clue rows' container.
void AddGameplayControls(Node& column, Board& board, Dock& dock, Node& clues);

}  // namespace mornetta

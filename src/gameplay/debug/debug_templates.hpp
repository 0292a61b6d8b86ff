#pragma once

namespace mornetta {

class Board;
class Button;
class Dock;
class Node;

// The bot and its button.
void AddGameplayBot(Node& column, Board& board, Dock& dock, Button& submitButton);

}  // namespace mornetta

#pragma once

#include "engine/scene/node.hpp"
#include "engine/tasks/task.hpp"

namespace mornetta {

class Board;
class Button;
class Dock;
class LevelLoader;
class SignalBus;

// A developer's aid: plays one of the offered words, fast, on the space key or on its button.
class GameplayBot final : public Component {
 public:
  GameplayBot(Ref<Button> submitButton, Ref<Dock> dock, Ref<Board> board)
      : _submitButton(std::move(submitButton)), _dock(std::move(dock)), _board(std::move(board)) {}

  void SetDependencies(SignalBus& signalBus, LevelLoader& levelLoader);

  // Does nothing unless a player could start a word now.
  void PerformTurn();
  void Block();
  void UnBlock() { _canPerformTurn = true; }

 private:
  void Update() override;
  Task<> PerformTurnAsync();
  Task<> PlayWord(CancellationToken token);

  Ref<Button> _submitButton;
  Ref<Dock> _dock;
  Ref<Board> _board;
  bool _canPerformTurn = false;
  bool _isPerformingTurn = false;
  CancellationTokenSource _turn;
};

// Keeps the bot playing for as long as it is held.
class BotButton final : public Component {
 public:
  explicit BotButton(GameplayBot& bot) : _bot(bot) {}

 private:
  void Update() override;

  Ref<GameplayBot> _bot;
};

}  // namespace mornetta

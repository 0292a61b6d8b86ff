/*
 * Plays a random offered word by clicking the tiles and the submit button as a player would.
 * PerformTurn is the gate: it starts a turn only when the level's signals have unblocked the bot
 * and no other turn is running. The turn itself is a coroutine at raised game speed, which Block
 * cancels through a token.
 */
#include "gameplay/debug/gameplay_bot.hpp"

#include "engine/core/collection_extensions.hpp"
#include "engine/scene/scene.hpp"
#include "engine/signals/signal_bus.hpp"
#include "engine/tasks/frame_loop.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/event_system.hpp"
#include "foundation/signals/gameplay_signals.hpp"
#include "gameplay/dock/dock.hpp"
#include "gameplay/levels/level_loader.hpp"
#include "gameplay/levels/level_signals.hpp"
#include "gameplay/views/board.hpp"
#include "gameplay/views/cell_view.hpp"

namespace mornetta {
namespace {

constexpr float kTurnTimeScale = 2.5F;
constexpr Seconds kTapInterval = 0.15s;

}  // namespace

void GameplayBot::SetDependencies(SignalBus& signalBus, LevelLoader& levelLoader) {
  Own(levelLoader.LevelLoaded.Subscribe(this, &GameplayBot::UnBlock));
  Own(levelLoader.LevelUnloaded.Subscribe(this, &GameplayBot::Block));
  Own(signalBus.Subscribe<TurnProcessingFinished>(this, &GameplayBot::UnBlock));
  Own(signalBus.Subscribe<LevelCompleted>(this, &GameplayBot::Block));
}

void GameplayBot::Update() {
  if (Input().WasKeyPressed(Key::Space)) PerformTurn();
}

void GameplayBot::PerformTurn() {
  if (!_canPerformTurn || _isPerformingTurn) return;
  if (_dock->IssuedWords().empty() || _dock->IsTurnInProgress() || _board->IsShuffling()) return;
  PerformTurnAsync().Forget();
}

void GameplayBot::Block() {
  _canPerformTurn = false;
  _turn.Cancel();
}

Task<> GameplayBot::PerformTurnAsync() {
  const float timeScale = Frames().TimeScale();
  Frames().SetTimeScale(kTurnTimeScale);
  _isPerformingTurn = true;
  // A cancelled source stays cancelled, so each turn gets a new one.
  _turn = {};
  // Cancellation is swallowed here so that the lines below run after a Block too. Otherwise the
  // game would stay at 2.5 times its speed, and _isPerformingTurn would refuse every later turn.
  co_await SuppressCancellation(PlayWord(_turn.Token()));
  Frames().SetTimeScale(timeScale);
  _isPerformingTurn = false;
}

Task<> GameplayBot::PlayWord(CancellationToken token) {
  co_await _dock->SendCellsBackToBoardAsync(false);
  // PerformTurn checked this already, but the words may have changed during the wait above.
  if (_dock->IssuedWords().empty()) co_return;
  const WordPtr word = IListExtensions::GetRandomElement(_dock->IssuedWords());
  for (const Syllable& syllable : word->Syllables()) {
    // A syllable without a tile on the board is passed over, with no pause.
    if (const auto* tile = _board->TryGetCellViewBySyllable(syllable)) {
      Input().Click(tile->GetNode());
      co_await Delay(kTapInterval, token);
    }
  }
  Input().Click(_submitButton->GetNode());
}

void BotButton::Update() {
  // Holding calls PerformTurn every frame, and its checks turn away the calls that come too early.
  if (Input().Touch() && CurrentScene().Raycast(Input().NewPointerEvent().worldPosition) == &GetNode()) {
    _bot->PerformTurn();
  }
}

}  // namespace mornetta

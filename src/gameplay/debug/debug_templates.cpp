/*
 * Assembles two aids for development: the word-playing bot with its button, and the hand that is
 * drawn over the screen.
 */
#include "gameplay/debug/debug_templates.hpp"

#include "engine/scene/animator.hpp"
#include "engine/scene/camera.hpp"
#include "engine/tween/shortcuts.hpp"
#include "foundation/ui/kit/kit.hpp"
#include "gameplay/debug/gameplay_bot.hpp"
#include "gameplay/debug/hand_for_creative.hpp"
#include "gameplay/dock/dock.hpp"
#include "gameplay/views/board.hpp"
#include "gameplay/views/ui_controls.hpp"

namespace mornetta {

void AddGameplayBot(Node& column, Board& board, Dock& dock, Button& submitButton) {
  const auto button = IconButton("PerformTurn", "icons/play", ButtonStyle::Gold).Sized({72, 120});
  button.Icon().GetNode().SetSize({40, 40});
  // In the gutter beside the board, the one place that nothing else takes.
  Node& node = button.At(Anchor::Left, {2, 0}).In(column).GetNode();
  // The bot lives on a node of its own in the column, and the button's node only refers to it.
  node.Add<BotButton>(column.AddChild("Gameplay Bot").Add<GameplayBot>(submitButton, dock, board));
  node.Add<UiChangesListener>(UiControlType::BotButton);
}

void BuildHandForCreative(HandForCreative& overlay) {
  constexpr int kOverEverything = 900;
  // The fingertip as fractions of the picture, measured from its lower left corner: 96 / 256 =
  // 0.375 across and 1 - 16 / 256 = 0.9375 up. As the pivot it is the point that lands on the
  // pointer's position, and it stays put while the hand scales.
  constexpr Vec2 kFingertip{96.0F / 256, 1 - 16.0F / 256};
  overlay.GetNode().Add<Canvas>(kOverEverything);
  Node& hand = Illustration("icons/hand", 240).Named("Hand").In(overlay.GetNode()).GetNode();
  hand.SetAnchors(Anchor::BottomLeft, Anchor::BottomLeft).SetPivot(kFingertip);
  // Returns a factory, not a tween, so that a fresh tween can be made each time a trigger fires.
  const auto scaleTo = [&hand](float scale) { return [&hand, scale] { return TweenScale(hand, Vec2(scale), 120ms); }; };
  overlay._hideCursor = true;
  overlay._handAnimator = hand.Add<Animator>()
                              .AddTrigger("Click", scaleTo(0.84F))
                              .AddTrigger("ClickIdle", scaleTo(1))
                              .AddTrigger("Up", scaleTo(1));
}

}  // namespace mornetta

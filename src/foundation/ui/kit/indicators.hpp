#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/tween/tween.hpp"
#include "foundation/ui/kit/boxes.hpp"
#include "foundation/ui/kit/buttons.hpp"

namespace mornetta {

// An icon and a number on a dark pill.
class CounterPill : public Chainable<CounterPill> {
 public:
  // Between the left end and the amount, for the icon; between the amount and the right end, with a plus and without.
  static constexpr float kAmountLeft = 96;
  static constexpr float kAmountRightWithPlus = 84;
  static constexpr float kAmountRight = 28;

  explicit CounterPill(std::string_view iconKey, float width = 280);

  Image& Icon() const { return *_icon; }
  Text& Amount() const { return Get<Text>(); }
  // A plus at the right end. The whole pill is its touch target.
  ButtonWidget AddPlusButton(std::string name) const;

 private:
  Image* _icon;
};

// A small tag that is as wide as its `Text`. An empty key leaves that to be set at run time.
Box Badge(std::string key = {}, Color color = Theme::kDeepRed, Color ink = Color::White());

// Carries a `Slider`.
Box ProgressBar(Color color = Theme::kGold, Color track = Theme::kDarkTeal);

// Shows a tap at its node, or a drag from it, a few times over whenever it is enabled; then the hand rests there.
class HandGesture : public Component {
 public:
  explicit HandGesture(Node& hand) : _hand(hand) {}

  void ShowTap();
  // The offset is in the node's own units.
  void ShowDrag(Vec2 offset);

 private:
  void OnEnable() override { Play(); }
  void OnDisable() override { _animation.Kill(); }
  void Play();

  Ref<Node> _hand;
  std::optional<Vec2> _dragOffset;
  Tween _animation;
};

// A point with a `HandGesture`: the fingertip is where it is placed.
Box PointingHand();

// A point that throws `Particles` upwards whenever it becomes active.
Box Confetti();

}  // namespace mornetta

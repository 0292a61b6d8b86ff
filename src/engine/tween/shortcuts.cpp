/*
 * Builds tweens that read and write one property of a node, graphic or canvas group. Most pair a
 * getter with a setter through one helper; the punches share another, which adds a fading sine
 * wave to the value found at the first step. Each tween registers with the ambient TweenRunner as
 * it is built, so it plays even when the caller drops the handle.
 */
#include "engine/tween/shortcuts.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mornetta {
namespace {

// The lambdas keep the target as a bare reference. They rely on TweenState::Seek, which applies
// nothing once the target is gone.
template <class T, class Target, class Result>
ValueTween<T> TweenProperty(Target& target, T (Target::*get)() const, Result (Target::*set)(T), T to,
                            Seconds duration) {
  return {target, [&target, get] { return (target.*get)(); }, [&target, set](T value) { (target.*set)(value); }, to,
          duration};
}

// Each swing is half a sine wave: odd ones follow the punch, even ones go past the rest value,
// scaled by `elasticity`.
Tween Punch(Node& node, Vec2 (Node::*get)() const, Node& (Node::*set)(Vec2), Vec2 punch, Seconds duration, int vibrato,
            float elasticity) {
  // At 10 swings a second, 0.5 s gives 5; 0.15 s gives 1, raised to 2 so that a swing back
  // remains.
  const auto swings = static_cast<float>(std::max(2.0, std::floor(vibrato * duration.count())));
  const auto apply = [=, &node, rest = std::optional<Vec2>()](float t) mutable {
    if (!rest) rest = (node.*get)();
    // The first swing reaches the whole punch.
    const float fading = std::min(1.0F, (1 - t) / (1 - 0.5F / swings));
    // With 5 swings the first peak, at t = 0.1, has a fading of 0.9 / 0.9 = 1, and the second, at
    // 0.3, has 0.7 / 0.9 = 0.78. At t = 1 it is 0, which restores the rest value.
    const float wave = std::sin(t * swings * std::numbers::pi_v<float>) * fading;
    (node.*set)(*rest + punch * (wave < 0 ? wave * elasticity : wave));
  };
  // The wave does its own fading; another ease would bunch the swings.
  return Tween(node, duration, apply).SetEase(Ease::Linear);
}

}  // namespace

ValueTween<Vec2> TweenPosition(Node& node, Vec2 worldPosition, Seconds duration) {
  return TweenProperty(node, &Node::WorldPosition, &Node::SetWorldPosition, worldPosition, duration);
}

// Reads y again at each step, so something else may move the node vertically meanwhile.
ValueTween<float> TweenPositionX(Node& node, float worldX, Seconds duration) {
  return {node, [&node] { return node.WorldPosition().x; },
          [&node](float x) { node.SetWorldPosition({x, node.WorldPosition().y}); }, worldX, duration};
}

ValueTween<Vec2> TweenLocalPosition(Node& node, Vec2 position, Seconds duration) {
  return TweenProperty(node, &Node::LocalPosition, &Node::SetLocalPosition, position, duration);
}

ValueTween<Vec2> TweenAnchoredPosition(Node& node, Vec2 position, Seconds duration) {
  return TweenProperty(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, position, duration);
}

ValueTween<Vec2> TweenSizeDelta(Node& node, Vec2 size, Seconds duration) {
  return TweenProperty(node, &Node::SizeDelta, &Node::SetSizeDelta, size, duration);
}

ValueTween<Vec2> TweenScale(Node& node, Vec2 scale, Seconds duration) {
  return TweenProperty<Vec2, Node, Node&>(node, &Node::Scale, &Node::SetScale, scale, duration);
}

ValueTween<float> TweenRotation(Node& node, float degrees, Seconds duration) {
  return TweenProperty(node, &Node::Rotation, &Node::SetRotation, degrees, duration);
}

ValueTween<Color> TweenColor(Graphic& graphic, Color color, Seconds duration) {
  return TweenProperty(graphic, &Graphic::GetColor, &Graphic::SetColor, color, duration);
}

ValueTween<float> TweenAlpha(Graphic& graphic, float alpha, Seconds duration) {
  return {graphic, [&graphic] { return graphic.GetColor().a; }, [&graphic](float value) { graphic.SetAlpha(value); },
          alpha, duration};
}

ValueTween<float> TweenAlpha(CanvasGroup& group, float alpha, Seconds duration) {
  return TweenProperty(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, duration);
}

Tween PunchScale(Node& node, Vec2 punch, Seconds duration, int vibrato, float elasticity) {
  return Punch(node, &Node::Scale, &Node::SetScale, punch, duration, vibrato, elasticity);
}

Tween PunchPosition(Node& node, Vec2 punch, Seconds duration, int vibrato, float elasticity) {
  return Punch(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, punch, duration, vibrato, elasticity);
}

}  // namespace mornetta

#pragma once

#include "engine/scene/graphic.hpp"
#include "engine/scene/node.hpp"
#include "engine/tween/tween.hpp"

namespace mornetta {

// The first argument is the tween's target.
ValueTween<Vec2> TweenPosition(Node& node, Vec2 worldPosition, Seconds duration);
ValueTween<float> TweenPositionX(Node& node, float worldX, Seconds duration);
ValueTween<Vec2> TweenLocalPosition(Node& node, Vec2 position, Seconds duration);
ValueTween<Vec2> TweenAnchoredPosition(Node& node, Vec2 position, Seconds duration);
ValueTween<Vec2> TweenSizeDelta(Node& node, Vec2 size, Seconds duration);
ValueTween<Vec2> TweenScale(Node& node, Vec2 scale, Seconds duration);
ValueTween<float> TweenRotation(Node& node, float degrees, Seconds duration);
ValueTween<Color> TweenColor(Graphic& graphic, Color color, Seconds duration);
ValueTween<float> TweenAlpha(Graphic& graphic, float alpha, Seconds duration);
ValueTween<float> TweenAlpha(CanvasGroup& group, float alpha, Seconds duration);

// Swings out by `punch` and settles back. `vibrato` is the swings a second; `elasticity`, 0 to 1, is how far each one
// goes past the starting value.
Tween PunchScale(Node& node, Vec2 punch, Seconds duration, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(Node& node, Vec2 punch, Seconds duration, int vibrato = 10, float elasticity = 1);

}  // namespace mornetta

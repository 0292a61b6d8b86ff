/*
 * Turns the shapes that graphics paint into items of the draw list, and works out what canvas
 * groups do to the nodes below them. A painter carries the screen transform, colour and clip;
 * drawing combines these with the shape's own and drops what cannot show.
 */
#include "engine/scene/graphic.hpp"

#include <utility>

namespace mornetta {

void Painter::Draw(std::variant<DrawPicture, DrawText> shape, Color tint, const Affine& placement) {
  const Color color = _color * tint;
  const Affine transform = _toScreen * placement;
  if (color.a <= 0 || !transform.IsInvertible()) return;

  const Rect screen{0, 0, static_cast<float>(_list.size.x), static_cast<float>(_list.size.y)};
  const Rect visible = _clip ? _clip->Intersection(screen) : screen;
  const auto* picture = std::get_if<DrawPicture>(&shape);
  if (visible.IsEmpty() || (picture && picture->rect.IsEmpty())) return;
  if (picture && transform.Bounds(picture->rect).Intersection(visible).IsEmpty()) return;
  _list.items.push_back({std::move(shape), transform, color, _clip});
}

void Painter::DrawAhead(DrawPicture picture) {
  const auto drawn = _list.items.size();
  Draw(std::move(picture));
  // When `Draw` dropped the picture, the last item is an older one and must stay where it is.
  if (_list.items.size() == drawn) return;
  _list.ahead.push_back(std::move(_list.items.back()));
  _list.items.pop_back();
}

Painter Painter::ClippedTo(const Rect& rect) const {
  // For a turned node this is the upright box around the rectangle, so the clip can be larger than
  // the rectangle itself.
  const Rect clip = _toScreen.Bounds(rect);
  return {_list, _toScreen, _color, _clip ? _clip->Intersection(clip) : clip};
}

Graphic& Graphic::SetColor(Color color) {
  if (std::exchange(_color, color) != color) Repaint();
  return *this;
}

Graphic& Graphic::SetRaycastTarget(bool target) {
  _raycastTarget = target;
  return *this;
}

bool CanvasGroup::AllowInteraction(const Node& node) {
  for (const Node* at = &node; at; at = at->Parent()) {
    const auto* group = at->Get<CanvasGroup>();
    if (group && group->IsEnabled() && !group->_interactable) return false;
  }
  return true;
}

float CanvasGroup::AlphaOf(const Node& node) {
  float alpha = 1;
  for (const Node* at = &node; at; at = at->Parent()) {
    if (const auto* group = at->Get<CanvasGroup>(); group && group->IsEnabled()) alpha *= group->_alpha;
  }
  return alpha;
}

void CanvasGroup::Affect(DrawState& state) const {
  state.alpha *= _alpha;
  // The outermost such group claims the fade, and groups further in leave it alone while still
  // multiplying `alpha`. `fadeAlpha` includes what lies above: 0.5 under a plain group at 0.8
  // gives 0.4.
  if (_fadesAsOne && !state.fade && state.alpha < 1) {
    state.fade = this;
    state.fadeAlpha = state.alpha;
  }
  state.blocksRaycasts = state.blocksRaycasts && _blocksRaycasts;
}

}  // namespace mornetta

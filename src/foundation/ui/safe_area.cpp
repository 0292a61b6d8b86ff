/*
 * Keeps nodes clear of the screen's margins, either by moving their anchors to the safe area or by
 * shifting their position. Both run at `Start` and again on a layout update, so repeating them
 * must not add up.
 */
#include "foundation/ui/safe_area.hpp"

#include <utility>

#include "engine/core/enum.hpp"
#include "engine/core/errors.hpp"
#include "engine/scene/camera.hpp"

namespace mornetta {
namespace {

// Adding an edge that is already there changes nothing: 5 | 1 is 5, so `TopLeft` has `Top`.
bool Has(ScreenEdgeFlags edges, ScreenEdgeFlags edge) { return (edges | edge) == edges; }

}  // namespace

void SafeAreaAnchors::UpdateLayout() {
  const auto safe = SafeAreaUtilities::Anchors();
  if (!safe) return;
  Vec2 min = GetNode().AnchorMin();
  Vec2 max = GetNode().AnchorMax();
  if (Has(_edges, ScreenEdgeFlags::Top)) max.y = safe->Max().y;
  if (Has(_edges, ScreenEdgeFlags::Bottom)) min.y = safe->y;
  if (Has(_edges, ScreenEdgeFlags::Left)) min.x = safe->x;
  if (Has(_edges, ScreenEdgeFlags::Right)) max.x = safe->Max().x;
  GetNode().SetAnchors(min, max);
}

// The cast works because corners are sums of edge bits; an undeclared mix such as 3, top and
// bottom, throws.
SafeAreaPosition::SafeAreaPosition(ScreenEdge edge) : _edges(static_cast<ScreenEdgeFlags>(edge)) {
  if (DeclaredEnumName(edge).empty()) throw NotSupportedException("_edge");
}

void SafeAreaPosition::UpdateLayout() {
  Vec2Int pixels{0};
  if (Has(_edges, ScreenEdgeFlags::Top)) pixels.y = -SafeAreaUtilities::TopMargin();
  if (Has(_edges, ScreenEdgeFlags::Bottom)) pixels.y = SafeAreaUtilities::BottomMargin();
  if (Has(_edges, ScreenEdgeFlags::Left)) pixels.x = SafeAreaUtilities::LeftMargin();
  if (Has(_edges, ScreenEdgeFlags::Right)) pixels.x = -SafeAreaUtilities::RightMargin();

  // Only the change is applied, so that others may move the node too.
  const Vec2 shift = Vec2(pixels) / Canvas::ScaleFactor();
  // With a top margin of 90 pixels and a scale of 1.5 the shift is -60; a second run changes
  // nothing, and a margin of 0 later gives the 60 back.
  const Vec2 change = shift - std::exchange(_shift, shift);
  GetNode().SetAnchoredPosition(GetNode().AnchoredPosition() + change);
}

}  // namespace mornetta

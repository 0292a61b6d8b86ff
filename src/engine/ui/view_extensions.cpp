/*
 * Works out a node's corners and rectangles in local, world and screen space, and renders a
 * camera's view into a picture. Each space builds on the one before: local corners are transformed
 * to world corners, two of these span the world rectangle, and the camera projects that to the
 * screen.
 */
#include "engine/ui/view_extensions.hpp"

#include <memory>

#include "engine/core/errors.hpp"
#include "engine/scene/scene.hpp"

namespace mornetta {

std::array<Vec2, 4> RectTransformExtensions::GetLocalCorners(const Node& node) {
  const Vec2 min = node.LocalRect().Min();
  const Vec2 max = node.LocalRect().Max();
  return {min, Vec2(min.x, max.y), max, Vec2(max.x, min.y)};
}

std::array<Vec2, 4> RectTransformExtensions::GetWorldCorners(const Node& node) {
  auto corners = GetLocalCorners(node);
  for (auto& corner : corners) corner = node.LocalToWorld().Apply(corner);
  return corners;
}

Rect RectTransformExtensions::GetWorldRect(const Node& node) {
  const auto corners = GetWorldCorners(node);
  // Taking the minimum and maximum on each axis keeps the size positive when a mirrored node swaps
  // its corners.
  return Rect::FromCorners(glm::min(corners[0], corners[2]), glm::max(corners[0], corners[2]));
}

RectInt RectTransformExtensions::GetScreenRect(const Node& node, const Camera& camera) {
  const Rect world = GetWorldRect(node);
  return RectExtensions::ToRectInt(
      Rect::FromCorners(camera.WorldToScreenPoint(world.Min()), camera.WorldToScreenPoint(world.Max())));
}

Sprite CameraExtensions::TakeSnapshot(const Camera& camera, int width, int height) {
  // Both sizes are checked before anything is drawn.
  if (width <= 0) throw ArgumentOutOfRangeException("width");
  if (height <= 0) throw ArgumentOutOfRangeException("height");
  auto picture = std::make_shared<Picture>();
  picture->pixels = Display().Capture(CurrentScene().Draw(camera, {width, height}));
  picture->size = {width, height};
  return picture;
}

}  // namespace mornetta

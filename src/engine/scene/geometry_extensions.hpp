/*
 * Small conversions and adjustments for rectangles and vectors, grouped in namespaces by the type
 * they work on. They leave their arguments unchanged and return a new value. Rectangle sizes are
 * not clamped, so a caller must be ready for zero or negative ones.
 */
#pragma once

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/vec3.hpp>

#include "engine/core/math.hpp"
#include "engine/scene/camera.hpp"

namespace mornetta {

struct RectInt {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const RectInt&) const = default;
};

namespace RectExtensions {

// Halves go to the even neighbour.
inline RectInt ToRectInt(const Rect& rect) {
  // The four numbers are rounded separately, so the far edge can shift: x 1.4 and width 1.4 end at
  // 2.8, but come out as 1 and 1, which end at 2.
  const auto round = [](float value) { return static_cast<int>(std::lrint(value)); };
  return {round(rect.x), round(rect.y), round(rect.width), round(rect.height)};
}

inline Rect WithX(const Rect& rect, float x) { return {x, rect.y, rect.width, rect.height}; }
inline Rect WithY(const Rect& rect, float y) { return {rect.x, y, rect.width, rect.height}; }
inline Rect WithWidth(const Rect& rect, float width) { return {rect.x, rect.y, width, rect.height}; }
inline Rect WithHeight(const Rect& rect, float height) { return {rect.x, rect.y, rect.width, height}; }

// `top` is the side at the rectangle's own y, as on a page.
inline Rect WithPadding(const Rect& rect, float left, float right, float top, float bottom) {
  // Padding {0, 0, 10, 10} by left 1, right 2, top 3 and bottom 4 gives {1, 3, 7, 3}. Negative
  // padding grows the rectangle, and more padding than fits gives a negative size.
  return {rect.x + left, rect.y + top, rect.width - left - right, rect.height - top - bottom};
}
inline Rect WithPadding(const Rect& rect, float padding) {
  return WithPadding(rect, padding, padding, padding, padding);
}

}  // namespace RectExtensions

namespace RectIntExtensions {

// Rectangles that do not overlap give a width or height of 0 or less.
inline RectInt Intersection(const RectInt& rectA, const RectInt& rectB) {
  const int x = std::max(rectA.x, rectB.x);
  const int y = std::max(rectA.y, rectB.y);
  // With spans of 0 to 4 and 6 to 10, x is 6 and the nearer far edge is 4, so the width is -2.
  // Spans that just touch give 0.
  return {x, y, std::min(rectA.x + rectA.width, rectB.x + rectB.width) - x,
          std::min(rectA.y + rectA.height, rectB.y + rectB.height) - y};
}

}  // namespace RectIntExtensions

namespace Vector2Extensions {

inline Vec2 InvertedX(Vec2 vector) { return {-vector.x, vector.y}; }
inline Vec2 InvertedY(Vec2 vector) { return {vector.x, -vector.y}; }
inline Vec2 Clamped01(Vec2 vector) { return glm::clamp(vector, 0.0F, 1.0F); }

}  // namespace Vector2Extensions

namespace Vector2IntExtensions {

inline Vec2Int Abs(Vec2Int vector) { return glm::abs(vector); }
inline glm::ivec3 ToVector3Int(Vec2Int vector) { return {vector, 0}; }
inline glm::vec3 ToVector3(Vec2Int vector) { return {vector, 0}; }
inline Vec2 ToVector2(Vec2Int vector) { return vector; }

}  // namespace Vector2IntExtensions

namespace Vector3Extensions {

inline Vec2 ToVector2(glm::vec3 vector) { return {vector.x, vector.y}; }
inline glm::vec3 WithZ(glm::vec3 vector, float z) { return {vector.x, vector.y, z}; }
inline glm::vec3 Abs(glm::vec3 vector) { return glm::abs(vector); }
inline Vec2 OnScreen(glm::vec3 point, const Camera& camera) { return camera.WorldToScreenPoint(ToVector2(point)); }
// Floored before the conversion to int, which by itself would cut towards zero: -0.5 gives -1, not
// 0.
inline glm::ivec3 FloorToVector3Int(glm::vec3 vector) { return glm::floor(vector); }

}  // namespace Vector3Extensions

namespace Vector3IntExtensions {

inline Vec2Int ToVector2Int(glm::ivec3 vector) { return {vector.x, vector.y}; }

}  // namespace Vector3IntExtensions

}  // namespace mornetta

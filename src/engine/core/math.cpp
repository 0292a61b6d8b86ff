/*
 * Combines, bounds and inverts 2D transforms and intersects rectangles. The two axes act as a 2x2
 * matrix, while the origin is worked out apart from them.
 */
#include "engine/core/math.hpp"

#include <cmath>

#include <glm/common.hpp>
#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

namespace mornetta {
namespace {

glm::mat2 Linear(const Affine& transform) { return {transform.xAxis, transform.yAxis}; }

}  // namespace

Rect Rect::Intersection(const Rect& other) const {
  // Spans that do not meet give a negative size: 0 to 2 and 5 to 6 leave 5 to 2, a width of -3.
  return FromCorners(glm::max(Min(), other.Min()), glm::min(Max(), other.Max()));
}

Affine Affine::Of(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float cos = std::cos(glm::radians(degrees));
  const float sin = std::sin(glm::radians(degrees));
  return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 center = Apply(rect.Center());
  // A 4 by 2 rectangle turned by 90 degrees: (0, 4) and (2, 0) add up and halve to (1, 2).
  const Vec2 extent = (glm::abs(xAxis * rect.width) + glm::abs(yAxis * rect.height)) / 2.0F;
  return Rect::FromCorners(center - extent, center + extent);
}

bool Affine::IsInvertible() const { return std::abs(glm::determinant(Linear(*this))) > 1e-12F; }

Affine Affine::Inverse() const {
  if (!IsInvertible()) return {{0, 0}, {0, 0}, {0, 0}};
  const glm::mat2 inverse = glm::inverse(Linear(*this));
  // Solving p = L * q + origin for q gives inverse * p - inverse * origin.
  return {inverse[0], inverse[1], -(inverse * origin)};
}

Affine operator*(const Affine& outer, const Affine& inner) {
  const auto turn = [&](Vec2 axis) { return outer.xAxis * axis.x + outer.yAxis * axis.y; };
  return {turn(inner.xAxis), turn(inner.yAxis), outer.Apply(inner.origin)};
}

}  // namespace mornetta

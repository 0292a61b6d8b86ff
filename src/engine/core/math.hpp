#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include <glm/vec2.hpp>

namespace mornetta {

// World, canvas and screen all have y pointing up. World and canvas units are those of the reference frame.
using Vec2 = glm::vec2;
using Vec2Int = glm::ivec2;

inline constexpr Vec2 kReferenceSize{1080, 1920};

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  bool IsEmpty() const { return width <= 0 || height <= 0; }
  // The left and bottom edges are inside, the right and top edges outside.
  bool Contains(Vec2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }
  // Empty when the two do not overlap.
  Rect Intersection(const Rect& other) const;

  bool operator==(const Rect&) const = default;
};

struct Insets {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;

  static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
  bool operator==(const Insets&) const = default;
};

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color Rgb(std::uint32_t rgb, float alpha = 1) {
    const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
  }
  static constexpr Color White() { return {}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, std::clamp(alpha, 0.0F, 1.0F)}; }
  friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
  bool operator==(const Color&) const = default;
};

// A 2D transform: the images of the two axes and of the origin.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{0, 0};

  static Affine Of(Vec2 position, float degrees, Vec2 scale);

  Vec2 Apply(Vec2 point) const { return xAxis * point.x + yAxis * point.y + origin; }
  // The smallest upright rectangle around the transformed one.
  Rect Bounds(const Rect& rect) const;
  bool IsInvertible() const;
  // A transform that flattens the plane has no inverse; everything then maps to the origin.
  Affine Inverse() const;

  friend Affine operator*(const Affine& outer, const Affine& inner);
  bool operator==(const Affine&) const = default;
};

// Not clamped: overshooting eases go past both ends.
inline float Lerp(float from, float to, float t) { return from * (1 - t) + to * t; }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from * (1 - t) + to * t; }
inline Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}
inline float SquaredDistance(Vec2 a, Vec2 b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); }

// For counters that players or servers feed.
constexpr int SaturatingAdd(int a, std::int64_t b) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(a + b, Limits::min(), Limits::max()));
}

}  // namespace mornetta

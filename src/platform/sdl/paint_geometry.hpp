#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <SDL.h>
#include <glm/geometric.hpp>

#include "engine/core/math.hpp"

// Shared by the parts of the renderer, which alone include it: it brings SDL with it.
namespace mornetta::paint {

// Larger rasters are not worth a copy for each tint.
constexpr int kLargestTintedArea = 320 * 320;
constexpr auto kWhite = ~std::uint32_t{0};

inline SDL_Color ToSdl(Color color) {
  const auto byte = [](float part) { return static_cast<Uint8>(std::lround(std::clamp(part, 0.0F, 1.0F) * 255)); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

// The colour of an item that is drawn off the screen unfaded, for a fade of `unfade` to be taken out of it.
inline Color UnfadedColor(Color color, float unfade) {
  return unfade == 1 ? color : color.WithAlpha(std::min(1.0F, color.a / unfade));
}

// The bias keeps what lies just between two pixels from flickering with rounding errors.
inline float Snap(float position) { return std::floor(position + 0.51F); }

inline SDL_Rect SnapEdges(const Rect& rect, float screenHeight) {
  const float left = Snap(rect.x);
  const float top = Snap(screenHeight - rect.Max().y);
  return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(Snap(rect.Max().x) - left),
          static_cast<int>(Snap(screenHeight - rect.y) - top)};
}

inline bool IsUpright(const Affine& transform) {
  constexpr float kSlope = 1e-4F;
  return std::abs(transform.xAxis.y) <= kSlope * std::abs(transform.xAxis.x) &&
         std::abs(transform.yAxis.x) <= kSlope * std::abs(transform.yAxis.y);
}

inline Vec2 ScaleOf(const Affine& transform) { return {glm::length(transform.xAxis), glm::length(transform.yAxis)}; }

}  // namespace mornetta::paint

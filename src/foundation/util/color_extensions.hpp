#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/math.hpp"
#include "foundation/util/value_extensions.hpp"

namespace mornetta {

namespace ColorUtils {
inline constexpr Color TransparentWhite{1, 1, 1, 0};
}

// Verbs change the colour in place; the others return a new one.
namespace ColorExtensions {

inline constexpr float kDefaultFactor = 0.2F;

inline std::string Name(Color color) { return ToHexRGB(color); }
// Six or eight digits, after an optional '#'.
void FromHex(Color& color, std::string_view hexString);

// The value is clamped to 0..1.
Color WithRed(Color color, float value);
Color WithGreen(Color color, float value);
Color WithBlue(Color color, float value);
inline Color WithAlpha(Color color, float value) { return color.WithAlpha(value); }

// Each 0..1.
float Hue(Color color);
float Saturation(Color color);
float Value(Color color);

// Towards opaque white, or opaque black.
Color Lighter(Color color, float factor = kDefaultFactor);
Color Darker(Color color, float factor = kDefaultFactor);
inline void Lighten(Color& color, float factor = kDefaultFactor) { color = Lighter(color, factor); }
inline void Darken(Color& color, float factor = kDefaultFactor) { color = Darker(color, factor); }

// Each chosen channel gets a value other than its own.
Color Randomized(Color color, bool red = true, bool green = true, bool blue = true, bool alpha = false);
inline void Randomize(Color& color, bool red = true, bool green = true, bool blue = true, bool alpha = false) {
  color = Randomized(color, red, green, blue, alpha);
}

inline std::tuple<float, float, float> ToTupleRGB(Color color) { return {color.r, color.g, color.b}; }
inline std::tuple<float, float, float, float> ToTupleRGBA(Color color) { return {color.r, color.g, color.b, color.a}; }

// By the sRGB curve, alpha included.
Color LinearToGamma(Color color);
Color GammaToLinear(Color color);

}  // namespace ColorExtensions

}  // namespace mornetta

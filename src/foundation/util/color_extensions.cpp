/*
 * Parses hexadecimal colours, replaces single channels, and derives hue, saturation, lighter and
 * darker shades, random variants and gamma conversions. Colours are passed by value and returned
 * anew, except in the parser, which writes into its argument. Hue and saturation both build on the
 * largest channel and on its distance to the smallest.
 */
#include "foundation/util/color_extensions.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "engine/core/errors.hpp"
#include "engine/core/random.hpp"

namespace mornetta::ColorExtensions {
namespace {

float Clamp01(float value) { return std::clamp(value, 0.0F, 1.0F); }

float Chroma(Color color) { return Value(color) - std::min({color.r, color.g, color.b}); }

Color EachChannel(Color color, float (*convert)(float)) {
  return {convert(color.r), convert(color.g), convert(color.b), convert(color.a)};
}

float Redrawn(float channel, bool chosen) {
  // Draws again for as long as the result equals the old value. A channel that is not chosen
  // passes through unchanged.
  float value = channel;
  while (chosen && value == channel) value = SharedRandom().Range(0.0F, 1.0F);
  return value;
}

float ParseChannel(std::string_view pair) {
  std::uint8_t value = 0;
  const char* begin = pair.data();
  const char* end = begin + pair.size();
  // Parsing stops at the first character that is not a hexadecimal digit, so "4g" ends early and
  // is rejected. Two digits cannot exceed 255 and fit the byte.
  if (std::from_chars(begin, end, value, 16).ptr != end) {
    throw FormatException(fmt::format("'{}' is not a hexadecimal number.", pair));
  }
  return static_cast<float>(value) / 255;
}

}  // namespace

void FromHex(Color& color, std::string_view hexString) {
  if (hexString.starts_with('#')) hexString.remove_prefix(1);
  if (hexString.size() != 6 && hexString.size() != 8) {
    throw ArgumentException(
        "Invalid hex string format. The string must have 6 or 8 characters, including the '#' symbol.");
  }
  const auto channel = [hexString](std::size_t index) { return ParseChannel(hexString.substr(index * 2, 2)); };
  // Six digits give an opaque colour. The target is assigned after all pairs are parsed, so a bad
  // digit leaves it as it was. "80" becomes 128 / 255, about 0.502.
  color = {channel(0), channel(1), channel(2), hexString.size() == 8 ? channel(3) : 1};
}

Color WithRed(Color color, float value) { return {Clamp01(value), color.g, color.b, color.a}; }
Color WithGreen(Color color, float value) { return {color.r, Clamp01(value), color.b, color.a}; }
Color WithBlue(Color color, float value) { return {color.r, color.g, Clamp01(value), color.a}; }

float Hue(Color color) {
  const float chroma = Chroma(color);
  // Greys have no hue, and their chroma of zero must not reach the divisions below.
  if (chroma == 0) return 0;
  const float value = Value(color);
  // The largest channel picks the section of the colour circle, measured in sixths: red lies
  // around 0, green around 2, blue around 4. Pure blue gives 0 + 4, a hue of 4 / 6.
  const float sixths = value == color.r   ? (color.g - color.b) / chroma
                       : value == color.g ? (color.b - color.r) / chroma + 2
                                          : (color.r - color.g) / chroma + 4;
  // Reds that lean towards blue come out negative and are wrapped: (1, 0, 0.5) gives -0.5, then
  // 5.5, a hue of about 0.917.
  return (sixths < 0 ? sixths + 6 : sixths) / 6;
}

// Black has a value of zero, which must not be divided by.
float Saturation(Color color) { return Value(color) == 0 ? 0 : Chroma(color) / Value(color); }

float Value(Color color) { return std::max({color.r, color.g, color.b}); }

Color Lighter(Color color, float factor) { return Lerp(color, Color::White(), Clamp01(factor)); }

Color Darker(Color color, float factor) { return Lerp(color, Color::Black(), Clamp01(factor)); }

Color Randomized(Color color, bool red, bool green, bool blue, bool alpha) {
  if (!red && !green && !blue && !alpha) throw ArgumentException("At least one color channel must be set to true.");
  return {Redrawn(color.r, red), Redrawn(color.g, green), Redrawn(color.b, blue), Redrawn(color.a, alpha)};
}

// Dark channels follow a straight line and the rest a power curve, so 0.5 becomes about 0.735.
Color LinearToGamma(Color color) {
  return EachChannel(color,
                     [](float c) { return c <= 0.0031308F ? c * 12.92F : 1.055F * std::pow(c, 1 / 2.4F) - 0.055F; });
}

// The inverse, with the threshold on the gamma side: 0.5 becomes about 0.214.
Color GammaToLinear(Color color) {
  return EachChannel(color, [](float c) { return c <= 0.04045F ? c / 12.92F : std::pow((c + 0.055F) / 1.055F, 2.4F); });
}

}  // namespace mornetta::ColorExtensions

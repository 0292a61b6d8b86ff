// Colours as eyes of each kind see them, and the pictures that a window would show, for tests of the game's look.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/errors.hpp"
#include "engine/core/math.hpp"
#include "engine/ports/display.hpp"

namespace mornetta {

using Rgb = std::array<double, 3>;  // 0 to 255

// How a viewer with no cones of one kind sees a colour, as a linear transform of linear RGB at full severity.
using Vision = std::array<Rgb, 3>;
inline constexpr std::array<std::pair<const char*, Vision>, 4> kVisions{{
    {"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia",
     {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
}};

inline double ToLinear(double channel) {
  const double c = channel / 255;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
inline double FromLinear(double c) {
  c = std::clamp(c, 0.0, 1.0);
  return 255 * (c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055);
}

inline Rgb Seen(const Rgb& color, const Vision& vision) {
  const Rgb linear{ToLinear(color[0]), ToLinear(color[1]), ToLinear(color[2])};
  Rgb seen{};
  for (int row = 0; row < 3; ++row) {
    const double sum = vision[row][0] * linear[0] + vision[row][1] * linear[1] + vision[row][2] * linear[2];
    seen[row] = FromLinear(sum);
  }
  return seen;
}

// CIE L*a*b*, D65.
inline Rgb Lab(const Rgb& color) {
  const double r = ToLinear(color[0]), g = ToLinear(color[1]), b = ToLinear(color[2]);
  const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
  const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
  const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
  const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

inline double DeltaE(const Rgb& one, const Rgb& other) {
  const Rgb a = Lab(one), b = Lab(other);
  return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
}

inline double Luminance(const Rgb& color) {
  return 0.2126 * ToLinear(color[0]) + 0.7152 * ToLinear(color[1]) + 0.0722 * ToLinear(color[2]);
}

inline double Contrast(const Rgb& one, const Rgb& other) {
  const auto [dark, light] = std::minmax(Luminance(one), Luminance(other));
  return (light + 0.05) / (dark + 0.05);
}

class ScreenPicture {
 public:
  explicit ScreenPicture(Bitmap bitmap) : _bitmap(std::move(bitmap)) {}

  Rgb At(int x, int y) const {
    const auto* pixel = &_bitmap.rgba.at(4 * (static_cast<std::size_t>(y) * _bitmap.size.x + x));
    return {double(pixel[0]), double(pixel[1]), double(pixel[2])};
  }

  // The ground of a part of the picture: the median of its pixels, less those of dark letters and marks.
  Rgb Ground(const Rect& rect) const {
    std::array<std::vector<double>, 3> channels;
    for (int y = int(rect.y); y < int(rect.Max().y); ++y) {
      for (int x = int(rect.x); x < int(rect.Max().x); ++x) {
        const Rgb pixel = At(x, y);
        if (Luminance(pixel) < 0.1) continue;
        for (int c = 0; c < 3; ++c) channels[c].push_back(pixel[c]);
      }
    }
    Rgb median{};
    for (int c = 0; c < 3; ++c) {
      auto& values = channels[c];
      if (values.empty()) throw Exception("Nothing but ink to measure");
      std::ranges::nth_element(values, values.begin() + values.size() / 2);
      median[c] = values[values.size() / 2];
    }
    return median;
  }

  // The middle colour of the disc that a rectangle frames, ink and all.
  Rgb Disc(const Rect& rect) const {
    std::array<std::vector<double>, 3> channels;
    const Vec2 centre = rect.Center();
    for (int y = int(rect.y); y < int(rect.Max().y); ++y) {
      for (int x = int(rect.x); x < int(rect.Max().x); ++x) {
        if (std::hypot(float(x) + 0.5F - centre.x, float(y) + 0.5F - centre.y) > 0.4F * rect.width) continue;
        const Rgb pixel = At(x, y);
        for (int c = 0; c < 3; ++c) channels[c].push_back(pixel[c]);
      }
    }
    Rgb median{};
    for (int c = 0; c < 3; ++c) {
      auto& values = channels[c];
      std::ranges::nth_element(values, values.begin() + values.size() / 2);
      median[c] = values.at(values.size() / 2);
    }
    return median;
  }

  // The contrast of a text with its ground: the ground is the middle pixel in lightness, the ink the pixel that stands
  // out from it most.
  double TextContrast(const Rect& rect) const {
    std::vector<Rgb> pixels;
    for (int y = int(rect.y); y < int(rect.Max().y); ++y) {
      for (int x = int(rect.x); x < int(rect.Max().x); ++x) pixels.push_back(At(x, y));
    }
    if (pixels.empty()) throw Exception("Nothing to measure");
    std::ranges::sort(pixels, {}, Luminance);
    const Rgb& ground = pixels[pixels.size() / 2];
    return std::max(Contrast(pixels.front(), ground), Contrast(pixels.back(), ground));
  }

  // The share of the pixels of two equal rectangles whose lightness differs by more than a quarter.
  double LightnessDifference(const Rect& one, const Rect& other) const {
    int differing = 0, all = 0;
    for (int y = 0; y < int(one.height); ++y) {
      for (int x = 0; x < int(one.width); ++x, ++all) {
        const double a = Lab(At(int(one.x) + x, int(one.y) + y))[0];
        const double b = Lab(At(int(other.x) + x, int(other.y) + y))[0];
        if (std::abs(a - b) > 25) ++differing;
      }
    }
    return double(differing) / std::max(all, 1);
  }

 private:
  Bitmap _bitmap;
};

}  // namespace mornetta

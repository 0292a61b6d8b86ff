/*
 * Writes fills and tinted copies straight into a surface's memory, row by row on the CPU.
 * BlendFill and the two copies first cut their area to the clip and the target through Within, so
 * their loops index pixels without further bounds checks, and an empty area runs no loop. Both
 * copies hand each pixel to a Tinter; CopyTransformed walks the target and takes its colours from
 * Sample. The drawing functions test no pixel format themselves: CanCopyOnto does that, and for
 * the target alone.
 */
#include "platform/sdl/pixel_copies.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace mornetta {
namespace {

constexpr std::uint32_t kOpaque = 0xFF000000;

// x / 255, rounded, for x up to 255 * 255.
constexpr std::uint32_t Div255(std::uint32_t x) { return (x + 128 + ((x + 128) >> 8)) >> 8; }

// The pitch counts bytes and may exceed the width of the pixels, so the step to a row is made on
// bytes before the cast. `y` must lie within the surface.
std::uint32_t* Row(const SDL_Surface& surface, int y) {
  return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) +
                                          static_cast<std::ptrdiff_t>(y) * surface.pitch);
}

SDL_Rect Within(const SDL_Rect& area, const SDL_Rect& clip, const SDL_Surface& target) {
  const SDL_Rect whole{0, 0, target.w, target.h};
  SDL_Rect visible{};
  SDL_Rect bounded{};
  if (!SDL_IntersectRect(&clip, &whole, &bounded) || !SDL_IntersectRect(&area, &bounded, &visible)) return {};
  return visible;
}

// The source pixel tinted, then laid over the target's.
struct Tinter {
  std::uint32_t r;
  std::uint32_t g;
  std::uint32_t b;
  std::uint32_t a;

  explicit Tinter(SDL_Color tint) : r(tint.r), g(tint.g), b(tint.b), a(tint.a) {}

  std::uint32_t Blend(std::uint32_t source, std::uint32_t target) const {
    // Alpha and `rest` add up to 255, which keeps each sum below within the range of Div255. With
    // alphas of 128 and 128 this gives 64, so a red of 200, untinted, over 100 becomes (200 * 64 +
    // 100 * 191) / 255 = 125.
    const std::uint32_t alpha = Div255((source >> 24) * a);
    const std::uint32_t rest = 255 - alpha;
    const std::uint32_t red = Div255(Div255(((source >> 16) & 255) * r) * alpha + ((target >> 16) & 255) * rest);
    const std::uint32_t green = Div255(Div255(((source >> 8) & 255) * g) * alpha + ((target >> 8) & 255) * rest);
    const std::uint32_t blue = Div255(Div255((source & 255) * b) * alpha + (target & 255) * rest);
    return kOpaque | red << 16 | green << 8 | blue;
  }

  // Neither the source's alpha nor the tint's counts here: a transparent source pixel still writes
  // its colour in full.
  std::uint32_t Replace(std::uint32_t source) const {
    return kOpaque | Div255(((source >> 16) & 255) * r) << 16 | Div255(((source >> 8) & 255) * g) << 8 |
           Div255((source & 255) * b);
  }
};

// The source's colour at a point, in its pixels, interpolated between the four nearest; the edges repeat.
std::uint32_t Sample(const SDL_Surface& source, float x, float y) {
  // A pixel's middle lies at a half, so after this shift whole numbers fall on middles: 2.75
  // becomes 2.25, three quarters of pixel 2 and one of pixel 3.
  x -= 0.5F;
  y -= 0.5F;
  const float left = std::floor(x);
  const float top = std::floor(y);
  const auto across = static_cast<std::uint32_t>((x - left) * 256);
  const auto down = static_cast<std::uint32_t>((y - top) * 256);
  // Near an edge both neighbours clamp to the same pixel: an `x` of 0.2 gives a `left` of -1, and
  // columns 0 and 0.
  const int x0 = std::clamp(static_cast<int>(left), 0, source.w - 1);
  const int x1 = std::clamp(static_cast<int>(left) + 1, 0, source.w - 1);
  const std::uint32_t* const upper = Row(source, std::clamp(static_cast<int>(top), 0, source.h - 1));
  const std::uint32_t* const lower = Row(source, std::clamp(static_cast<int>(top) + 1, 0, source.h - 1));
  // The four weights add up to 65536, so a channel's sum fits in 32 bits and a shift by 16 divides
  // it.
  const std::uint32_t weights[4] = {(256 - across) * (256 - down), across * (256 - down), (256 - across) * down,
                                    across * down};
  const std::uint32_t pixels[4] = {upper[x0], upper[x1], lower[x0], lower[x1]};
  std::uint32_t mixed = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    std::uint32_t sum = 0;
    for (int i = 0; i < 4; ++i) sum += ((pixels[i] >> shift) & 255) * weights[i];
    mixed |= ((sum + (1 << 15)) >> 16) << shift;
  }
  return mixed;
}

}  // namespace

// The two formats hold their colours at the same bits and differ only in the top byte.
bool CanCopyOnto(const SDL_Surface& target) {
  return target.format->format == SDL_PIXELFORMAT_XRGB8888 || target.format->format == SDL_PIXELFORMAT_ARGB8888;
}

void BlendFill(SDL_Surface& target, SDL_Rect area, const SDL_Rect& clip, SDL_Color color) {
  area = Within(area, clip, target);
  const std::uint32_t alpha = color.a;
  const std::uint32_t rest = 255 - alpha;
  const std::uint32_t red = color.r * alpha;
  const std::uint32_t green = color.g * alpha;
  const std::uint32_t blue = color.b * alpha;
  for (int y = area.y; y < area.y + area.h; ++y) {
    std::uint32_t* const row = Row(target, y) + area.x;
    for (int x = 0; x < area.w; ++x) {
      const std::uint32_t pixel = row[x];
      row[x] = kOpaque | Div255(red + ((pixel >> 16) & 255) * rest) << 16 |
               Div255(green + ((pixel >> 8) & 255) * rest) << 8 | Div255(blue + (pixel & 255) * rest);
    }
  }
}

void CopyTinted(const SDL_Surface& source, SDL_Surface& target, Vec2Int at, const SDL_Rect& clip, SDL_Color tint,
                bool blend) {
  const SDL_Rect area = Within({at.x, at.y, source.w, source.h}, clip, target);
  const Tinter tinter(tint);
  for (int y = area.y; y < area.y + area.h; ++y) {
    // The area is in the target's pixels; taking `at` off gives the source's. With `at.x` at -3
    // and the area starting at 0, reading starts at column 3.
    const std::uint32_t* const from = Row(source, y - at.y) + (area.x - at.x);
    std::uint32_t* const to = Row(target, y) + area.x;
    if (blend) {
      for (int x = 0; x < area.w; ++x) to[x] = tinter.Blend(from[x], to[x]);
    } else {
      for (int x = 0; x < area.w; ++x) to[x] = tinter.Replace(from[x]);
    }
  }
}

void CopyTransformed(const SDL_Surface& source, SDL_Surface& target, Vec2 center, Vec2 size, double clockwise, int flip,
                     const SDL_Rect& clip, SDL_Color tint, bool blend) {
  // The scale divides by the size, and Sample clamps to the last pixel, so both need to be above
  // zero.
  if (size.x <= 0 || size.y <= 0 || source.w <= 0 || source.h <= 0) return;
  const double turn = clockwise * std::numbers::pi / 180;
  const auto cosine = static_cast<float>(std::cos(turn));
  const auto sine = static_cast<float>(std::sin(turn));
  // The rectangle's corners bound what it covers.
  const Vec2 half = size / 2.0F;
  // A rectangle of 40 by 20 turned by 90 degrees reaches 10 across and 20 down from its centre.
  const Vec2 reach{std::abs(cosine) * half.x + std::abs(sine) * half.y,
                   std::abs(sine) * half.x + std::abs(cosine) * half.y};
  const auto left = static_cast<int>(std::floor(center.x - reach.x));
  const auto top = static_cast<int>(std::floor(center.y - reach.y));
  const SDL_Rect bounds{left, top, static_cast<int>(std::ceil(center.x + reach.x)) - left,
                        static_cast<int>(std::ceil(center.y + reach.y)) - top};
  const SDL_Rect area = Within(bounds, clip, target);

  // From the target's pixels to the source's: turned back, scaled, and mirrored.
  Vec2 perX{cosine, -sine};
  Vec2 perY{sine, cosine};
  const Vec2 scale = Vec2(source.w, source.h) / size;
  // The x parts of both steps run along the source's width and the y parts along its height,
  // whatever the turn, so scaling and mirroring act on each part alone.
  perX *= scale;
  perY *= scale;
  if (flip & SDL_FLIP_HORIZONTAL) perX.x = -perX.x, perY.x = -perY.x;
  if (flip & SDL_FLIP_VERTICAL) perX.y = -perX.y, perY.y = -perY.y;
  const Vec2 middle(static_cast<float>(source.w) / 2, static_cast<float>(source.h) / 2);
  const auto width = static_cast<float>(source.w);
  const auto height = static_cast<float>(source.h);
  const Tinter tinter(tint);

  for (int y = area.y; y < area.y + area.h; ++y) {
    const Vec2 offset = Vec2(static_cast<float>(area.x) + 0.5F, static_cast<float>(y) + 0.5F) - center;
    const Vec2 start = middle + perX * offset.x + perY * offset.y;
    std::uint32_t* const row = Row(target, y);
    for (int x = 0; x < area.w; ++x) {
      // Worked out from the row's start each time, so that rounding errors do not add up along the
      // row.
      const Vec2 at = start + perX * static_cast<float>(x);
      // Turned, the rectangle leaves corners of its bounds uncovered; their pixels map outside the
      // source and stay as they are.
      if (at.x < 0 || at.y < 0 || at.x >= width || at.y >= height) continue;
      const std::uint32_t pixel = Sample(source, at.x, at.y);
      std::uint32_t& into = row[area.x + x];
      into = blend ? tinter.Blend(pixel, into) : tinter.Replace(pixel);
    }
  }
}

}  // namespace mornetta

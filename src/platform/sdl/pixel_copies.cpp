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

constexpr std::uint32_t kEven = 0x00FF00FF;  // red and blue, or alpha and green

// Each of two channels, at bits 0 and 16, divided by 255.
constexpr std::uint32_t Div255Pair(std::uint32_t pair) {
  pair += 0x00800080;
  return (pair + (pair >> 8 & kEven)) >> 8 & kEven;
}

// `pixel` laid over `under`, which is opaque.
std::uint32_t Over(std::uint32_t pixel, std::uint32_t under) {
  const std::uint32_t alpha = pixel >> 24;
  const std::uint32_t rest = 255 - alpha;
  const std::uint32_t redBlue = Div255Pair((pixel & kEven) * alpha + (under & kEven) * rest);
  const std::uint32_t green = Div255Pair((pixel >> 8 & 255) * alpha + (under >> 8 & 255) * rest);
  return kOpaque | redBlue | green << 8;
}

// Multiplies pixels by a colour; `kColoured` is false when only the alpha changes.
template <bool kColoured>
struct Tinter {
  std::uint32_t r;
  std::uint32_t g;
  std::uint32_t b;
  std::uint32_t a;

  explicit Tinter(SDL_Color tint) : r(tint.r), g(tint.g), b(tint.b), a(tint.a) {}

  std::uint32_t operator()(std::uint32_t pixel) const {
    const std::uint32_t alpha = Div255((pixel >> 24) * a) << 24;
    if (!kColoured) return alpha | (pixel & 0xFFFFFF);
    const std::uint32_t redBlue = Div255Pair((pixel >> 16 & 255) * r << 16 | (pixel & 255) * b);
    return alpha | redBlue | Div255((pixel >> 8 & 255) * g) << 8;
  }
};

bool IsColoured(SDL_Color tint) { return (tint.r & tint.g & tint.b) != 255; }

// Two pixels mixed, `weight` of 256 going to the second, channel by channel: red and blue, then alpha and green.
std::uint32_t Mix(std::uint32_t first, std::uint32_t second, std::uint32_t weight) {
  const std::uint32_t rest = 256 - weight;
  const std::uint32_t even = ((first & kEven) * rest + (second & kEven) * weight) >> 8 & kEven;
  const std::uint32_t odd = ((first >> 8 & kEven) * rest + (second >> 8 & kEven) * weight) & ~kEven;
  return even | odd;
}

// A source's pixels, copied out of its surface, which the target's stores might otherwise change.
struct Texels {
  explicit Texels(const SDL_Surface& source)
      : pixels(static_cast<const std::uint32_t*>(source.pixels)),
        stride(source.pitch / 4),
        lastX(source.w - 1),
        lastY(source.h - 1) {}

  // The colour at a point given in 1/65536 of a pixel, interpolated between the four nearest pixels; the edges repeat.
  // Inlined, as a call for each pixel would cost a third of the copy.
  [[gnu::always_inline]] std::uint32_t Sample(std::int32_t x, std::int32_t y) const {
    x -= 1 << 15;
    y -= 1 << 15;
    const int left = x >> 16;
    const int top = y >> 16;
    const int x0 = std::clamp(left, 0, lastX);
    const int x1 = std::clamp(left + 1, 0, lastX);
    const std::uint32_t* const upper = pixels + std::ptrdiff_t{std::clamp(top, 0, lastY)} * stride;
    const std::uint32_t* const lower = pixels + std::ptrdiff_t{std::clamp(top + 1, 0, lastY)} * stride;
    const auto across = static_cast<std::uint32_t>(x >> 8 & 255);
    const auto down = static_cast<std::uint32_t>(y >> 8 & 255);
    return Mix(Mix(upper[x0], upper[x1], across), Mix(lower[x0], lower[x1], across), down);
  }

  const std::uint32_t* pixels;
  std::ptrdiff_t stride;
  int lastX;
  int lastY;
};

}  // namespace

bool CanCopyOnto(const SDL_Surface& target) {
  return target.format->format == SDL_PIXELFORMAT_XRGB8888 || target.format->format == SDL_PIXELFORMAT_ARGB8888;
}

void BlendFill(SDL_Surface& target, SDL_Rect area, const SDL_Rect& clip, SDL_Color color) {
  area = Within(area, clip, target);
  const std::uint32_t alpha = color.a;
  const std::uint32_t rest = 255 - alpha;
  const std::uint32_t redBlue = (std::uint32_t{color.r} << 16 | color.b) * alpha;
  const std::uint32_t green = std::uint32_t{color.g} * alpha;
  const int width = area.w;
  for (int y = area.y; y < area.y + area.h; ++y) {
    std::uint32_t* const row = Row(target, y) + area.x;
    for (int x = 0; x < width; ++x) {
      const std::uint32_t pixel = row[x];
      row[x] =
          kOpaque | Div255Pair(redBlue + (pixel & kEven) * rest) | Div255Pair(green + (pixel >> 8 & 255) * rest) << 8;
    }
  }
}

namespace {

template <bool kColoured>
void CopyTintedRows(const SDL_Surface& source, SDL_Surface& target, Vec2Int at, const SDL_Rect& area, SDL_Color tint,
                    bool blend) {
  const Tinter<kColoured> tinted(tint);
  // Copied out, as the pixels' stores might otherwise change them.
  const int width = area.w;
  for (int y = area.y; y < area.y + area.h; ++y) {
    const std::uint32_t* const from = Row(source, y - at.y) + (area.x - at.x);
    std::uint32_t* const to = Row(target, y) + area.x;
    if (blend) {
      for (int x = 0; x < width; ++x) to[x] = Over(tinted(from[x]), to[x]);
    } else {
      for (int x = 0; x < width; ++x) to[x] = kOpaque | tinted(from[x]);
    }
  }
}

// The steps `i` for which 0 <= start + i * step < limit.
std::pair<std::int64_t, std::int64_t> Span(std::int64_t start, std::int64_t step, std::int64_t limit) {
  constexpr std::int64_t kAll = std::int64_t{1} << 40;
  const auto floorDiv = [](std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); };
  if (step == 0) return start >= 0 && start < limit ? std::pair(-kAll, kAll) : std::pair(kAll, kAll);
  if (step > 0) return {-floorDiv(start, step), -floorDiv(start - limit, step)};
  return {floorDiv(start - limit, -step) + 1, floorDiv(start, -step) + 1};
}

template <bool kColoured>
void CopyTransformedRows(const SDL_Surface& source, SDL_Surface& target, const SDL_Rect& area, Vec2 center, Vec2 perX,
                         Vec2 perY, SDL_Color tint, bool blend) {
  const Tinter<kColoured> tinted(tint);
  const Texels texels(source);
  const Vec2 middle(static_cast<float>(source.w) / 2, static_cast<float>(source.h) / 2);
  constexpr double kOne = 1 << 16;
  const auto fixed = [&](float value) { return static_cast<std::int32_t>(std::lround(value * kOne)); };
  const std::int32_t stepX = fixed(perX.x);
  const std::int32_t stepY = fixed(perX.y);
  const std::int64_t width = std::int64_t{source.w} << 16;
  const std::int64_t height = std::int64_t{source.h} << 16;
  for (int y = area.y; y < area.y + area.h; ++y) {
    const Vec2 offset = Vec2(static_cast<float>(area.x) + 0.5F, static_cast<float>(y) + 0.5F) - center;
    const Vec2 start = middle + perX * offset.x + perY * offset.y;
    const std::int32_t startX = fixed(start.x);
    const std::int32_t startY = fixed(start.y);
    // Only the pixels whose middles lie within the source.
    const auto [firstX, endX] = Span(startX, stepX, width);
    const auto [firstY, endY] = Span(startY, stepY, height);
    const auto first = static_cast<int>(std::max<std::int64_t>({0, firstX, firstY}));
    const auto end = static_cast<int>(std::min<std::int64_t>({area.w, endX, endY}));
    std::uint32_t* const row = Row(target, y) + area.x;
    std::int32_t atX = startX + first * stepX;
    std::int32_t atY = startY + first * stepY;
    if (blend) {
      for (int x = first; x < end; ++x, atX += stepX, atY += stepY)
        row[x] = Over(tinted(texels.Sample(atX, atY)), row[x]);
    } else {
      for (int x = first; x < end; ++x, atX += stepX, atY += stepY) row[x] = kOpaque | tinted(texels.Sample(atX, atY));
    }
  }
}

}  // namespace

void CopyTinted(const SDL_Surface& source, SDL_Surface& target, Vec2Int at, const SDL_Rect& clip, SDL_Color tint,
                bool blend) {
  const SDL_Rect area = Within({at.x, at.y, source.w, source.h}, clip, target);
  (IsColoured(tint) ? CopyTintedRows<true> : CopyTintedRows<false>)(source, target, at, area, tint, blend);
}

void CopyTransformed(const SDL_Surface& source, SDL_Surface& target, Vec2 center, Vec2 size, double clockwise, int flip,
                     const SDL_Rect& clip, SDL_Color tint, bool blend) {
  if (size.x <= 0 || size.y <= 0 || source.w <= 0 || source.h <= 0) return;
  const double turn = clockwise * std::numbers::pi / 180;
  const auto cosine = static_cast<float>(std::cos(turn));
  const auto sine = static_cast<float>(std::sin(turn));
  // The rectangle's corners bound what it covers.
  const Vec2 half = size / 2.0F;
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
  perX *= scale;
  perY *= scale;
  if (flip & SDL_FLIP_HORIZONTAL) perX.x = -perX.x, perY.x = -perY.x;
  if (flip & SDL_FLIP_VERTICAL) perX.y = -perX.y, perY.y = -perY.y;
  (IsColoured(tint) ? CopyTransformedRows<true> : CopyTransformedRows<false>)(source, target, area, center, perX, perY,
                                                                              tint, blend);
}

}  // namespace mornetta

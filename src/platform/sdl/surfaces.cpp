/*
 * Turns pictures, whether SVG files or bitmaps, into 32-bit ARGB surfaces of an exact size, and
 * surfaces back into bitmaps and PNG files. SVG text comes from a cache and is edited in a copy,
 * so that SDL rasterises it at the wanted size, or only some of its rows; a bitmap is converted at
 * its own size and then stretched. Stretching goes through the nine-slice cuts, with an empty
 * border for a plain resize.
 */
#include "platform/sdl/surfaces.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/core/errors.hpp"

namespace mornetta {
namespace {

// Alpha is the top byte, so compared as numbers an opaque pixel is never below this, and a visible
// pixel outranks every clear one.
constexpr Uint32 kAlpha = 0xFF000000;

// The pitch is in bytes and may include padding, hence the division by 4 and a span of only `w`
// pixels. The surface must have 32-bit pixels.
std::span<Uint32> Row(const SDL_Surface& surface, int y) {
  return {static_cast<Uint32*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch / 4, static_cast<size_t>(surface.w)};
}

Surface ToArgb(SDL_Surface& surface) {
  return Take(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ARGB8888, 0), "convert a picture");
}

// Shares the bitmap's memory.
Surface ViewOf(const Bitmap& bitmap) {
  // Counted in 64 bits, so that a large size does not overflow `int`. A bitmap of 2 by 3 needs 24
  // bytes.
  if (std::ssize(bitmap.rgba) != std::int64_t{4} * bitmap.size.x * bitmap.size.y) {
    throw ArgumentException("A bitmap's pixels do not match its size.");
  }
  // SDL neither copies nor frees this memory, so the bitmap must outlive the surface. The cast is
  // only for SDL's signature: the view is for reading.
  return Take(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Uint8*>(bitmap.rgba.data()), bitmap.size.x, bitmap.size.y,
                                                 32, bitmap.size.x * 4, SDL_PIXELFORMAT_RGBA32),
              "read a bitmap");
}

// A picture is rasterised at several sizes, so its text is read once, and again only when the file changes.
const std::string& SvgText(const std::filesystem::path& path) {
  struct Read {
    std::filesystem::file_time_type written;
    std::uintmax_t size = 0;
    std::string text;
  };
  static std::unordered_map<std::string, Read> texts;
  std::error_code error;
  const auto written = std::filesystem::last_write_time(path, error);
  const auto size = error ? 0 : std::filesystem::file_size(path, error);
  // The reference returned points into this entry, and a later call that finds the file changed
  // replaces its text.
  auto& read = texts[path.string()];
  if (!error && read.written == written && read.size == size && !read.text.empty()) return read.text;

  std::ifstream file(path, std::ios::binary);
  if (!file) throw IoException(fmt::format("Cannot open the picture '{}'.", path.string()));
  read = {written, size, (std::ostringstream() << file.rdbuf()).str()};
  return read.text;
}

// The rows from `top` on of the picture stretched over `size`.
Surface RasteriseSvg(const Picture& picture, Vec2Int size, int top, int rows) {
  // A copy, as the edits below must not reach the cached text.
  std::string svg = SvgText(picture.file);

  // SDL scales both axes alike, so the root element is given the size instead. Of two equal attributes the later holds.
  // The view is narrowed to the rows, so the file's own is taken out.
  const auto root = svg.find("<svg");
  auto rootEnd = svg.find('>', root);
  if (rootEnd == std::string::npos) throw FormatException(fmt::format("'{}' is not SVG.", picture.file.string()));
  std::array<float, 4> view{0, 0, picture.size.x, picture.size.y};
  constexpr std::string_view kView = "viewBox=\"";
  // When there is no viewBox, `at` is `npos`, which is not below `rootEnd`, and the view stays the
  // picture's own size.
  if (const auto at = svg.find(kView, root); at < rootEnd) {
    const auto end = svg.find('"', at + kView.size());
    if (end >= rootEnd) throw FormatException(fmt::format("'{}' has a bad viewBox.", picture.file.string()));
    std::string text = svg.substr(at + kView.size(), end - at - kView.size());
    std::ranges::replace(text, ',', ' ');
    std::istringstream numbers(text);
    for (float& number : view) numbers >> number;
    if (numbers.fail()) throw FormatException(fmt::format("'{}' has a bad viewBox.", picture.file.string()));
    svg.erase(at, end + 1 - at);
    // The erasure moved the end of the tag, and the new attributes go in just before it.
    rootEnd = svg.find('>', root);
  }
  // For a view of 0 0 100 100 over 200 by 200 pixels, a row is 0.5 units: 50 rows from row 50 on
  // get the view 0 25 100 25, at 200 by 50 pixels.
  const float unitsPerRow = view[3] / static_cast<float>(size.y);
  svg.insert(rootEnd, fmt::format(R"( viewBox="{} {} {} {}" width="{}" height="{}" preserveAspectRatio="none")",
                                  view[0], view[1] + static_cast<float>(top) * unitsPerRow, view[2],
                                  static_cast<float>(rows) * unitsPerRow, size.x, rows));

  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
      SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), SDL_RWclose);
  return ToArgb(*Take(IMG_LoadSVG_RW(stream.get()), "draw the picture", picture.file));
}

void Stretch(SDL_Surface& source, const SDL_Rect& from, SDL_Surface& target, const SDL_Rect& to) {
  if (SDL_RectEmpty(&from) || SDL_RectEmpty(&to)) return;
  // A source one pixel wide or high is copied unfiltered, as is one that keeps its size, so that
  // borders stay exact.
  const bool filters = from.w > 1 && from.h > 1 && (from.w != to.w || from.h != to.h);
  (filters ? SDL_SoftStretchLinear : SDL_SoftStretch)(&source, &from, &target, &to);
}

// Where the three slices of one axis begin and end. Borders that would take more than `room` share it.
std::array<int, 4> Cuts(float first, float last, int length, int room) {
  // Borders of 20 and 20 on 31 pixels, with room for 30, shrink by 0.75 to 15 each, giving 0, 15,
  // 16, 31. The `max` avoids dividing by zero when there is no border, and the tail is capped to
  // what the head leaves, as rounding could push both past the room.
  const float fit = std::min(1.0F, static_cast<float>(room) / std::max(first + last, 1.0F));
  const int head = std::min(static_cast<int>(std::lround(first * fit)), room);
  const int tail = std::min(static_cast<int>(std::lround(last * fit)), room - head);
  return {0, head, length - tail, length};
}

// Here the borders may take the whole length: 15 and 15 over 20 pixels become 10 and 10, with an
// empty middle.
std::array<int, 4> StretchedCuts(const std::array<int, 4>& cuts, int length) {
  return Cuts(static_cast<float>(cuts[1]), static_cast<float>(cuts[3] - cuts[2]), length, length);
}

}  // namespace

void BleedEdges(const SDL_Surface& surface) {
  for (int y = 0; y < surface.h; ++y) {
    Uint32* const row = Row(surface, y).data();
    const Uint32* const above = Row(surface, std::max(y - 1, 0)).data();
    const Uint32* const below = Row(surface, std::min(y + 1, surface.h - 1)).data();
    for (int x = 0; x < surface.w; ++x) {
      // Only clear pixels change, and they stay clear, so working in place is sound: a pixel
      // filled earlier in the pass has no alpha and cannot pass its colour on.
      if (row[x] & kAlpha) continue;
      Uint32 strongest = 0;
      for (int near = x > 0 ? x - 1 : 0; near <= x + 1 && near < surface.w; ++near) {
        if (above[near] > strongest) strongest = above[near];
        if (row[near] > strongest) strongest = row[near];
        if (below[near] > strongest) strongest = below[near];
      }
      if (strongest & kAlpha) row[x] = strongest & ~kAlpha;
    }
  }
}

Surface NewSurface(Vec2Int size) {
  return Take(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888), "make a picture");
}

// `use` gets a view of the locked memory, not a copy, so it must not keep the surface after it
// returns.
bool ReadTexture(SDL_Texture& texture, const SDL_Rect* rect, const std::function<void(SDL_Surface&)>& use) {
  Uint32 format = 0;
  SDL_Rect whole{0, 0, 0, 0};
  SDL_QueryTexture(&texture, &format, nullptr, &whole.w, &whole.h);
  if (!rect) rect = &whole;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(&texture, rect, &pixels, &pitch) != 0) return false;
  // Unlocks on every way out, even when `use` throws. The view is declared after it, and so is
  // gone before the memory is unlocked.
  const std::unique_ptr<SDL_Texture, decltype(&SDL_UnlockTexture)> locked(&texture, SDL_UnlockTexture);
  const Surface view(SDL_CreateRGBSurfaceWithFormatFrom(pixels, rect->w, rect->h, 32, pitch, format));
  if (!view) return false;
  use(*view);
  return true;
}

// SDL locks only streaming textures.
bool CanRead(SDL_Texture& texture) {
  int access = 0;
  return SDL_QueryTexture(&texture, nullptr, &access, nullptr, nullptr) == 0 && access == SDL_TEXTUREACCESS_STREAMING;
}

Vec2Int SizeOf(const SDL_Surface& surface) { return {surface.w, surface.h}; }

bool IsOpaque(const SDL_Surface& surface) {
  for (int y = 0; y < surface.h; ++y) {
    if (std::ranges::any_of(Row(surface, y), [](Uint32 pixel) { return pixel < kAlpha; })) return false;
  }
  return true;
}

Surface Rasterise(const Picture& picture, Vec2Int size) {
  // An SVG comes out at the wanted size at once; a bitmap keeps its own until the stretch below.
  // Edges are bled before that, as the stretch filters too.
  auto surface = picture.file.empty() ? ToArgb(*ViewOf(picture.pixels)) : RasteriseSvg(picture, size, 0, size.y);
  BleedEdges(*surface);
  return SizeOf(*surface) == size ? std::move(surface) : StretchSliced(*surface, {}, size);
}

std::optional<int> SoftLimit(const Picture& picture) {
  if (picture.file.empty()) return std::nullopt;
  const std::string& svg = SvgText(picture.file);
  const auto root = svg.find("<svg");
  const auto rootEnd = svg.find('>', root);
  constexpr std::string_view kSoft = "data-soft=\"";
  const auto at = svg.find(kSoft, root);
  // This also covers a missing attribute, whose `npos` lies beyond any `rootEnd`, and one that
  // belongs to a later element.
  if (rootEnd == std::string::npos || at > rootEnd) return std::nullopt;
  int pixels = 0;
  const auto* const begin = svg.data() + at + kSoft.size();
  const auto [end, error] = std::from_chars(begin, svg.data() + rootEnd, pixels);
  // Parsing stops at the first character that is not a digit, which must be the closing quote:
  // "64" gives 64, while "64px" and "0" throw.
  if (error != std::errc() || *end != '"' || pixels < 1) {
    throw FormatException(fmt::format("'{}' has a bad data-soft.", picture.file.string()));
  }
  return pixels;
}

// The scale comes from the full size of `into`, so bands drawn in separate calls line up.
void RasteriseRows(const Picture& picture, SDL_Surface& into, int top, int rows) {
  const auto band = RasteriseSvg(picture, SizeOf(into), top, rows);
  SDL_Rect place{0, top, band->w, band->h};
  // Copies alpha as it is; blending would mix the band with what the surface already holds.
  SDL_SetSurfaceBlendMode(band.get(), SDL_BLENDMODE_NONE);
  SDL_BlitSurface(band.get(), nullptr, &into, &place);
}

SliceCuts CutSlices(Vec2Int source, Insets border, Vec2Int size) {
  // At least one pixel of the source is left for the middle.
  SliceCuts cuts{.fromX = Cuts(border.left, border.right, source.x, source.x - 1),
                 .fromY = Cuts(border.top, border.bottom, source.y, source.y - 1)};
  cuts.toX = StretchedCuts(cuts.fromX, size.x);
  cuts.toY = StretchedCuts(cuts.fromY, size.y);
  return cuts;
}

// With a border of 8, going from 32 to 100 pixels cuts the source at 0, 8, 24, 32 and the target
// at 0, 8, 92, 100: corners are copied, and the rest stretches. The source must be ARGB like the
// target, since SDL's stretching does not convert formats.
Surface StretchSliced(SDL_Surface& source, Insets border, Vec2Int size) {
  const auto [fromX, fromY, toX, toY] = CutSlices(SizeOf(source), border, size);
  auto target = NewSurface(size);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      Stretch(source, {fromX[x], fromY[y], fromX[x + 1] - fromX[x], fromY[y + 1] - fromY[y]},  //
              *target, {toX[x], toY[y], toX[x + 1] - toX[x], toY[y + 1] - toY[y]});
    }
  }
  return target;
}

Bitmap ToBitmap(const SDL_Surface& surface) {
  // Rows are packed with no padding, in the byte order red, green, blue, alpha, which is the
  // layout that `ViewOf` expects.
  Bitmap bitmap{SizeOf(surface), std::vector<Uint8>(size_t{4} * surface.w * surface.h)};
  SDL_ConvertPixels(surface.w, surface.h, surface.format->format, surface.pixels, surface.pitch, SDL_PIXELFORMAT_RGBA32,
                    bitmap.rgba.data(), surface.w * 4);
  return bitmap;
}

void SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
  if (IMG_SavePNG(ViewOf(bitmap).get(), file.c_str()) != 0) ThrowSdlError("write", file);
}

}  // namespace mornetta

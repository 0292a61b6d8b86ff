#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <optional>

#include "engine/ports/display.hpp"
#include "platform/sdl/handles.hpp"

struct SDL_Rect;

namespace mornetta {

// Pixels in memory: 32-bit ARGB, alpha not premultiplied.
using Surface = SdlPtr<SDL_Surface>;

Surface NewSurface(Vec2Int size);
// Lends the pixels of a streaming texture (of `rect`, or all of it) to `use` while it is locked; false when they cannot
// be read. In software a texture is a surface in memory, so a raster need not keep its own pixels beside its texture's.
bool ReadTexture(SDL_Texture& texture, const SDL_Rect* rect, const std::function<void(SDL_Surface&)>& use);
// Whether `ReadTexture` can read it.
bool CanRead(SDL_Texture& texture);
Vec2Int SizeOf(const SDL_Surface& surface);
bool IsOpaque(const SDL_Surface& surface);

// The picture stretched over exactly `size` pixels.
Surface Rasterise(const Picture& picture, Vec2Int size);
// For an SVG picture with nothing sharp in it, as a soft glow, the most pixels along each side that its look needs: its
// root's `data-soft`. A larger one is stretched smoothly from a raster of that size, and looks the same.
std::optional<int> SoftLimit(const Picture& picture);
// Of an SVG picture stretched over the surface, only the rows from `top` on, so that a large one can be rasterised a
// part at a time. `BleedEdges` is left to the caller, once all rows are in.
void RasteriseRows(const Picture& picture, SDL_Surface& into, int top, int rows);
// Gives clear pixels the colour of a visible neighbour, or filtering would mix their black into the edge.
void BleedEdges(const SDL_Surface& surface);
// Where the three slices of each axis of a picture of `source` pixels begin and end, in it and stretched over `size`:
// its border (in pixels) is kept as it is as far as there is room.
struct SliceCuts {
  std::array<int, 4> fromX, fromY, toX, toY;
};
SliceCuts CutSlices(Vec2Int source, Insets border, Vec2Int size);
// `source` at another size, cut as `CutSlices` cuts it.
Surface StretchSliced(SDL_Surface& source, Insets border, Vec2Int size);

Bitmap ToBitmap(const SDL_Surface& surface);
void SavePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace mornetta

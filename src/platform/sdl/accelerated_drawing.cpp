#include "platform/sdl/accelerated_drawing.hpp"

#include "platform/sdl/paint_geometry.hpp"

namespace mornetta {

// An upright raster at its own size lands on whole pixels, so that at rest it is sharp; anything else may fall between.
SDL_FRect AcceleratedDrawing::Target(Vec2 center, Vec2 size, float screenHeight, bool fits, bool turned) const {
  const SDL_FRect target{center.x - size.x / 2, screenHeight - center.y - size.y / 2, size.x, size.y};
  if (!fits || turned) return target;
  return {paint::Snap(target.x), paint::Snap(target.y), size.x, size.y};
}

// A streaming texture would keep a copy of its pixels in memory of its own.
DrawingBackend::TextureKind AcceleratedDrawing::KindOf(bool /*opaque*/) const {
  return {SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC};
}

}  // namespace mornetta

#include "platform/sdl/software_drawing.hpp"

#include "platform/sdl/paint_geometry.hpp"

namespace mornetta {

// A faded copy costs several plain ones, and each item beneath a flight a blit of its own (see `FadeLayers`,
// `FlightUnderlay`).
bool SoftwareDrawing::DrawsLayers() const { return true; }

// The target is the window's own pixels, which stay as they were drawn.
bool SoftwareDrawing::KeepsTarget() const { return true; }

// Copying a texture in the colour that it holds is quickest (see `TintedTextures::Bake`).
bool SoftwareDrawing::BakesColour() const { return true; }

// Tinting while copying is several times slower than copying.
bool SoftwareDrawing::KeepsTints() const { return true; }

// SDL stretches smoothly into a copy of the target's size first, and blends that, which costs twice a plain copy; a
// soft raster's steps are faint enough unsmoothed.
bool SoftwareDrawing::CopiesInBlocks() const { return true; }

// A shared page saves nothing, as each copy is a blit of its own, and it holds the room of what has gone: at the game's
// peak three pages of a megabyte held a megabyte of rasters.
AtlasSlot SoftwareDrawing::Share(TextureAtlas& /*atlas*/, const SDL_Surface& /*pixels*/) const { return {}; }

// A large sliced picture, as a tray or a card, is drawn in its nine parts from a raster at the scale of its border:
// joined into one of its own size, it held a board's tray whole. An even border and middle, stretched, look as they do
// joined.
bool SoftwareDrawing::DrawsInParts(Vec2 size, bool upright) const {
  constexpr float kLeastArea = 128 * 128;
  return upright && size.x * size.y > kLeastArea;
}

// SDL blends a picture with no alpha of its own by one alpha in a fraction of the time of a translucent fill, and
// nearer the exact mix, as the fill rounds down twice; a smaller fill is not worth a copy.
bool SoftwareDrawing::Washes(std::uint8_t alpha, int area) const {
  constexpr int kLeastWashedArea = 64 * 64;
  return alpha < 255 && area >= kLeastWashedArea;
}

// Nothing can be drawn between pixels.
SDL_FRect SoftwareDrawing::Target(Vec2 center, Vec2 size, float screenHeight, bool /*fits*/, bool /*turned*/) const {
  size = glm::round(size);
  return {paint::Snap(center.x - size.x / 2), paint::Snap(screenHeight - center.y - size.y / 2), size.x, size.y};
}

// SDL turns a picture by making a turned copy of it first, in every frame, which with smoothing costs several times a
// plain copy. A large one is turned unsmoothed: such are soft backdrops, as rays behind a reward.
bool SoftwareDrawing::TurnsSmoothly(Vec2 size) const { return size.x * size.y <= paint::kLargestTintedArea; }

// A picture with no alpha of its own that fades takes SDL's quick blend of a whole surface by one alpha, rather than
// its blend of each pixel by its own alpha and the fade's. Streaming, so that the pixels can be read back (see
// `TintedPixelsOf`), but for those with no alpha: SDL draws a static one from runs of pixels.
DrawingBackend::TextureKind SoftwareDrawing::KindOf(bool opaque) const {
  if (opaque) return {SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC};
  return {SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING};
}

}  // namespace mornetta

#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/math.hpp"
#include "platform/sdl/texture_atlas.hpp"

struct SDL_FRect;
struct SDL_Surface;

namespace mornetta {

// Where drawing in software and drawing with a graphics card part ways. The renderer takes the one for its SDL renderer
// when it is made, and its parts ask it wherever the two would draw alike but for the cost of doing so.
class DrawingBackend {
 public:
  // In software, or else with textures that a graphics card holds.
  static std::unique_ptr<DrawingBackend> For(SDL_Renderer& sdl);
  virtual ~DrawingBackend() = default;

  // Whether fades are drawn unfaded off the screen and blended, and what keeps still beneath a flight once, as
  // pictures that the window's own are taken from (`FadeLayers`, `FlightUnderlay`).
  virtual bool DrawsLayers() const = 0;
  // Whether the target keeps what it shows from one frame to the next, so that a frame that holds a screen back need
  // draw nothing new.
  virtual bool KeepsTarget() const = 0;

  // A texture of the size, smoothed where it is stretched.
  SdlPtr<SDL_Texture> NewTexture(SDL_Renderer& sdl, Vec2Int size, bool opaque) const;
  // A small raster's place on a shared page, or none, where it is to have a texture of its own.
  virtual AtlasSlot Share(TextureAtlas& atlas, const SDL_Surface& pixels) const = 0;
  // Whether a large raster takes the colour that it is drawn in into its own texture (see `TintedTextures::Bake`).
  virtual bool BakesColour() const = 0;
  // Whether a tint that a raster is drawn in over frames is worth a texture of its own.
  virtual bool KeepsTints() const = 0;

  // Whether a large sliced picture of that size (pixels) is drawn in its nine parts, not whole.
  virtual bool DrawsInParts(Vec2 size, bool upright) const = 0;
  // Whether a fill of that alpha over so many pixels is copied from strips of its colour.
  virtual bool Washes(std::uint8_t alpha, int area) const = 0;
  // Where a raster's copy goes in the target (pixels, y down): `fits`, shown at its own size.
  virtual SDL_FRect Target(Vec2 center, Vec2 size, float screenHeight, bool fits, bool turned) const = 0;
  // Whether a soft raster, stretched, is copied unsmoothed in squares of its block.
  virtual bool CopiesInBlocks() const = 0;
  // Whether a turned copy of that size (pixels) is smoothed.
  virtual bool TurnsSmoothly(Vec2 size) const = 0;

 protected:
  struct TextureKind {
    std::uint32_t format;
    int access;
  };
  virtual TextureKind KindOf(bool opaque) const = 0;
};

}  // namespace mornetta

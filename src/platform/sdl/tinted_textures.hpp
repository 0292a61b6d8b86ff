#pragma once

#include <array>
#include <optional>

#include "platform/sdl/drawing_backend.hpp"
#include "platform/sdl/raster_cache.hpp"

struct SDL_Color;

namespace mornetta {

// What a raster is copied from: a texture, or a part of one.
struct TextureSource {
  SDL_Texture* texture = nullptr;
  std::optional<std::array<int, 4>> part;  // left, top, width and height; the whole texture when empty
};

// How a raster is drawn: in a fade, which is drawn as it fades, and into a picture that keeps it, as an underlay is
// drawn once where it is needed.
struct RasterUse {
  bool fading = false;
  bool once = false;
};

// Uploads rasters, and gives the texture that draws one in a colour, tinted ahead of copying where that is quicker.
class TintedTextures {
 public:
  TintedTextures(SDL_Renderer& sdl, const DrawingBackend& backend, TextureAtlas& atlas, const RasterCache& cache)
      : _sdl(&sdl), _backend(&backend), _atlas(&atlas), _cache(&cache) {}

  // With its colour and blending set.
  TextureSource SourceOf(Raster& raster, SDL_Color color, RasterUse use);
  SdlPtr<SDL_Texture> Upload(const SDL_Surface& pixels, bool opaque = false);

 private:
  SDL_Texture* TintedTextureOf(Raster& raster, SDL_Color color, bool once);
  void Bake(Raster& raster, SDL_Color color, bool fading);
  static SDL_Color Relative(const Raster& raster, SDL_Color color);

  SDL_Renderer* _sdl;
  const DrawingBackend* _backend;
  TextureAtlas* _atlas;
  const RasterCache* _cache;
};

}  // namespace mornetta

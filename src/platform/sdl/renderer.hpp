#pragma once

#include "engine/ports/display.hpp"
#include "platform/sdl/raster_cache.hpp"

struct SDL_Color;

namespace mornetta {

// Draws lists with an SDL renderer, be it a window's or one in software. Upright things land on whole pixels, so that
// at rest they are sharp and cost a plain copy.
class Renderer {
 public:
  // What a window spends rasterising in a frame, so that a new screen does not hold up its first frames.
  static constexpr Seconds kWindowRasterBudget = 8ms;

  // `rasterBudget`: see `RasterCache::SetBudget`.
  Renderer(SDL_Renderer& renderer, Fonts& fonts, Seconds rasterBudget = {});

  // False when drawing the same list again would make it sharper.
  bool Draw(const DrawList& list, Sharpness sharpness);
  // Draws only within the regions (pixels, y up), and leaves the rest of the target as it was.
  bool Draw(const DrawList& list, Sharpness sharpness, std::vector<Rect> regions);

  const RasterCache& Cache() const { return _cache; }
  // Where the last `Draw` stretched a raster that stands in for a sharper one (pixels, y up).
  const std::vector<Rect>& StretchedAreas() const { return _stretchedAreas; }
  const TextureAtlas& Atlas() const { return _atlas; }

 private:
  struct Placement;
  struct Source;

  void Draw(const DrawPicture& picture, const DrawItem& item);
  void Draw(const DrawText& text, const DrawItem& item);
  void Fill(const Rect& rect, const DrawItem& item);
  void Copy(Raster& raster, const Placement& placement, Color color);
  Source SourceOf(Raster& raster, SDL_Color color);
  SDL_Texture* TintedTextureOf(Raster& raster, SDL_Color color);
  SdlPtr<SDL_Texture> Upload(const SDL_Surface& pixels, bool opaque = false);
  void Clip(const std::optional<Rect>& clip);

  SDL_Renderer* _sdl;
  bool _inSoftware = false;
  TextureAtlas _atlas;  // outlives the rasters on it
  RasterCache _cache;
  Rect _screen;
  Rect _region;  // of the screen that is being drawn
  Rect _visible;
  std::vector<Rect> _stretchedAreas;
};

}  // namespace mornetta

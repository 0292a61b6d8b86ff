#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/sdl/raster_cache.hpp"
#include "platform/sdl/tinted_textures.hpp"

struct SDL_Color;
struct SDL_FRect;
struct SDL_Rect;
struct SDL_Texture;

namespace mornetta {

// What one pass over items draws: a part of the target, with the fade that their colours hold taken out, into a
// picture that keeps them or not.
struct PaintPass {
  Rect region;         // of the screen (pixels, y up)
  float unfade = 1;    // what the items are faded by, which is taken out
  bool once = false;   // into a picture that keeps what it draws (see `RasterUse`)
  bool trial = false;  // looks up the rasters, making those that it has time for, and draws nothing
};

// Draws the items of a list into the renderer's target, each rasterised by the cache, and notes where a raster stood
// in for a sharper one or was left out.
class ItemPainter {
 public:
  ItemPainter(SDL_Renderer& sdl, const DrawingBackend& backend, RasterCache& cache, TintedTextures& textures)
      : _sdl(&sdl), _backend(&backend), _cache(&cache), _textures(&textures) {}

  SDL_Renderer* Sdl() const { return _sdl; }
  void SetScreen(const Rect& screen) { _screen = screen; }
  const Rect& Screen() const { return _screen; }
  // Clips what follows to the region.
  void ClipTo(const Rect& region);
  void FillBackground(const Rect& region, Color background);
  void DrawItems(const DrawList& list, size_t begin, size_t end, const PaintPass& pass);
  // Whether the items from `begin` to `end`, drawn over the whole screen with the fade of `unfade` taken out, have
  // every raster that they need, having made, where `make`, those that the frame has time for, as drawing them would;
  // draws nothing.
  bool CanDrawWhole(const DrawList& list, size_t begin, size_t end, float unfade, bool make);
  // Rasterises the pictures that the list names ahead, as they would be drawn, while the frame has time, and keeps
  // those it has. Gives whether every one is ready.
  bool MakeReady(const DrawList& list);

  // Where a raster stood in for a sharper one, and where one was left out, by the draws so far (pixels, y up).
  std::vector<Rect>& Stretched() { return _stretched; }
  const std::vector<Rect>& Stretched() const { return _stretched; }
  std::vector<Rect>& LeftOut() { return _leftOut; }

 private:
  struct Placement;

  // `ownAlpha`: the item's, once its fade has ended.
  void Draw(const DrawPicture& picture, const DrawItem& item, const Rect& visible, const PaintPass& pass, RasterUse use,
            float ownAlpha);
  void Draw(const DrawText& text, const DrawItem& item, const Rect& visible, const PaintPass& pass, RasterUse use);
  bool InParts(const DrawPicture& picture, const Placement& placement) const;
  // False when its slices are not even, and it is to be drawn whole.
  bool DrawParts(const DrawPicture& picture, const DrawItem& item, const Placement& placement, const Rect& visible,
                 Color color, RasterUse use, bool trial);
  void Fill(const Rect& rect, const DrawItem& item, const PaintPass& pass);
  void Wash(const SDL_Rect& pixels, SDL_Color color);
  void Copy(Raster& raster, const Placement& placement, Color color, RasterUse use);
  void CopyWithin(SDL_Texture& texture, const SDL_Rect& source, const SDL_FRect& target);
  // Within a rectangle of the target (pixels, y down).
  void CopyBlocks(SDL_Texture& texture, const SDL_Rect& source, Vec2Int at, int block, const SDL_Rect& within);
  // Blended, each band of rows is first stretched into a picture of its own unblended: SDL blends a stretched copy
  // many times slower than a plain one, as a backdrop fades.
  void BlendBlocks(SDL_Texture& texture, const SDL_Rect& source, Vec2Int at, int block, const SDL_Rect& within);
  // The clip, within the target (pixels, y down).
  SDL_Rect ClipWithin() const;

  SDL_Renderer* _sdl;
  const DrawingBackend* _backend;
  RasterCache* _cache;
  TintedTextures* _textures;
  Rect _screen;
  std::vector<Rect> _stretched;
  std::vector<Rect> _leftOut;
  int _leftOutCount = 0;      // of rasters left out, text's too
  SdlPtr<SDL_Texture> _wash;  // rows of the colour of the last translucent fill (see `Wash`)
  std::uint32_t _washed = 0;
};

}  // namespace mornetta

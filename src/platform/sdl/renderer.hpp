#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/ports/display.hpp"
#include "platform/sdl/raster_cache.hpp"

struct SDL_Color;
struct SDL_Rect;

namespace mornetta {

// Draws lists with an SDL renderer, be it a window's or one in software. Upright things land on whole pixels, so that
// at rest they are sharp and cost a plain copy.
class Renderer {
 public:
  // How long into a frame a window may go on rasterising, so that a new screen does not hold up its first frames.
  static constexpr Seconds kWindowRasterBudget = 6ms;

  // `rasterBudget`: see `RasterCache::SetBudget`.
  Renderer(SDL_Renderer& renderer, Fonts& fonts, Seconds rasterBudget = {});

  // False when drawing the same list again would make it sharper.
  bool Draw(const DrawList& list, Sharpness sharpness);
  // Draws only within the regions (pixels, y up), and leaves the rest of the target as it was.
  bool Draw(const DrawList& list, Sharpness sharpness, std::vector<Rect> regions);

  const RasterCache& Cache() const { return _cache; }
  // Where the last `Draw` stretched a raster that stands in for a sharper one (pixels, y up).
  const std::vector<Rect>& StretchedAreas() const { return _stretchedAreas; }
  // Where the target shows something stretched or left out, by all the draws so far, which drawn there again at
  // `Sharpness::Exact` would be sharp (pixels, y up).
  const std::vector<Rect>& BlurredAreas() const { return _blurredAreas; }
  // Where the target shows nothing for a picture that a frame had no time to rasterise (pixels, y up).
  const std::vector<Rect>& LeftOutAreas() const { return _leftOutAreas; }
  // What to draw for the damage: with what earlier frames left out, once one has had time to spare, so that a
  // picture that a busy frame left out does not wait for the screen to come to rest.
  std::vector<Rect> Regions(std::vector<Rect> damage) const;
  const TextureAtlas& Atlas() const { return _atlas; }

 private:
  struct Placement;
  struct Source;
  // Items drawn off the screen, kept while they stay the same.
  struct OffScreen {
    SdlPtr<SDL_Texture> pixels;
    std::vector<DrawItem> shows;  // unfaded
    std::vector<Rect> blurred;    // where a raster stands in for a sharper one, or is still to come
  };
  // A fade drawn unfaded off the screen (see `PrepareLayers`).
  struct Layer {
    DrawFade fade;
    bool used = false;    // in this frame
    bool covers = false;  // its first item hides all that lies beneath it
    OffScreen unfaded;    // alone where it covers, else over `beneath`
    OffScreen beneath;
  };
  // What lies still beneath a few items that change, as a tile flies over the board (see `PrepareUnderlay`).
  struct Underlay {
    OffScreen picture;           // of the first items of the list, those that it `shows`
    std::vector<Rect> drawn;     // where it is drawn, and sharp (whole pixels, y up)
    std::vector<Rect> takeable;  // where the window shows its items as they are, and nothing over them
  };

  // A target of the window's size for a picture off the screen: the spare one when it fits. A picture let go of
  // becomes the spare, as one is soon needed again, and making one costs as much as drawing a part of the window.
  SdlPtr<SDL_Texture> WindowPicture(Vec2Int size);
  void Retire(OffScreen& picture);
  void PrepareLayers(const DrawList& list);
  bool PrepareUnderlay(const DrawList& list);
  // Copies the underlay within the region, drawing it first where it is not yet.
  void CopyUnderlay(const DrawList& list, const Rect& region);
  // Copies the window's pixels within the parts (whole pixels, y up) into the picture.
  bool TakeWindow(SDL_Texture& picture, const std::vector<Rect>& parts);
  // Where the target differs from the items from `begin` to `end` drawn over the background, those from `unfadedFrom`
  // unfaded, and over what it hides where the first `covers` the screen; none where that is much of the screen. A
  // picture of them is then copied from it (see `Take`).
  std::optional<std::vector<Rect>> TargetDiffers(const DrawList& list, size_t begin, size_t unfadedFrom, size_t end,
                                                 bool covers = false) const;
  // The target's pixels, of the items from `begin` to `end`, to be drawn over where they `differ`.
  void Take(OffScreen& picture, const DrawList& list, size_t begin, size_t end, const std::vector<Rect>& differs);
  // Keeps the list and what the target shows, for `TargetDiffers` and `PrepareUnderlay`.
  void NoteShown(const DrawList& list, const std::vector<Rect>& regions, bool layered);
  bool Covers(const DrawItem& item);
  bool Shows(const std::vector<DrawItem>& shows, const DrawList& list, size_t begin, size_t end) const;
  // Brings the picture up to date with the items, drawn unfaded over the base or over the background: where it is
  // blurred, where they have changed, and `also`. Gives where it drew.
  std::vector<Rect> Paint(OffScreen& picture, const DrawList& list, size_t begin, size_t end, const OffScreen* base,
                          std::vector<Rect> also);
  DrawItem Unfaded(const DrawItem& item) const;
  Color UnfadedAsDrawn(Color color) const;
  void DrawItems(const DrawList& list, size_t begin, size_t end);
  void FillBackground(Color background);
  void ClipToRegion();
  Color UnfadedColor(Color color) const {
    return _unfade == 1 ? color : color.WithAlpha(std::min(1.0F, color.a / _unfade));
  }
  void Draw(const DrawPicture& picture, const DrawItem& item);
  void Draw(const DrawText& text, const DrawItem& item);
  void Fill(const Rect& rect, const DrawItem& item);
  void Wash(const SDL_Rect& pixels, SDL_Color color);
  void Copy(Raster& raster, const Placement& placement, Color color);
  Source SourceOf(Raster& raster, SDL_Color color);
  SDL_Texture* TintedTextureOf(Raster& raster, SDL_Color color);
  void Bake(Raster& raster, SDL_Color color);
  static SDL_Color Relative(const Raster& raster, SDL_Color color);
  SdlPtr<SDL_Texture> Upload(const SDL_Surface& pixels, bool opaque = false);
  void Clip(const std::optional<Rect>& clip);

  SDL_Renderer* _sdl;
  Fonts* _fonts;
  bool _inSoftware = false;
  TextureAtlas _atlas;  // outlives the rasters on it
  RasterCache _cache;
  Rect _screen;
  Rect _region;  // of the screen that is being drawn
  Rect _visible;
  std::vector<Rect> _stretchedAreas;
  std::vector<Rect> _blurredAreas;
  std::vector<Rect> _leftOut;  // by this frame
  std::vector<Rect> _leftOutAreas;
  SdlPtr<SDL_Texture> _wash;  // rows of the colour of the last translucent fill (see `Wash`)
  std::uint32_t _washed = 0;
  std::vector<Layer> _layers;  // in software, of the fades that are worth it, in order
  Underlay _underlay;
  SdlPtr<SDL_Texture> _spare;
  // In software, the last list drawn, and whether the target shows its items drawn one by one over its background.
  std::vector<DrawItem> _lastItems;
  Color _lastBackground;
  bool _showsLast = false;
  float _unfade = 1;          // what the items being drawn are faded by, which is taken out
  bool _fading = false;       // the item being drawn is in a fade, drawn as it fades
  bool _drawingOnce = false;  // into a picture that keeps it (see `TintedTextureOf`)
};

}  // namespace mornetta

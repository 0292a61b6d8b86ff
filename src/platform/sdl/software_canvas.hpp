/*
 * Binds a surface, an SDL software renderer that draws into it and a `Renderer` that issues the
 * drawing, and passes on what the last one reports about its draws.
 */
#pragma once

#include <utility>
#include <vector>

#include "platform/sdl/renderer.hpp"

namespace mornetta {

// Draws in memory, with no display, the picture that a window would show.
class SoftwareCanvas {
 public:
  SoftwareCanvas(Vec2Int size, Fonts& fonts, Seconds rasterBudget = {});

  // See `Renderer::Draw`.
  bool Draw(const DrawList& list, Sharpness sharpness);
  bool Draw(const DrawList& list, Sharpness sharpness, std::vector<Rect> regions);
  // Gives a copy, so later draws do not change a bitmap already read.
  Bitmap Read() const { return ToBitmap(*_pixels); }

  Vec2Int Size() const { return SizeOf(*_pixels); }
  const RasterCache& Cache() const { return _renderer.Cache(); }
  const std::vector<Rect>& StretchedAreas() const { return _renderer.StretchedAreas(); }
  const std::vector<Rect>& BlurredAreas() const { return _renderer.BlurredAreas(); }
  bool IsSettled() const { return _renderer.IsSettled(); }
  const std::vector<Rect>& LeftOutAreas() const { return _renderer.LeftOutAreas(); }
  std::vector<Rect> Regions(std::vector<Rect> damage) const { return _renderer.Regions(std::move(damage)); }
  const TextureAtlas& Atlas() const { return _renderer.Atlas(); }
  // See `Renderer::Rest`.
  void Rest() { _renderer.Rest(); }

 private:
  // The order of these three matters: each is built from the one before, and they are destroyed in
  // reverse, so the pixels outlive whatever draws into them.
  Surface _pixels;
  SdlPtr<SDL_Renderer> _sdl;
  Renderer _renderer;
};

}  // namespace mornetta

/*
 * Sets an SDL software renderer over a surface in memory, so that what `Renderer` draws ends up in
 * pixels that can be read directly.
 */
#include "platform/sdl/software_canvas.hpp"

#include <utility>

#include <SDL.h>

namespace mornetta {

SoftwareCanvas::SoftwareCanvas(Vec2Int size, Fonts& fonts, Seconds rasterBudget)
    : _pixels(Take(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_XRGB8888), "make a canvas")),
      _sdl(Take(SDL_CreateSoftwareRenderer(_pixels.get()), "draw in software")),
      _renderer(*_sdl, fonts, rasterBudget) {}

bool SoftwareCanvas::Draw(const DrawList& list, Sharpness sharpness) {
  return Draw(list, sharpness, {Rect::FromCorners({0, 0}, list.size)});
}

bool SoftwareCanvas::Draw(const DrawList& list, Sharpness sharpness, std::vector<Rect> regions) {
  const bool sharp = _renderer.Draw(list, sharpness, std::move(regions));
  // SDL queues draw calls; without the flush, `Read`, which goes straight to the surface, could
  // miss some of them.
  SDL_RenderFlush(_sdl.get());
  return sharp;
}

}  // namespace mornetta

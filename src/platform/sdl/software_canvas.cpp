#include "platform/sdl/software_canvas.hpp"

#include <SDL.h>

namespace mornetta {

SoftwareCanvas::SoftwareCanvas(Vec2Int size, Fonts& fonts)
    : _pixels(Take(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_XRGB8888), "make a canvas")),
      _renderer(Take(SDL_CreateSoftwareRenderer(_pixels.get()), "draw in software")),
      _painter(*_renderer, fonts) {}

bool SoftwareCanvas::Draw(const DrawList& list, Sharpness sharpness) {
  const bool sharp = _painter.Draw(list, sharpness);
  SDL_RenderFlush(_renderer.get());
  return sharp;
}

}  // namespace mornetta

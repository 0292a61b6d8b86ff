/*
 * Picks the backend that suits an SDL renderer and makes textures of the kind that backend asks
 * for.
 */
#include "platform/sdl/drawing_backend.hpp"

#include <SDL.h>

#include "platform/sdl/accelerated_drawing.hpp"
#include "platform/sdl/software_drawing.hpp"

namespace mornetta {

std::unique_ptr<DrawingBackend> DrawingBackend::For(SDL_Renderer& sdl) {
  // Zeroed, so that a failed query leaves no flags and the accelerated backend is chosen.
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(&sdl, &info);
  if ((info.flags & SDL_RENDERER_SOFTWARE) != 0) return std::make_unique<SoftwareDrawing>();
  return std::make_unique<AcceleratedDrawing>();
}

SdlPtr<SDL_Texture> DrawingBackend::NewTexture(SDL_Renderer& sdl, Vec2Int size, bool opaque) const {
  const auto [format, access] = KindOf(opaque);
  SdlPtr<SDL_Texture> texture(SDL_CreateTexture(&sdl, format, access, size.x, size.y));
  // The result is empty if SDL could not create the texture, so callers must test it.
  if (texture) SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

}  // namespace mornetta

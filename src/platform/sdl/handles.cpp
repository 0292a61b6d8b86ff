/*
 * Frees SDL's objects for SdlPtr, the overload chosen by the pointer's type, and turns SDL's last
 * error into an exception.
 */
#include "platform/sdl/handles.hpp"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/core/errors.hpp"

namespace mornetta {

// Destroying a renderer frees its textures too, so their owners must let go of them first.
void SdlDeleter::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
void SdlDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
void SdlDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
void SdlDeleter::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }

void ThrowSdlError(std::string_view action, const std::filesystem::path& file) {
  // SDL keeps only the latest error, so call this before another SDL call can replace it.
  if (file.empty()) throw Exception(fmt::format("Cannot {}: {}", action, SDL_GetError()));
  throw IoException(fmt::format("Cannot {} '{}': {}", action, file.string(), SDL_GetError()));
}

}  // namespace mornetta

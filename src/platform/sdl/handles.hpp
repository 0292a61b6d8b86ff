#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace mornetta {

struct SdlDeleter {
  void operator()(SDL_Renderer* renderer) const;
  void operator()(SDL_Surface* surface) const;
  void operator()(SDL_Texture* texture) const;
  void operator()(SDL_Window* window) const;
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

// "Cannot <action> '<file>': <SDL's reason>"
[[noreturn]] void ThrowSdlError(std::string_view action, const std::filesystem::path& file = {});

// Owns what an SDL call made, or throws its error.
template <class T>
SdlPtr<T> Take(T* made, std::string_view action, const std::filesystem::path& file = {}) {
  if (!made) ThrowSdlError(action, file);
  return SdlPtr<T>(made);
}

}  // namespace mornetta

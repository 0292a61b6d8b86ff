#pragma once

#include <cstdint>
#include <vector>

#include "platform/sdl/handles.hpp"

namespace mornetta {

// What `TintedTextures` keeps of one raster, apart from the raster's own pixels, so that it needs nothing of the cache
// to declare it.
struct TintState {
  // A colour that the raster is drawn in often enough to get a texture of its own.
  struct Copy {
    std::uint32_t rgba = 0;
    SdlPtr<SDL_Texture> texture;
    std::int64_t lastUsed = 0;
  };

  std::vector<Copy> copies;
  // In software, the colour that a large raster has in its own texture, where copying is quickest (see
  // `TintedTextures::Bake`). The cache reads it to tell whether the raster can show a colour.
  std::uint32_t baked = ~std::uint32_t{0};
  std::int64_t uploadedInFrame = 0;
  // Set by the cache, which keeps only so many copies of a large raster in different colours.
  bool bakeable = true;
  bool settled = false;  // whether a large raster's colour is decided
};

}  // namespace mornetta

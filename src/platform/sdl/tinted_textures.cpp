#include "platform/sdl/tinted_textures.hpp"

#include <algorithm>
#include <bit>
#include <utility>

#include <SDL.h>

#include "platform/sdl/paint_geometry.hpp"

namespace mornetta {
namespace {

using paint::kLargestTintedArea;
using paint::kWhite;

// The pixels with the colour taken into them.
Surface Tinted(SDL_Surface& source, SDL_Color color) {
  auto tinted = NewSurface({source.w, source.h});
  SDL_SetSurfaceBlendMode(&source, SDL_BLENDMODE_NONE);
  SDL_SetSurfaceColorMod(&source, color.r, color.g, color.b);
  SDL_SetSurfaceAlphaMod(&source, color.a);
  SDL_BlitSurface(&source, nullptr, tinted.get(), nullptr);
  return tinted;
}

// For a tint that gets a texture of its own, or a large raster that takes its colour: its own pixels, or in software,
// once uploaded, its texture's where they can be read, tinted.
Surface TintedPixelsOf(const Raster& raster, SDL_Color color) {
  if (raster.pixels) return Tinted(*raster.pixels, color);
  Surface tinted;
  const auto tint = [&](SDL_Surface& pixels) { tinted = Tinted(pixels, color); };
  if (const auto& slot = raster.shared) {
    const SDL_Rect place{slot.At().x, slot.At().y, slot.Size().x, slot.Size().y};
    ReadTexture(*slot.Texture(), &place, tint);
  } else if (raster.texture) {
    ReadTexture(*raster.texture, nullptr, tint);
  }
  return tinted;
}

}  // namespace

TextureSource TintedTextures::SourceOf(Raster& raster, SDL_Color color, RasterUse use) {
  const bool large = raster.size.x * raster.size.y > kLargestTintedArea;
  if (!raster.texture && !raster.shared && raster.pixels) {
    raster.shared = _backend->Share(*_atlas, *raster.pixels);
    if (!raster.shared) raster.texture = Upload(*raster.pixels, raster.opaque);
    raster.tint.uploadedInFrame = _cache->Frame();
    if (raster.shared || (raster.texture && CanRead(*raster.texture))) raster.pixels.reset();
  }
  if (large && _backend->BakesColour() && !raster.tint.settled) Bake(raster, color, use.fading);
  if (raster.tint.baked != kWhite) color = Relative(raster, color);
  if (auto* const tinted = large ? nullptr : TintedTextureOf(raster, color, use.once)) {
    SDL_SetTextureBlendMode(tinted, SDL_BLENDMODE_BLEND);
    return {tinted};
  }
  // The tint and blending are taken with each copy, so a page may show each of its rasters in another colour.
  const auto& slot = raster.shared;
  const TextureSource source =
      slot ? TextureSource{slot.Texture(), std::array{slot.At().x, slot.At().y, slot.Size().x, slot.Size().y}}
           : TextureSource{raster.texture.get()};
  if (source.texture) {
    SDL_SetTextureColorMod(source.texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(source.texture, color.a);
    SDL_SetTextureBlendMode(source.texture, SDL_BLENDMODE_BLEND);
  }
  return source;
}

// A large raster is not worth a copy for each tint, but one that is drawn in a colour takes it into its texture; asked
// for brighter, the cache makes a second one (see `RasterCache::Exactly`). While it fades, its colour is still to
// come, for as long as a fade may take.
void TintedTextures::Bake(Raster& raster, SDL_Color color, bool fading) {
  constexpr std::int64_t kLongestFade = 30;  // frames
  const auto rgba = std::bit_cast<std::uint32_t>(color);
  const bool takes = rgba != kWhite && raster.tint.bakeable;
  if (takes && fading && _cache->Frame() - raster.tint.uploadedInFrame <= kLongestFade) return;
  raster.tint.settled = true;
  const auto tinted = takes && !fading ? TintedPixelsOf(raster, color) : nullptr;
  raster.pixels.reset();
  if (!tinted || !raster.texture) return;
  // Into the texture it has where that can hold it, so that a large picture is not held three times over meanwhile.
  const bool opaque = raster.opaque && color.a == 255;
  if (opaque == raster.opaque) {
    SDL_UpdateTexture(raster.texture.get(), nullptr, tinted->pixels, tinted->pitch);
  } else if (auto texture = Upload(*tinted, opaque)) {
    raster.texture = std::move(texture);
  } else {
    return;
  }
  raster.tint.baked = rgba;
}

// The colour to draw a baked raster in, to show it in `color`, which is no brighter (see `RasterCache::CanShow`).
SDL_Color TintedTextures::Relative(const Raster& raster, SDL_Color color) {
  const auto baked = std::bit_cast<SDL_Color>(raster.tint.baked);
  const auto part = [](Uint8 wanted, Uint8 holds) {
    return static_cast<Uint8>(holds == 0 ? 255 : std::min(255, (wanted * 255 + holds / 2) / holds));
  };
  return {part(color.r, baked.r), part(color.g, baked.g), part(color.b, baked.b), part(color.a, baked.a)};
}

// Where tinting while copying is several times slower than copying, as in software, a tint seen in two frames in a row
// gets its own texture. What is drawn only once, as an underlay is where it is needed, is not worth one.
SDL_Texture* TintedTextures::TintedTextureOf(Raster& raster, SDL_Color color, bool once) {
  const auto rgba = std::bit_cast<std::uint32_t>(color);
  if (!_backend->KeepsTints() || rgba == kWhite) return nullptr;
  const auto frame = _cache->Frame();
  std::erase_if(raster.tint.copies, [&](const TintState::Copy& tint) { return tint.lastUsed < frame - 1; });
  const auto tint = std::ranges::find(raster.tint.copies, rgba, &TintState::Copy::rgba);
  if (tint == raster.tint.copies.end()) {
    if (!once) raster.tint.copies.push_back({rgba, nullptr, frame});
    return nullptr;
  }
  tint->lastUsed = frame;
  if (!tint->texture && !once) {
    if (const auto tinted = TintedPixelsOf(raster, color)) tint->texture = Upload(*tinted);
  }
  return tint->texture.get();
}

SdlPtr<SDL_Texture> TintedTextures::Upload(const SDL_Surface& pixels, bool opaque) {
  auto texture = _backend->NewTexture(*_sdl, {pixels.w, pixels.h}, opaque);
  if (texture) SDL_UpdateTexture(texture.get(), nullptr, pixels.pixels, pixels.pitch);
  return texture;
}

}  // namespace mornetta

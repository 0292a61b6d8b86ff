#pragma once

#include "platform/sdl/drawing_backend.hpp"

namespace mornetta {

// Drawing with SDL's software renderer, straight into pixels that the target keeps: each copy is a blit of its own,
// and tinting, blending, stretching and turning while copying cost several plain copies.
class SoftwareDrawing final : public DrawingBackend {
 public:
  bool DrawsLayers() const override;
  bool KeepsTarget() const override;
  AtlasSlot Share(TextureAtlas& atlas, const SDL_Surface& pixels) const override;
  bool BakesColour() const override;
  bool KeepsTints() const override;
  bool DrawsInParts(Vec2 size, bool upright) const override;
  bool Washes(std::uint8_t alpha, int area) const override;
  SDL_FRect Target(Vec2 center, Vec2 size, float screenHeight, bool fits, bool turned) const override;
  bool CopiesInBlocks() const override;
  bool TurnsSmoothly(Vec2 size) const override;

 private:
  TextureKind KindOf(bool opaque) const override;
};

}  // namespace mornetta

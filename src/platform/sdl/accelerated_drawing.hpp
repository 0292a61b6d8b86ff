#pragma once

#include "platform/sdl/drawing_backend.hpp"

namespace mornetta {

// Drawing with textures that a graphics card holds, into a target that is drawn whole in each frame: consecutive copies
// from one texture cost as one, and a copy costs alike whether it is tinted, blended, stretched or turned.
class AcceleratedDrawing final : public DrawingBackend {
 public:
  bool DrawsLayers() const override { return false; }
  bool KeepsTarget() const override { return false; }
  AtlasSlot Share(TextureAtlas& atlas, const SDL_Surface& pixels) const override { return atlas.Add(pixels); }
  bool BakesColour() const override { return false; }
  bool KeepsTints() const override { return false; }
  bool DrawsInParts(Vec2 /*size*/, bool /*upright*/) const override { return false; }
  bool Washes(std::uint8_t /*alpha*/, int /*area*/) const override { return false; }
  SDL_FRect Target(Vec2 center, Vec2 size, float screenHeight, bool fits, bool turned) const override;
  bool CopiesInBlocks() const override { return false; }
  bool TurnsSmoothly(Vec2 /*size*/) const override { return true; }

 private:
  TextureKind KindOf(bool opaque) const override;
};

}  // namespace mornetta

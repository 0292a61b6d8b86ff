#pragma once

#include <SDL.h>

#include "engine/core/math.hpp"

namespace mornetta {

// Copies between 32-bit surfaces with red, green and blue at bits 16, 8 and 0: an ARGB source, not premultiplied, onto
// an ARGB or XRGB target, whose alpha they leave opaque. SDL's own blitters have no fast path for a copy that is tinted
// or faded, nor for one that is stretched or turned and blended; these cost about as much as a plain copy.

bool CanCopyOnto(const SDL_Surface& target);

// Blends the colour over the area, within `clip`.
void BlendFill(SDL_Surface& target, SDL_Rect area, const SDL_Rect& clip, SDL_Color color);

// The source, each pixel multiplied by `tint`, with its top left corner at `at`, within `clip`. Without `blend` the
// tinted pixels replace the target's.
void CopyTinted(const SDL_Surface& source, SDL_Surface& target, Vec2Int at, const SDL_Rect& clip, SDL_Color tint,
                bool blend);

// The source stretched over a rectangle of `size` pixels whose middle is at `center`, turned clockwise about it by
// `clockwise` degrees and mirrored as `flip` says (SDL_RendererFlip), within `clip`. Filtered as a texture is: each
// pixel whose middle lies within the rectangle takes the source's colour there, interpolated between its pixels.
void CopyTransformed(const SDL_Surface& source, SDL_Surface& target, Vec2 center, Vec2 size, double clockwise, int flip,
                     const SDL_Rect& clip, SDL_Color tint, bool blend);

}  // namespace mornetta

#pragma once

#include <optional>

#include "engine/core/math.hpp"

namespace mornetta {

// The part of the display that no notch or system bar covers, in screen pixels.
namespace SafeAreaUtilities {

int TopMargin();
int BottomMargin();
int LeftMargin();
int RightMargin();
bool Contains(Vec2 point);
// The area as fractions of the screen; none while the display has no size.
std::optional<Rect> Anchors();

}  // namespace SafeAreaUtilities

// Width over height.
float AspectOf(Vec2 size);
// The orthographic size at which this screen shows at least the width that `size` shows at the target aspect.
float SizeKeepingWidth(float size, float targetAspect);

}  // namespace mornetta

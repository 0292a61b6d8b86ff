/*
 * Derives margins, anchors and aspect ratios from the display, reading it anew on each call, so a
 * changed screen or safe area shows in the next result.
 */
#include "engine/ui/screen_fit.hpp"

#include <algorithm>

#include "engine/ports/display.hpp"

namespace mornetta {

namespace {

Vec2 FarMargins() { return Vec2(Display().Size()) - Display().SafeArea().Max(); }

}  // namespace

int SafeAreaUtilities::TopMargin() { return static_cast<int>(FarMargins().y); }
int SafeAreaUtilities::BottomMargin() { return static_cast<int>(Display().SafeArea().y); }
int SafeAreaUtilities::LeftMargin() { return static_cast<int>(Display().SafeArea().x); }
int SafeAreaUtilities::RightMargin() { return static_cast<int>(FarMargins().x); }
bool SafeAreaUtilities::Contains(Vec2 point) { return Display().SafeArea().Contains(point); }

std::optional<Rect> SafeAreaUtilities::Anchors() {
  const Rect safe = Display().SafeArea();
  if (safe.IsEmpty()) return std::nullopt;
  const Vec2 screen = Display().Size();
  // On a 1000 by 2000 screen, a safe area from (0, 100) to (1000, 1900) gives the anchors (0,
  // 0.05) and (1, 0.95).
  return Rect::FromCorners(safe.Min() / screen, safe.Max() / screen);
}

float AspectOf(Vec2 size) { return std::max(size.x, 1.0F) / std::max(size.y, 1.0F); }

float SizeKeepingWidth(float size, float targetAspect) {
  // Grows the size only on a screen narrower than the target: 5 for a target of 0.5 becomes 6.25
  // at an aspect of 0.4.
  return std::max(targetAspect / AspectOf(Display().Size()), 1.0F) * size;
}

}  // namespace mornetta

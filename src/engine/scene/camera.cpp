/*
 * Maps between world units and screen pixels, and sizes canvases to match. Camera and Canvas share
 * FitScale, the largest scale at which the whole reference frame fits the screen. A camera given
 * its own orthographic size departs from that scale, and Canvas::UpdateLayout makes up the
 * difference.
 */
#include "engine/scene/camera.hpp"

#include <algorithm>

#include "engine/ports/display.hpp"
#include "engine/scene/scene.hpp"

namespace mornetta {
namespace {

// Keeps FitScale above zero on an empty screen, since OrthographicSizeOn divides by it.
Vec2 AtLeastOnePixel(Vec2Int screen) { return {std::max(screen.x, 1), std::max(screen.y, 1)}; }

float FitScale(Vec2Int screen) {
  const Vec2 scale = AtLeastOnePixel(screen) / kReferenceSize;
  return std::min(scale.x, scale.y);
}

}  // namespace

float Camera::OrthographicSize() const { return OrthographicSizeOn(Display().Size()); }

float Camera::OrthographicSizeOn(Vec2Int screen) const {
  // On 1080 by 2400 the fit is min(1, 1.25) = 1, so half the height is 1200 units.
  return _orthographicSize.value_or(AtLeastOnePixel(screen).y / FitScale(screen) / 2);
}

Affine Camera::WorldToScreen(Vec2Int screen) const {
  const Vec2 size = AtLeastOnePixel(screen);
  const float scale = _orthographicSize ? size.y / 2 / *_orthographicSize : FitScale(screen);
  return Affine::Of(size / 2.0F - GetNode().WorldPosition() * scale, 0, Vec2(scale));
}

Vec2 Camera::WorldToScreenPoint(Vec2 point) const { return WorldToScreen(Display().Size()).Apply(point); }

Vec2 Camera::ScreenToWorldPoint(Vec2 point) const { return WorldToScreen(Display().Size()).Inverse().Apply(point); }

void Camera::OnEnable() { CurrentScene()._cameras.push_back(this); }

void Camera::OnDisable() { std::erase(CurrentScene()._cameras, this); }

Camera& Canvas::WorldCamera() const { return CurrentScene().MainCamera(); }

float Canvas::ScaleFactor() { return FitScale(Display().Size()); }

void Canvas::Awake() {
  GetNode().SetSortingOrder(_sortingOrder);
  UpdateLayout();
}

void Canvas::UpdateLayout() {
  const Vec2Int screen = Display().Size();
  const Camera& camera = WorldCamera();
  // With an orthographic size of 5 on 1080 by 1920, the camera draws 192 pixels to a unit and
  // ScaleFactor is 1, so a scale of 1/192 makes the node fill the screen.
  GetNode()
      .SetSize(AtLeastOnePixel(screen) / ScaleFactor())
      .SetScale(ScaleFactor() / camera.WorldToScreen(screen).xAxis.x)
      .SetWorldPosition(camera.GetNode().WorldPosition());
}

}  // namespace mornetta

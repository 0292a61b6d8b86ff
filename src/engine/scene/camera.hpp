#pragma once

#include <optional>

#include "engine/scene/node.hpp"

namespace mornetta {

// Looks at the world from its node. The camera that was enabled last is the one that the scene is seen through.
class Camera : public Component {
 public:
  // Half the visible height. Until it is set, the camera shows the whole reference frame on a screen of any shape.
  float OrthographicSize() const;
  void SetOrthographicSize(float size) { Change(_orthographicSize, {size}); }
  float OrthographicSizeOn(Vec2Int screen) const;

  // From the world to pixels, y up.
  Affine WorldToScreen(Vec2Int screen) const;
  Vec2 WorldToScreenPoint(Vec2 point) const;
  Vec2 ScreenToWorldPoint(Vec2 point) const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::optional<float> _orthographicSize;
};

// Makes its node cover the screen, in units of the reference frame: at least 1080 wide and at least 1920 high.
class Canvas final : public Component {
 public:
  explicit Canvas(int sortingOrder = 0) : _sortingOrder(sortingOrder) {}

  Camera& WorldCamera() const;
  // Screen pixels in one canvas unit.
  static float ScaleFactor();

 private:
  void Awake() override;
  void UpdateLayout() override;

  int _sortingOrder;
};

}  // namespace mornetta

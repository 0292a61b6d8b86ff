#pragma once

#include "engine/scene/camera.hpp"
#include "engine/ui/rect_drawer.hpp"

namespace mornetta {

// Keeps the whole width of the reference frame in view of its node's camera, however narrow the screen gets.
class CameraConstantWidth final : public Component {
 public:
  explicit CameraConstantWidth(Vec2Int referenceResolution = kReferenceSize)
      : _referenceResolution(referenceResolution) {}

 private:
  void Awake() override;
  void Start() override { UpdateLayout(); }
  void UpdateLayout() override;

  Vec2Int _referenceResolution;
  Ref<Camera> _camera;
  float _initialSize = 0;
};

// For what only developers should see.
class DestroyInProductionBuild final : public Component {
  void Start() override;
};

// The place of the frame-rate bar among the debug tools. It has no behaviour.
class FPSBar final : public Component {};

}  // namespace mornetta

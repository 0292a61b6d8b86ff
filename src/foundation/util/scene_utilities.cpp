/*
 * Fits a camera's size to the screen and removes debug-only nodes from other builds.
 */
#include "foundation/util/scene_utilities.hpp"

#include "engine/application.hpp"
#include "engine/ui/screen_fit.hpp"

namespace mornetta {

void CameraConstantWidth::Awake() {
  _camera = GetNode().Require<Camera>();
  // Kept from the start, as UpdateLayout overwrites the camera's size and must not build on its
  // own result.
  _initialSize = _camera->OrthographicSizeOn(_referenceResolution);
}

void CameraConstantWidth::UpdateLayout() {
  _camera->SetOrthographicSize(SizeKeepingWidth(_initialSize, AspectOf(_referenceResolution)));
}

void DestroyInProductionBuild::Start() {
  if (!Application().IsDebugBuild()) GetNode().Destroy();
}

}  // namespace mornetta

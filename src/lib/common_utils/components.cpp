#include "lib/common_utils/components.hpp"

#include "engine/application.hpp"
#include "engine/core/errors.hpp"
#include "engine/ports/device.hpp"
#include "engine/scene/camera.hpp"
#include "engine/ui/screen_fit.hpp"

namespace com::vantorel::common_utils {
namespace {

namespace Safe = mornetta::SafeAreaUtilities;

mornetta::Vec2 ShiftFrom(SafeAreaPosition::Offset edge) {
  using enum SafeAreaPosition::Offset;
  switch (edge) {
    case Top:
      return {0, -Safe::TopMargin()};
    case Bottom:
      return {0, Safe::BottomMargin()};
    case Left:
      return {Safe::LeftMargin(), 0};
    case Right:
      return {-Safe::RightMargin(), 0};
  }
  throw mornetta::ArgumentOutOfRangeException("offset");
}

}  // namespace

void SafeArea::Start() {
  const auto safe = Safe::Anchors();
  if (!safe) return;
  auto& node = GetNode();
  node.SetAnchors(bottom ? safe->Min() : node.AnchorMin(), top ? safe->Max() : node.AnchorMax());
}

void SafeAreaPosition::Start() { GetNode().SetAnchoredPosition(GetNode().AnchoredPosition() + ShiftFrom(offset)); }

void CameraConstantWidth::Start() {
  auto& camera = GetNode().Require<mornetta::Camera>();
  // Measured on the reference frame: a camera with no size of its own has zoomed out for this screen already.
  const float initialSize = camera.OrthographicSizeOn(mornetta::kReferenceSize);
  camera.SetOrthographicSize(mornetta::SizeKeepingWidth(initialSize, targetAspectRatio));
}

void DestroyInProductionBuild::Start() {
  const auto system = mornetta::Device().System();
  const bool isPhone = system == mornetta::OperatingSystem::Android || system == mornetta::OperatingSystem::Ios;
  if (isPhone && !mornetta::Application().IsDebugBuild()) GetNode().Destroy();
}

}  // namespace com::vantorel::common_utils

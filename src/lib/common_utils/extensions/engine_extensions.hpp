#pragma once

#include "engine/scene/geometry_extensions.hpp"
#include "engine/ui/view_extensions.hpp"

namespace com::vantorel::common_utils::extensions {

// The engine's own, which the game uses too.
namespace RectExtensions = mornetta::RectExtensions;
namespace RectIntExtensions = mornetta::RectIntExtensions;
namespace RectTransformExtensions = mornetta::RectTransformExtensions;
namespace ToggleGroupExtensions = mornetta::ToggleGroupExtensions;
namespace Vector2IntExtensions = mornetta::Vector2IntExtensions;
namespace Vector3Extensions = mornetta::Vector3Extensions;
namespace Vector3IntExtensions = mornetta::Vector3IntExtensions;

namespace ColorExtensions {

// Unlike `Color::WithAlpha`, it does not clamp.
constexpr mornetta::Color WithAlpha(mornetta::Color color, float alpha) { return {color.r, color.g, color.b, alpha}; }

}  // namespace ColorExtensions

namespace CameraExtensions {

// At the size of the screen.
inline mornetta::Sprite TakeSnapshot(const mornetta::Camera& camera) {
  const auto size = mornetta::Display().Size();
  return mornetta::CameraExtensions::TakeSnapshot(camera, size.x, size.y);
}

}  // namespace CameraExtensions

}  // namespace com::vantorel::common_utils::extensions

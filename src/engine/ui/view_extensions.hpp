#pragma once

#include <array>
#include <vector>

#include "engine/ports/display.hpp"
#include "engine/scene/geometry_extensions.hpp"
#include "engine/ui/controls.hpp"

namespace mornetta {

namespace ToggleGroupExtensions {

inline std::vector<Toggle*> GetToggles(const ToggleGroup& group) { return group.Toggles(); }

}  // namespace ToggleGroupExtensions

namespace RectTransformExtensions {

// Clockwise from the bottom left.
std::array<Vec2, 4> GetLocalCorners(const Node& node);
std::array<Vec2, 4> GetWorldCorners(const Node& node);

inline Vec2 GetBottomLeftCornerWorld(const Node& node) { return GetWorldCorners(node)[0]; }
inline Vec2 GetTopLeftCornerWorld(const Node& node) { return GetWorldCorners(node)[1]; }
inline Vec2 GetTopRightCornerWorld(const Node& node) { return GetWorldCorners(node)[2]; }
inline Vec2 GetBottomRightCornerWorld(const Node& node) { return GetWorldCorners(node)[3]; }
inline Vec2 GetBottomLeftCornerLocal(const Node& node) { return GetLocalCorners(node)[0]; }
inline Vec2 GetTopLeftCornerLocal(const Node& node) { return GetLocalCorners(node)[1]; }
inline Vec2 GetTopRightCornerLocal(const Node& node) { return GetLocalCorners(node)[2]; }
inline Vec2 GetBottomRightCornerLocal(const Node& node) { return GetLocalCorners(node)[3]; }

// Spanned by the bottom left and the top right corner.
Rect GetWorldRect(const Node& node);
RectInt GetScreenRect(const Node& node, const Camera& camera);

}  // namespace RectTransformExtensions

namespace CameraExtensions {

// What the camera would show on a screen of that size, whether or not it is enabled.
Sprite TakeSnapshot(const Camera& camera, int width, int height);

}  // namespace CameraExtensions

}  // namespace mornetta

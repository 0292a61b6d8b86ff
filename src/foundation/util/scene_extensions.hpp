#pragma once

#include <array>
#include <vector>

#include "engine/ports/display.hpp"
#include "engine/scene/grid.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/templates.hpp"
#include "engine/ui/controls.hpp"
#include "foundation/util/coords.hpp"
#include "foundation/util/geometry_extensions.hpp"

namespace mornetta {

class Animator;

namespace TransformExtensions {

// The node itself; an error for one that is only a point.
Node& ToRectTransform(Node& node);
inline void DestroyChildren(Node& node) { node.DestroyChildren(); }

}  // namespace TransformExtensions

namespace NodeExtensions {

template <class T>
T* Get(const Node& node) {
  return node.Get<T>();
}
template <class T>
std::vector<T*> GetAll(const Node& node) {
  return node.GetAll<T>();
}
template <class T>
bool Has(const Node& node) {
  return node.Get<T>() != nullptr;
}
template <class T>
T* Instantiate(const ObjectTemplate& prototype) {
  return prototype.Instantiate(CurrentScene().Root()).Get<T>();
}
inline void Activate(Node& node) { node.SetActive(true); }
inline void Deactivate(Node& node) { node.SetActive(false); }
inline Node& GetRectTransform(Node& node) { return TransformExtensions::ToRectTransform(node); }

}  // namespace NodeExtensions

// These act on the component's node.
namespace ComponentExtensions {

template <class T>
T* Get(const Component& component) {
  return component.GetNode().Get<T>();
}
template <class T>
std::vector<T*> GetAll(const Component& component) {
  return component.GetNode().GetAll<T>();
}
template <class T>
bool Has(const Component& component) {
  return Get<T>(component) != nullptr;
}
inline void ActivateNode(const Component& component) { component.GetNode().SetActive(true); }
inline void DeactivateNode(const Component& component) { component.GetNode().SetActive(false); }
inline void DestroyNode(const Component& component) { component.GetNode().Destroy(); }
inline Node& GetRectTransform(const Component& component) {
  return NodeExtensions::GetRectTransform(component.GetNode());
}

}  // namespace ComponentExtensions

namespace BehaviourExtensions {

inline void Enable(Component& component) { component.SetEnabled(true); }
inline void Disable(Component& component) { component.SetEnabled(false); }

}  // namespace BehaviourExtensions

namespace SelectableExtensions {

inline void Click(const Selectable& selectable) { Input().Click(selectable.GetNode()); }

}  // namespace SelectableExtensions

namespace GraphicExtensions {

inline void SetAlpha(Graphic& graphic, float alpha) { graphic.SetAlpha(alpha); }

}  // namespace GraphicExtensions

namespace ToggleGroupExtensions {

inline std::vector<Toggle*> GetToggles(const ToggleGroup& group) { return group.Toggles(); }

}  // namespace ToggleGroupExtensions

namespace GridExtensions {

inline Vec2 GetCellCenterLocal(const Grid& grid, Coords coords) {
  return grid.GetCellCenterLocal(coords.ToVector2Int());
}
inline Vec2 GetCellCenterWorld(const Grid& grid, Coords coords) {
  return grid.GetNode().LocalToWorld().Apply(GetCellCenterLocal(grid, coords));
}

}  // namespace GridExtensions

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

namespace AnimationClipExtensions {

// Waits for the length of the clip that the animator started last.
Task<> WaitForAnimationEnd(const Animator& animator, const CancellationToken& token = {});

}  // namespace AnimationClipExtensions

}  // namespace mornetta

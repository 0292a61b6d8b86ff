/*
 * Offers shorthand functions over nodes, components, controls and grids, grouped in a namespace
 * per kind of receiver. Most of them pass straight on to the engine; the component versions first
 * go from the component to its node. Nothing is stored here, so a call has just the effects of the
 * engine functions below it.
 */
#pragma once

#include <vector>

#include "engine/ports/display.hpp"
#include "engine/scene/grid.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/templates.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/view_extensions.hpp"
#include "foundation/util/coords.hpp"

namespace mornetta {

// Named only by reference here, so the full header is left to the source file.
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
// Get yields nullptr for an absent component, which is what this tests.
template <class T>
bool Has(const Node& node) {
  return node.Get<T>() != nullptr;
}
// Puts the new object under the current scene's root and returns its T, not its node.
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
// The component may be const, since it is its node that changes.
inline void ActivateNode(const Component& component) { component.GetNode().SetActive(true); }
inline void DeactivateNode(const Component& component) { component.GetNode().SetActive(false); }
inline void DestroyNode(const Component& component) { component.GetNode().Destroy(); }
inline Node& GetRectTransform(const Component& component) {
  return NodeExtensions::GetRectTransform(component.GetNode());
}

}  // namespace ComponentExtensions

namespace BehaviourExtensions {

// Switches this one component, where ActivateNode switches the node that it sits on.
inline void Enable(Component& component) { component.SetEnabled(true); }
inline void Disable(Component& component) { component.SetEnabled(false); }

}  // namespace BehaviourExtensions

namespace SelectableExtensions {

inline void Click(const Selectable& selectable) { Input().Click(selectable.GetNode()); }

}  // namespace SelectableExtensions

namespace GraphicExtensions {

inline void SetAlpha(Graphic& graphic, float alpha) { graphic.SetAlpha(alpha); }

}  // namespace GraphicExtensions

namespace GridExtensions {

inline Vec2 GetCellCenterLocal(const Grid& grid, Coords coords) {
  return grid.GetCellCenterLocal(coords.ToVector2Int());
}
// Takes the center in the grid's own space, then applies the node's transform. With the node moved
// by (10, 0) and neither scaled nor turned, a local center of (1.5, 0.5) becomes (11.5, 0.5).
inline Vec2 GetCellCenterWorld(const Grid& grid, Coords coords) {
  return grid.GetNode().LocalToWorld().Apply(GetCellCenterLocal(grid, coords));
}

}  // namespace GridExtensions

namespace AnimationClipExtensions {

// Waits for the length of the clip that the animator started last.
Task<> WaitForAnimationEnd(const Animator& animator, const CancellationToken& token = {});

}  // namespace AnimationClipExtensions

}  // namespace mornetta

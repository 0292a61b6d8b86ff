/*
 * Keeps the tree of nodes, their components and their state in the scene consistent as they are
 * added, moved, switched and destroyed. Parents own their children through shared pointers, while
 * the way back up is a raw pointer that has to be cleared by hand. A change of place or activity
 * goes through `Refresh`, which updates the subtree's flags before component hooks run.
 * Destruction has two steps: the subtree is marked at once, and `Finish` ends it later, or
 * immediately when it is outside the scene.
 */
#include "engine/scene/node.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/console.hpp"
#include "engine/core/errors.hpp"
#include "engine/scene/scene.hpp"
#include "engine/tasks/frame_loop.hpp"

namespace mornetta {

// A node must be owned by a shared pointer, since `Destroy` and `SetParent` call
// `shared_from_this`.
std::shared_ptr<Node> Node::Create(std::string name) { return std::make_shared<Node>(std::move(name)); }

// A routine may still hold one of the children.
Node::~Node() {
  for (const auto& child : _children) child->_parent = nullptr;
}

Node& Node::SetName(std::string name) {
  _name = std::move(name);
  return *this;
}

Node& Node::SetActive(bool active) {
  if (std::exchange(_active, active) == active) return *this;
  // Layout passes skip sleeping nodes, so one that wakes must raise the count to be looked at
  // again.
  if (active && _scene) ++_scene->_shape;
  Refresh();
  return *this;
}

void Node::Destroy() {
  if (IsDestroyed()) return;
  Rearrange();
  MarkAllDestroyed();
  // `Detach` drops the parent's pointer, which may be the last one, so this one keeps the node
  // alive until the end.
  const auto self = std::static_pointer_cast<Node>(shared_from_this());
  if (_scene) {
    _scene->_destroyed.push_back(self);
  } else {
    Finish();
    Detach();
    KeepUntilFrameEnd(self);
  }
}

void Node::DestroyChildren() {
  // Loops over a copy, because outside the scene `Destroy` takes the child out of `_children` at
  // once.
  for (auto* child : Children()) child->Destroy();
}

Node& Node::AddChild(std::string name) {
  const auto child = Create(std::move(name));
  child->SetParent(*this, false);
  return *child;
}

void Node::SetParent(Node& parent, bool keepWorldPosition) {
  if (&parent == _parent || IsDestroyed()) return;
  if (parent.IsWithin(*this)) throw InvalidOperationException(fmt::format("'{}' cannot be put under itself.", _name));
  const auto self = std::static_pointer_cast<Node>(shared_from_this());
  // Read before the node is detached, as both depend on the old parent. Rotation and scale are not
  // carried over, so they now apply relative to the new parent.
  const Vec2 position = keepWorldPosition ? WorldPosition() : Vec2(0);
  const Vec2 size = keepWorldPosition ? Size() : Vec2(0);

  // Outside the scene its memory may go at any time.
  if (_scene && !parent._scene) {
    for (auto* component : ComponentsBelow()) {
      _scene->Unlist(*component);
    }
  }
  Detach();
  _parent = &parent;
  parent._children.push_back(self);
  if (parent._scene) ++parent._scene->_shape;
  ForgetGeometry();
  if (keepWorldPosition) SetSize(size).SetWorldPosition(position);

  if (parent.IsDestroyed()) {
    // It shares the parent's end, but stays in its tree: the caller still holds a reference.
    MarkAllDestroyed();
    // A parent that has not finished yet will finish this node along with its other children.
    if (parent._finished) Finish();
    return;
  }
  // `_scene` is still the old one here, as `Refresh` is what updates it. Injection comes first
  // because `Refresh` may run hooks that use the dependencies.
  if (parent._scene && !_scene) Inject(parent._scene->GetContainer());
  Refresh();
}

Node& Node::Child(int index) const {
  // Destroyed children count until they are detached, so an index here may not match one in
  // `Children()`.
  if (index < 0 || index >= ChildCount()) {
    throw ArgumentOutOfRangeException("index", fmt::format("'{}' has no child {}.", _name, index));
  }
  return *_children[index];
}

std::vector<Node*> Node::Children() const {
  std::vector<Node*> children;
  children.reserve(_children.size());
  for (const auto& child : _children) {
    if (!child->IsDestroyed()) children.push_back(child.get());
  }
  return children;
}

Node* Node::Find(std::string_view name) const {
  for (auto* child : Children()) {
    // Depth first: everything below one child is searched before the next child is looked at.
    if (child->_name == name) return child;
    if (auto* found = child->Find(name)) return found;
  }
  return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

int Node::SiblingIndex() const {
  if (!_parent) return 0;
  const auto& siblings = _parent->_children;
  return static_cast<int>(std::ranges::find(siblings, this, [](const auto& node) { return node.get(); }) -
                          siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!_parent) return;
  const int from = SiblingIndex();
  // The index is the final place, counted after the node is taken out: moving A to 2 in A B C D
  // gives B C A D. Clamping lets `SetAsLastSibling` pass the largest int.
  const int to = std::clamp(index, 0, _parent->ChildCount() - 1);
  if (from == to) return;
  auto& siblings = _parent->_children;
  auto self = std::move(siblings[from]);
  siblings.erase(siblings.begin() + from);
  siblings.insert(siblings.begin() + to, std::move(self));
  Rearrange();
}

std::vector<Component*> Node::Components() const {
  std::vector<Component*> components;
  for (const auto& component : _components) {
    if (!component->IsDestroyed()) components.push_back(component.get());
  }
  return components;
}

void Node::Inject(Container& container) {
  for (auto* component : ComponentsBelow()) component->Inject(container);
}

Node& Node::SetSortingOrder(std::optional<int> order) {
  if (std::exchange(_sortingOrder, order) != order) Rearrange();
  return *this;
}

// By index throughout: a layout may add components and children. Most of the tree has nothing that lays out, which
// stays so until a component or a child is added somewhere, or wakes.
void Node::UpdateLayout() {
  if (!IsActiveInHierarchy()) return;
  // Read before anything runs. If a layout adds something, the scene's count moves past this one,
  // so the value stored at the end no longer matches and the next pass looks again.
  const std::uint64_t shape = _scene->_shape;
  if (_layoutShape == shape && !_laysOutBelow) return;
  bool laysOut = false;
  for (std::size_t index = 0; index < _components.size(); ++index) {
    // A reference to the component itself, which stays valid when an added component makes the
    // vector reallocate.
    auto& component = *_components[index];
    if (!component._laysOut) continue;
    if (component.IsActiveAndEnabled()) RunGuarded([&] { component.UpdateLayout(); });
    // One that is not running has not shown yet whether it lays out.
    laysOut = laysOut || component._laysOut;
  }
  for (std::size_t index = 0; index < _children.size(); ++index) {
    auto& child = *_children[index];
    child.UpdateLayout();
    // One that sleeps is looked at again when it wakes, which changes the shape.
    laysOut = laysOut || (child.IsActiveInHierarchy() && (child._layoutShape != shape || child._laysOutBelow));
  }
  _laysOutBelow = laysOut;
  _layoutShape = shape;
}

ISelfSizing* Node::SelfSizing() const {
  for (const auto& component : _components) {
    auto* found = component->AsSelfSizing();
    // On a destroyed node every component is marked too, so they are still accepted there; on a
    // living node a removed one is skipped.
    if (found && (IsDestroyed() || !component->IsDestroyed())) return found;
  }
  return nullptr;
}

void Node::ThrowMissingComponent(TypeId type) const {
  throw MissingReferenceException(fmt::format("'{}' has no {}.", _name, type.Name()));
}

void Node::Adopt(std::unique_ptr<Component> component, TypeId type) {
  auto& added = *_components.emplace_back(std::move(component));
  if (_scene) ++_scene->_shape;
  // Set before injection and hooks, which may ask the component for its node.
  added._node = this;
  added._type = type;
  if (IsDestroyed()) return added.MarkDestroyed();
  if (_scene) added.Inject(_scene->GetContainer());
  added.Refresh();
}

std::vector<Component*> Node::ComponentsBelow() const {
  std::vector<Component*> components;
  CollectComponents(components);
  return components;
}

void Node::CollectComponents(std::vector<Component*>& components) const {
  for (const auto& component : _components) {
    if (!component->IsDestroyed()) components.push_back(component.get());
  }
  for (const auto& child : _children) child->CollectComponents(components);
}

void Node::Propagate() {
  if (_parent) _scene = _parent->_scene;
  // A node without a parent keeps its own `_scene`. One inactive node switches off all below it,
  // whatever their own `_active` says.
  _activeInScene = _active && _scene && (!_parent || _parent->_activeInScene);
  for (const auto& child : _children) child->Propagate();
}

// The whole subtree learns its new activity before any hook runs.
void Node::Refresh() {
  if (IsDestroyed()) return;
  // `Rearrange` does nothing for a node that is not active in the scene. The call before
  // `Propagate` covers a node that is about to vanish, the one after it a node that has just
  // appeared.
  Rearrange();
  Propagate();
  Rearrange();
  for (auto* component : ComponentsBelow()) component->Refresh();
}

void Node::MarkAllDestroyed() {
  MarkDestroyed();
  for (const auto& component : _components) component->MarkDestroyed();
  for (const auto& child : _children) child->MarkAllDestroyed();
}

// The subtree stays whole, so that a routine which outlives it still finds its parts.
void Node::Finish() {
  if (std::exchange(_finished, true)) return;
  for (std::size_t index = 0; index < _components.size(); ++index) _components[index]->Finish();
  // A copy, so that hooks which change the tree do not disturb the loop.
  for (const auto& child : std::vector(_children)) child->Finish();
  FinishDestruction();
  // Cleared last, so the hooks above still run while the node knows its scene.
  _activeInScene = false;
  _scene = nullptr;
}

void Node::Detach() {
  if (!_parent) return;
  _parent->Rearrange();
  // The geometry of a destroyed node stays as it last was.
  if (IsDestroyed()) LocalToWorld();
  // `_parent` is cleared before the erase, which may free this node if nobody else holds it; no
  // member may be touched afterwards.
  std::erase_if(std::exchange(_parent, nullptr)->_children, [this](const auto& node) { return node.get() == this; });
}

void Node::Invalidate() const {
  // `_activeInScene` is set only together with a scene, so the pointer needs no check of its own
  // here or in the two methods below.
  if (_activeInScene) _scene->Invalidate();
}

void Node::Repaint() const {
  if (_activeInScene) _scene->Repaint();
}

void Node::Rearrange() const {
  if (_activeInScene) _scene->Rearrange();
}

}  // namespace mornetta

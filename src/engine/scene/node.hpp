#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/container/injection.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/tasks/cancellation.hpp"

namespace mornetta {

class Graphic;
struct ISelfSizing;
class Node;
class Scene;
struct DrawState;

// A piece of behaviour on a node. It lives exactly as long as its node's memory does.
//
// Once its node is active in the scene it is injected (`SetDependencies`), then gets `Awake` and `OnEnable`. `Start`
// follows before its first `Update` and before it is first drawn. `OnDisable` and `OnDestroy` come at the end of the
// frame in which it was destroyed.
class Component : public Object {
 public:
  Node& GetNode() const;
  // The concrete class.
  TypeId Type() const { return _type; }

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return _running && !IsDestroyed(); }
  // Removes this component alone; `GetNode().Destroy()` removes the whole object.
  void Remove();
  // Cancelled when the component is destroyed.
  CancellationToken DestroyToken();

  std::shared_ptr<Object> Pin() override;

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // These three run for every component in every frame. Where a class has none, the scene learns so the first time
  // and calls it no more: an override does not call them.
  virtual void Update() { _updates = false; }
  virtual void LateUpdate() { _lateUpdates = false; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Places this node or its children. Runs, parents first, at the end of every frame in which something changed.
  virtual void UpdateLayout() { _laysOut = false; }
  // For one whose `UpdateLayout` let the scene know that it had nothing to do: it has again.
  void LaysOutAgain();
  // Changes how this node and all below it are drawn and hit.
  virtual void Affect(DrawState& /*state*/) const {}
  virtual const Graphic* AsGraphic() const { return nullptr; }
  // Layouts ask this of every child in every pass, where a cast would cost far more.
  virtual ISelfSizing* AsSelfSizing() { return nullptr; }

  // Something that shows has changed.
  void Invalidate() const;
  // Something that shows has changed that no layout reads, as a colour.
  void Repaint() const;
  template <class T>
  void Change(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    Invalidate();
  }
  // Something that `Affect` reads has changed: what is drawn, or how, is collected again.
  template <class T>
  void Rearrange(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    Rearrange();
  }
  void Rearrange() const;

  // A base class with a `SetDependencies` of its own calls this in its constructor; it then runs before the derived
  // class's.
  template <class T>
  void Injects() {
    if constexpr (HasDependencies<T>) {
      AddInjector(OwnerOf(&T::SetDependencies),
                  [](Component& self, Injection& injection) { SetDependenciesOf(static_cast<T&>(self), injection); });
    }
  }

 private:
  friend class Node;
  friend class Scene;
  using Injector = void (*)(Component&, Injection&);

  template <class Owner, class Member>
  static TypeId OwnerOf(Member Owner::*) {
    return TypeId::Of<Owner>();
  }
  void AddInjector(TypeId owner, Injector injector);
  void Inject(Container& container);
  void Refresh();
  void Finish();

  Node* _node = nullptr;
  TypeId _type;
  std::vector<std::pair<TypeId, Injector>> _injectors;
  std::optional<CancellationTokenSource> _destruction;
  bool _enabled = true;
  bool _awake = false;
  bool _running = false;
  bool _listed = false;
  bool _started = false;
  bool _finished = false;
  // Until the class is found to have none.
  bool _updates = true;
  bool _lateUpdates = true;
  bool _laysOut = true;
};

// An object of the scene: a place in the tree, a transform, a rectangle and components.
//
// The rectangle hangs on two anchors, given as fractions of the parent's rectangle. Its size is the distance between
// the anchors plus `SizeDelta`; its pivot, the node's own origin, lies `AnchoredPosition` from them. A new node is a
// point in the middle of its parent.
class Node final : public Object {
 public:
  // A node outside the scene: its components sleep until it is given a parent in the scene.
  static std::shared_ptr<Node> Create(std::string name);
  explicit Node(std::string name) : _name(std::move(name)) {}
  ~Node() override;

  const std::string& Name() const { return _name; }
  Node& SetName(std::string name);

  bool IsActiveSelf() const { return _active; }
  bool IsActiveInHierarchy() const { return _activeInScene && !IsDestroyed(); }
  Node& SetActive(bool active);
  // From now on the node and all below it count as gone; they leave the scene at the end of the frame.
  void Destroy();
  void DestroyChildren();

  // The tree.
  Node* Parent() const { return _parent; }
  Node& AddChild(std::string name);
  void SetParent(Node& parent, bool keepWorldPosition = true);
  int ChildCount() const { return static_cast<int>(_children.size()); }
  Node& Child(int index) const;
  // A copy, so the tree may change during a loop over it. Destroyed children are left out.
  std::vector<Node*> Children() const;
  // The first node of that name anywhere below this one.
  Node* Find(std::string_view name) const;
  bool IsWithin(const Node& ancestor) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

  // Components.
  template <std::derived_from<Component> T, class... Args>
  T& Add(Args&&... args) {
    T* component = new T(std::forward<Args>(args)...);
    Component& base = *component;
    base.Injects<T>();
    Adopt(std::unique_ptr<Component>(component), TypeId::Of<T>());
    return *component;
  }
  std::vector<Component*> Components() const;
  // T may be any base class or interface. Null when there is none.
  template <class T>
  T* Get() const {
    for (const auto& component : _components) {
      T* found = nullptr;
      // A class that nothing derives from is known by its type alone, which is much quicker than a cast.
      if constexpr (std::is_final_v<T> && std::derived_from<T, Component>) {
        if (component->_type == TypeId::Of<T>()) found = static_cast<T*>(component.get());
      } else {
        found = dynamic_cast<T*>(component.get());
      }
      if (found && (IsDestroyed() || !component->IsDestroyed())) return found;
    }
    return nullptr;
  }
  // The component that sizes this node to its content, if any.
  ISelfSizing* SelfSizing() const;
  template <class T>
  T& Require() const {
    if (auto* found = Get<T>()) return *found;
    ThrowMissingComponent(TypeId::Of<T>());
  }
  template <class T>
  T& GetOrAdd() {
    auto* found = Get<T>();
    return found ? *found : Add<T>();
  }
  template <class T>
  std::vector<T*> GetAll() const {
    return Those<T>(Components());
  }
  // On this node, or on the nearest above it.
  template <class T>
  T* GetInParent() const {
    auto* found = Get<T>();
    return found || !_parent ? found : _parent->GetInParent<T>();
  }
  // On this node and all below it, inactive ones too, parents first.
  template <class T>
  std::vector<T*> GetAllInChildren() const {
    return Those<T>(ComponentsBelow());
  }
  template <class T>
  T* GetInChildren() const {
    const auto all = GetAllInChildren<T>();
    return all.empty() ? nullptr : all.front();
  }
  // Injects the components here and below that have not been yet. Entering the scene does so with its container.
  void Inject(Container& container);

  // The transform.
  Vec2 LocalPosition() const;
  Node& SetLocalPosition(Vec2 position);
  Vec2 WorldPosition() const { return LocalToWorld().origin; }
  Node& SetWorldPosition(Vec2 position);
  Vec2 Scale() const { return _scale; }
  Node& SetScale(Vec2 scale) { return Move(_scale, scale, &Node::Shifted); }
  Node& SetScale(float scale) { return SetScale(Vec2(scale)); }
  // Degrees, anticlockwise.
  float Rotation() const { return _rotation; }
  Node& SetRotation(float degrees) { return Move(_rotation, degrees, &Node::Shifted); }
  const Affine& LocalToWorld() const;
  Vec2 ToLocal(Vec2 worldPoint) const { return LocalToWorld().Inverse().Apply(worldPoint); }

  // The rectangle.
  Vec2 AnchorMin() const { return _anchorMin; }
  Vec2 AnchorMax() const { return _anchorMax; }
  Node& SetAnchors(Vec2 min, Vec2 max) { return Move(_anchorMin, min).Move(_anchorMax, max); }
  Vec2 Pivot() const { return _pivot; }
  Node& SetPivot(Vec2 pivot) { return Move(_pivot, pivot); }
  Vec2 AnchoredPosition() const { return _anchoredPosition; }
  Node& SetAnchoredPosition(Vec2 position) { return Move(_anchoredPosition, position, &Node::Shifted); }
  Vec2 SizeDelta() const { return _sizeDelta; }
  Node& SetSizeDelta(Vec2 size) { return Move(_sizeDelta, size); }
  // The corners' distances from their anchors.
  Vec2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
  Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
  Node& SetOffsets(Vec2 min, Vec2 max);
  Vec2 Size() const { return LocalRect().Size(); }
  // The resulting size, whatever the anchors.
  Node& SetSize(Vec2 size);
  Node& SetWidth(float width);
  Node& SetHeight(float height);
  const Rect& LocalRect() const;
  Rect WorldRect() const { return LocalToWorld().Bounds(LocalRect()); }
  // False for a node that is only a point.
  bool HasRect() const { return _sizeDelta != Vec2(0) || _anchorMin != _anchorMax; }

  // Anchors and pivot at one of the `Anchor` points, then an offset from it and a size.
  Node& Place(Vec2 anchor, Vec2 offset, Vec2 size);
  // Fills the parent.
  Node& Stretch(Insets margins = {});
  // The parent's width, less a margin on both sides, at a distance from its top or bottom edge.
  Node& StretchTop(float distance, float height, float margin = 0);
  Node& StretchBottom(float distance, float height, float margin = 0);

  // Nodes are drawn in tree order. One with a sorting order is drawn, with all below it, after the unsorted content of
  // the nearest sorted node above it (before, when negative), and by that order among its like.
  std::optional<int> SortingOrder() const { return _sortingOrder; }
  Node& SetSortingOrder(std::optional<int> order);

  // Lays out this node and all below it now, for code that needs the result before the frame ends.
  void UpdateLayout();

 private:
  friend class Component;
  friend class Scene;

  template <class T>
  static std::vector<T*> Those(const std::vector<Component*>& components) {
    std::vector<T*> found;
    for (auto* component : components) {
      if (auto* match = dynamic_cast<T*>(component)) found.push_back(match);
    }
    return found;
  }
  // Of the rectangle, which layouts read; or, told `Shifted`, of where it stands: its place, turn or scale.
  template <class T>
  Node& Move(T& field, T value, void (Node::*moved)() = &Node::Moved) {
    if (field == value) return *this;
    field = value;
    (this->*moved)();
    return *this;
  }

  [[noreturn]] void ThrowMissingComponent(TypeId type) const;
  void Adopt(std::unique_ptr<Component> component, TypeId type);
  std::vector<Component*> ComponentsBelow() const;
  void CollectComponents(std::vector<Component*>& components) const;
  void Propagate();
  void Refresh();
  void MarkAllDestroyed();
  void Finish();
  void Detach();
  void Invalidate() const;
  void Repaint() const;
  void Rearrange() const;
  void Moved();
  void Shifted();
  // Whether a component of this node or of its parent lays out, or may: what a layout reads of a node.
  bool IsLaidOutNear() const;
  void ForgetGeometry();
  Rect ParentRect() const;
  Vec2 AnchorPoint() const;

  std::string _name;
  Node* _parent = nullptr;
  Scene* _scene = nullptr;
  std::vector<std::shared_ptr<Node>> _children;
  std::vector<std::unique_ptr<Component>> _components;
  bool _active = true;
  bool _activeInScene = false;
  bool _finished = false;
  // Whether anything below, or the node itself, may lay out, as of the scene's `_shape` when it was last laid out.
  bool _laysOutBelow = true;
  std::uint64_t _layoutShape = 0;
  std::optional<int> _sortingOrder;

  Vec2 _anchorMin{0.5F};
  Vec2 _anchorMax{0.5F};
  Vec2 _pivot{0.5F};
  Vec2 _anchoredPosition{0};
  Vec2 _sizeDelta{0};
  Vec2 _scale{1};
  float _rotation = 0;
  mutable std::optional<Rect> _rect;
  mutable std::optional<Affine> _localToWorld;
};

namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1};
inline constexpr Vec2 Top{0.5F, 1};
inline constexpr Vec2 TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5F};
inline constexpr Vec2 Center{0.5F, 0.5F};
inline constexpr Vec2 Right{1, 0.5F};
inline constexpr Vec2 BottomLeft{0, 0};
inline constexpr Vec2 Bottom{0.5F, 0};
inline constexpr Vec2 BottomRight{1, 0};
}  // namespace Anchor

}  // namespace mornetta

#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

#include "engine/core/event.hpp"
#include "engine/core/type_id.hpp"

namespace mornetta {

// Something shared-owned that routines may outlive: a node, a component, a state. A member routine keeps its object's
// memory until it ends. Create it with std::make_shared (nodes and components: through `Node`).
class Object : public std::enable_shared_from_this<Object> {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  bool IsDestroyed() const { return _destroyed; }
  // Shared ownership of this object; empty for one that lives on the stack or inside another.
  virtual std::shared_ptr<Object> Pin() { return weak_from_this().lock(); }

  // Keeps the subscription until this object is destroyed.
  void Own(Subscription subscription) {
    if (!_destroyed) _owned += std::move(subscription);
  }

  Event<> Destroyed;

 protected:
  void MarkDestroyed() { _destroyed = true; }
  // Raises `Destroyed` and ends the owned subscriptions.
  void FinishDestruction();

 private:
  bool _destroyed = false;
  Subscriptions _owned;
};

// A weak reference to an `Object`. It is false once the object is destroyed; using it after the memory has gone
// throws. T may be incomplete wherever the reference is only stored or copied.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& object) : _object(&object), _base(&object), _owner(object.Pin()) {}
  Ref(T* object) : Ref(object ? Ref(*object) : Ref()) {}
  template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
  Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

  // Null when unset or destroyed.
  T* Get() const { return _owner.expired() || _base->IsDestroyed() ? nullptr : _object; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const {
    if (_owner.expired()) ThrowMissing(TypeId::Of<T>());
    return _object;
  }
  T& operator*() const { return *operator->(); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  T* _object = nullptr;
  const Object* _base = nullptr;
  std::weak_ptr<Object> _owner;
};

// A service that `SetDependencies` hands over; using it before that throws.
template <class T>
class Injected {
 public:
  Injected& operator=(T& service) {
    _service = &service;
    return *this;
  }

  explicit operator bool() const { return _service != nullptr; }
  T* operator->() const {
    if (!_service) ThrowMissing(TypeId::Of<T>());
    return _service;
  }
  T& operator*() const { return *operator->(); }

 private:
  T* _service = nullptr;
};

}  // namespace mornetta

#pragma once

#include <functional>
#include <memory>
#include <set>
#include <utility>

#include "engine/scene/factories.hpp"

namespace com::vantorel::common_utils {

// Creates injected scene objects from templates, given as such or by key; a key is looked up once.
class SceneObjectFactory final : private mornetta::GameObjectFactory {
 public:
  explicit SceneObjectFactory(mornetta::Container& container) : GameObjectFactory(container) {}

  using GameObjectFactory::Create;
};

// Creates plain objects, of a class given at compile time or as a `RuntimeType`.
class PlainClassFactory final : private mornetta::PlainClassFactory {
 public:
  explicit PlainClassFactory(mornetta::Container& container) : mornetta::PlainClassFactory(container) {}

  using mornetta::PlainClassFactory::Create;
};

// Creates each scene object through a child container of its own. There are three forms: `<>`,
// `<TReturn, TTemplate>` and `<TReturn, TParam, TTemplate>`.
template <class... Types>
class SimpleComponentFactory;

template <>
class SimpleComponentFactory<> {
 public:
  explicit SimpleComponentFactory(mornetta::Container& container) : _container(container) {}

  mornetta::Node& Create(const mornetta::ObjectTemplate& prototype, mornetta::Node& parent) {
    return CreateWith(prototype, parent, nullptr);
  }

 protected:
  // Adds to the child container, given the object that is about to be injected.
  using Installer = std::function<void(mornetta::Container& child, mornetta::Node& object)>;

  mornetta::Node& CreateWith(const mornetta::ObjectTemplate& prototype, mornetta::Node& parent,
                             const Installer& install);

  mornetta::Container& _container;
};

template <class TReturn, class TTemplate>
class SimpleComponentFactory<TReturn, TTemplate> : private SimpleComponentFactory<> {
 public:
  explicit SimpleComponentFactory(mornetta::Container& container) : SimpleComponentFactory<>(container) {}

  TReturn& Create(const mornetta::Prototype<TTemplate>& prototype, mornetta::Node& parent) {
    return CreateWith(prototype, parent, nullptr).template Require<TReturn>();
  }
};

template <class TReturn, class TParam, class TTemplate>
class SimpleComponentFactory<TReturn, TParam, TTemplate> : private SimpleComponentFactory<> {
 public:
  explicit SimpleComponentFactory(mornetta::Container& container) : SimpleComponentFactory<>(container) {}

  // Only the `TReturn` components of the new object are offered the parameter.
  TReturn& Create(const mornetta::Prototype<TTemplate>& prototype, mornetta::Node& parent, TParam additionalParam) {
    const auto install = [&](mornetta::Container& child, mornetta::Node& object) {
      // A consumer goes by the class that declares its `SetDependencies`.
      std::set receivers{mornetta::TypeId::Of<TReturn>()};
      if constexpr (mornetta::HasDependencies<TReturn>) receivers.insert(DeclarerOf(&TReturn::SetDependencies));
      for (const auto* component : object.GetAllInChildren<mornetta::Component>()) {
        if (dynamic_cast<const TReturn*>(component)) receivers.insert(component->Type());
      }
      Offer(child, Share(std::move(additionalParam)), std::move(receivers));
    };
    return CreateWith(prototype, parent, install).template Require<TReturn>();
  }

 private:
  template <class Owner, class Member>
  static mornetta::TypeId DeclarerOf(Member Owner::*) {
    return mornetta::TypeId::Of<Owner>();
  }

  // A shared pointer is asked for by the class that it points to.
  template <class T>
  static std::shared_ptr<T> Share(std::shared_ptr<T> instance) {
    return instance;
  }
  template <class T>
  static std::shared_ptr<T> Share(T value) {
    return std::make_shared<T>(std::move(value));
  }

  template <class T>
  void Offer(mornetta::Container& child, std::shared_ptr<T> instance, std::set<mornetta::TypeId> receivers) {
    const auto choose = [&outer = _container, instance, receivers](mornetta::Container&, mornetta::TypeId consumer) {
      return receivers.contains(consumer) ? instance : mornetta::Injection(outer, consumer).Get<std::shared_ptr<T>>();
    };
    child.BindMethod<T>(choose).Transient();
  }
};

}  // namespace com::vantorel::common_utils

#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/type_id.hpp"

namespace mornetta {

class Container;

// An argument that is used, by its exact type, before the container's bindings are.
struct ExtraArgument {
  TypeId type;
  void* value;
};

// Finds the arguments of one constructor or `SetDependencies`. A parameter may be:
//   T& or const T&                   the instance bound to T
//   std::shared_ptr<T>               the same, with a share in it (for transient bindings)
//   std::vector<std::shared_ptr<T>>  every instance bound to T, in binding order
//   Lazy<T>                          the instance bound to T, found on first use (to break a cycle)
class Injection {
 public:
  Injection(Container& container, TypeId consumer, std::vector<ExtraArgument> extras = {})
      : _container(container), _consumer(consumer), _extras(std::move(extras)) {}

  template <class T>
  T& Get() {
    if (void* extra = TakeExtra(TypeId::Of<T>())) return *static_cast<T*>(extra);
    return Find(static_cast<std::remove_cv_t<T>*>(nullptr));
  }

 private:
  template <class T>
  friend class Lazy;

  void* TakeExtra(TypeId type);
  void* FindReference(TypeId type);
  std::shared_ptr<void> FindShared(TypeId type);
  std::vector<std::shared_ptr<void>> FindAll(TypeId type);

  template <class T>
  T& Hold(T value) {
    const auto held = std::make_shared<T>(std::move(value));
    _held.push_back(held);
    return *held;
  }

  template <class T>
  T& Find(T*) {
    return *static_cast<T*>(FindReference(TypeId::Of<T>()));
  }
  template <class T>
  auto& Find(std::shared_ptr<T>*) {
    return Hold(std::static_pointer_cast<T>(FindShared(TypeId::Of<T>())));
  }
  template <class T>
  auto& Find(std::vector<std::shared_ptr<T>>*) {
    std::vector<std::shared_ptr<T>> all;
    for (const auto& instance : FindAll(TypeId::Of<T>())) all.push_back(std::static_pointer_cast<T>(instance));
    return Hold(std::move(all));
  }
  template <template <class> class Wrapper, class T>
    requires requires { typename Wrapper<T>::IsLazy; }
  auto& Find(Wrapper<T>*) {
    return Hold(Wrapper<T>(_container));
  }

  Container& _container;
  TypeId _consumer;
  std::vector<ExtraArgument> _extras;
  std::vector<std::shared_ptr<void>> _held;
};

template <class T>
class Lazy {
 public:
  using IsLazy = void;

  explicit Lazy(Container& container) : _container(&container) {}

  T* operator->() const {
    if (!_instance) _instance = &Injection(*_container, TypeId()).Get<T>();
    return _instance;
  }
  T& operator*() const { return *operator->(); }

 private:
  Container* _container;
  mutable T* _instance = nullptr;
};

namespace detail {

// Converts to whatever a constructor of `Owner` asks for.
template <class Owner, std::size_t>
struct AnyArgument {
  Injection& injection;

  template <class T>
    requires(!std::same_as<std::remove_cv_t<T>, Owner>)
  operator T&() const {
    return injection.Get<T>();
  }
};

inline constexpr std::size_t kMostParameters = 24;

template <class T, std::size_t... I>
constexpr bool Takes(std::index_sequence<I...>) {
  return std::is_constructible_v<T, AnyArgument<T, I>...>;
}

// The constructor with the fewest parameters is the one that the container calls.
template <class T, std::size_t Count = 0>
std::shared_ptr<T> Construct(Injection& injection) {
  static_assert(Count <= kMostParameters, "The class is abstract, or has no public constructor.");
  if constexpr (Takes<T>(std::make_index_sequence<Count>())) {
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
      return std::shared_ptr<T>(new T(AnyArgument<T, I>{injection}...));
    }(std::make_index_sequence<Count>());
  } else if constexpr (Count <= kMostParameters) {
    return Construct<T, Count + 1>(injection);
  }
}

template <class T, class Owner, class... Parameters>
void CallWithDependencies(T& object, void (Owner::*method)(Parameters...), Injection& injection) {
  (object.*method)(injection.Get<std::remove_reference_t<Parameters>>()...);
}

}  // namespace detail

template <class T>
concept HasDependencies = requires { &T::SetDependencies; };

template <class T>
void SetDependenciesOf(T& object, Injection& injection) {
  if constexpr (HasDependencies<T>) detail::CallWithDependencies(object, &T::SetDependencies, injection);
}

}  // namespace mornetta

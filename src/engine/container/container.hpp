#pragma once

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/container/injection.hpp"
#include "engine/container/lifecycle.hpp"

namespace mornetta {

namespace detail {

struct Binding {
  // A type by which the instance can be asked for, and the cast to it.
  struct Contract {
    TypeId type;
    void* (*cast)(void*);
  };

  Container* owner = nullptr;
  TypeId type;
  std::vector<Contract> contracts;
  std::function<std::shared_ptr<void>(Injection&, TypeId consumer)> create;
  void (*inject)(void*, Injection&) = nullptr;
  std::vector<std::pair<TypeId, std::shared_ptr<void>>> arguments;
  bool eager = false;
  bool transient = false;
  bool creating = false;
  std::shared_ptr<void> instance;
};

}  // namespace detail

// Refines one binding. Left alone, it is a single instance, made when first asked for and reached by its class.
template <class T>
class Binder {
 public:
  explicit Binder(detail::Binding& binding) : _binding(binding) {}

  // Reached only through these interfaces.
  template <class... Interfaces>
  Binder& As() {
    std::erase_if(_binding.contracts, [](const auto& contract) { return contract.type == TypeId::Of<T>(); });
    return AlsoAs<Interfaces...>();
  }
  template <class... Interfaces>
  Binder& AlsoAs() {
    (_binding.contracts.push_back({TypeId::Of<Interfaces>(), &CastTo<Interfaces>}), ...);
    return *this;
  }
  // The container calls `Initialize`, the ticks and `Dispose`, as far as the class has those interfaces.
  Binder& Driven() { return IfItIs<IInitializable, ITickable, IFixedTickable, ILateTickable, IDisposable>(); }
  // Made as soon as installing is done.
  Binder& Eager() {
    _binding.eager = true;
    return *this;
  }
  // Made anew each time it is asked for.
  Binder& Transient() {
    _binding.transient = true;
    return *this;
  }
  template <class... Args>
  Binder& WithArguments(Args... arguments) {
    (_binding.arguments.emplace_back(TypeId::Of<Args>(), std::make_shared<Args>(std::move(arguments))), ...);
    return *this;
  }

 private:
  template <class Interface>
  static void* CastTo(void* instance) {
    return static_cast<Interface*>(static_cast<T*>(instance));
  }

  template <class First, class... Rest>
  Binder& IfItIs() {
    if constexpr (std::derived_from<T, First>) AlsoAs<First>();
    if constexpr (sizeof...(Rest) > 0) IfItIs<Rest...>();
    return *this;
  }

  detail::Binding& _binding;
};

// Builds and owns the services. Only installers and factories touch it. A child container sees its parent's bindings
// where it has none of its own. `Container` and `TickableManager` are always bound.
class Container {
 public:
  explicit Container(Container* parent = nullptr);
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;
  ~Container();

  template <class T>
  Binder<T> Bind() {
    auto& binding = AddBinding(TypeId::Of<T>());
    binding.create = [](Injection& injection, TypeId) { return detail::Construct<T>(injection); };
    binding.inject = [](void* object, Injection& injection) { SetDependenciesOf(*static_cast<T*>(object), injection); };
    return Binder<T>(binding);
  }

  // `method` gives a std::shared_ptr<T>. It takes the container, and may also take the `TypeId` of the consumer.
  template <class T, class Method>
  Binder<T> BindMethod(Method method) {
    auto& binding = AddBinding(TypeId::Of<T>());
    binding.create = [this, method](Injection&, [[maybe_unused]] TypeId consumer) -> std::shared_ptr<T> {
      if constexpr (std::invocable<const Method&, Container&, TypeId>) {
        return method(*this, consumer);
      } else {
        return method(*this);
      }
    };
    return Binder<T>(binding);
  }

  template <class T>
  Binder<T> BindInstance(std::shared_ptr<T> instance) {
    return BindMethod<T>([instance](Container&) { return instance; });
  }

  // For an object that outlives the container.
  template <class T>
  Binder<T> BindReference(T& instance) {
    return BindInstance(std::shared_ptr<T>(std::shared_ptr<void>(), &instance));
  }

  template <class T>
  bool Has() const {
    return !Matches(TypeId::Of<T>()).empty();
  }
  template <class T>
  T& Resolve() {
    return Injection(*this, TypeId()).Get<T>();
  }
  template <class T>
  std::shared_ptr<T> ResolveShared() {
    return Injection(*this, TypeId()).Get<std::shared_ptr<T>>();
  }
  template <class T>
  std::vector<std::shared_ptr<T>> ResolveAll() {
    return Injection(*this, TypeId()).Get<std::vector<std::shared_ptr<T>>>();
  }

  // A new T, which need not be bound.
  template <class T, class... Extras>
  std::shared_ptr<T> Create(Extras&&... extras) {
    Injection injection(*this, TypeId::Of<T>(),
                        {{TypeId::Of<std::remove_cvref_t<Extras>>(),
                          const_cast<std::remove_cvref_t<Extras>*>(std::addressof(extras))}...});
    auto object = detail::Construct<T>(injection);
    SetDependenciesOf(*object, injection);
    return object;
  }

  template <class T>
  void Inject(T& object) {
    Injection injection(*this, TypeId::Of<T>());
    SetDependenciesOf(object, injection);
  }

  // Ends the installing: makes the eager and the driven instances, then initialises the driven ones in binding order.
  void Initialize();
  // Disposes the driven instances, last bound first.
  void Dispose();

  TickableManager& Ticks() { return _parent ? _parent->Ticks() : _ticks; }

 private:
  friend class Injection;

  struct Match {
    detail::Binding* binding;
    void* (*cast)(void*);
  };

  detail::Binding& AddBinding(TypeId type);
  std::vector<Match> OwnMatches(TypeId contract) const;
  std::vector<Match> Matches(TypeId contract) const;
  Match SingleMatch(TypeId contract, TypeId consumer) const;
  static std::shared_ptr<void> InstanceOf(Match match, TypeId consumer);
  std::shared_ptr<void> Instantiate(detail::Binding& binding, TypeId consumer);
  template <class T>
  std::vector<T*> OwnInstances();

  Container* _parent;
  TickableManager _ticks;
  std::vector<std::unique_ptr<detail::Binding>> _bindings;
  mutable std::map<TypeId, Match> _settled;
  std::vector<std::shared_ptr<void>> _instances;  // in order of creation
  bool _running = false;
};

}  // namespace mornetta

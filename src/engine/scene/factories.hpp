#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/container/container.hpp"
#include "engine/scene/templates.hpp"

namespace mornetta {

// A class derived from `Base` that is chosen at run time. `Extras` are the arguments that it is created with.
template <class Base, class... Extras>
struct RuntimeType {
  template <class T>
  static RuntimeType Of() {
    return {TypeId::Of<T>(), [](Container& container, Extras&... extras) -> std::shared_ptr<Base> {
              return container.Create<T>(extras...);
            }};
  }

  TypeId id;
  std::shared_ptr<Base> (*create)(Container&, Extras&...) = nullptr;
};

// Creates plain objects. The extra arguments fill the constructor parameters of their types, the container the rest.
class PlainClassFactory {
 public:
  explicit PlainClassFactory(Container& container) : _container(container) {}

  template <class T, class... Extras>
  std::shared_ptr<T> Create(Extras&&... extraArgs) {
    return _container.Create<T>(std::forward<Extras>(extraArgs)...);
  }

  template <class Base, class... Extras>
  std::shared_ptr<Base> Create(RuntimeType<Base, Extras...> type, std::type_identity_t<Extras>&... extraArgs) {
    if (!type.create) ThrowMissing(TypeId::Of<Base>());
    return type.create(_container, extraArgs...);
  }

  template <class TStateMachine, class TContext>
  std::shared_ptr<TStateMachine> CreateStateMachine(TContext& context) {
    return Create<TStateMachine>(context);
  }

 private:
  Container& _container;
};

// Creates injected scene objects from templates, named as the template is. Without a parent they hang on the root.
class GameObjectFactory {
 public:
  explicit GameObjectFactory(Container& container) : _container(container) {}

  // Empty when there is no template of that name.
  const ObjectTemplate& operator[](std::string_view addressableName);

  Node& Create(const ObjectTemplate& prototype);
  Node& Create(const ObjectTemplate& prototype, Node& parent);
  Node& Create(const ObjectTemplate& prototype, Vec2 position, float rotation, Node& parent);

  template <class... Placement>
  Node& Create(std::string_view addressableName, Placement&&... placement) {
    return Create(Named(addressableName), placement...);
  }

  // The same forms, giving a component of the new object.
  template <std::derived_from<Component> TComponent, class... Placement>
  TComponent& Create(const ObjectTemplate& prototype, Placement&&... placement) {
    return Create(prototype, placement...).template Require<TComponent>();
  }
  template <std::derived_from<Component> TComponent, class... Placement>
  TComponent& Create(std::string_view addressableName, Placement&&... placement) {
    return Create<TComponent>(Named(addressableName), placement...);
  }
  template <class TComponent, class... Placement>
  TComponent& Create(const Prototype<TComponent>& prototype, Placement&&... placement) {
    return Create(static_cast<const ObjectTemplate&>(prototype), placement...).template Require<TComponent>();
  }

 private:
  const ObjectTemplate& Named(std::string_view addressableName);
  std::shared_ptr<Node> Build(const ObjectTemplate& prototype);

  Container& _container;
  std::map<std::string, ObjectTemplate, std::less<>> _templates;
};

// Binds the main component of one new object, made from the template when it is first asked for.
template <class T>
Binder<T> BindNewObject(Container& container, Prototype<T> prototype) {
  return container.BindMethod<T>([prototype = std::move(prototype)](Container& owner) {
    return Shared(GameObjectFactory(owner).Create(prototype));
  });
}

}  // namespace mornetta

/*
 * Loads templates by name, caches them and turns them into nodes under a parent. An object is
 * built and injected before it is hung on its parent, whose child list keeps it alive once the
 * local pointer is gone.
 */
#include "engine/scene/factories.hpp"

#include <fmt/format.h>

#include "engine/assets/asset_provider.hpp"
#include "engine/core/errors.hpp"
#include "engine/scene/scene.hpp"

namespace mornetta {

const ObjectTemplate& GameObjectFactory::operator[](std::string_view addressableName) {
  if (const auto cached = _templates.find(addressableName); cached != _templates.end()) return cached->second;
  // A name without a template is cached as an empty one, so asking again does not load again.
  const auto loaded = AssetProvider::LoadAddressableAsset<ObjectTemplate>(addressableName);
  return _templates.emplace(addressableName, loaded.value_or(ObjectTemplate())).first->second;
}

Node& GameObjectFactory::Create(const ObjectTemplate& prototype) { return Create(prototype, CurrentScene().Root()); }

Node& GameObjectFactory::Create(const ObjectTemplate& prototype, Node& parent) {
  const auto object = Build(prototype);
  object->SetParent(parent, false);
  return *object;
}

Node& GameObjectFactory::Create(const ObjectTemplate& prototype, Vec2 position, float rotation, Node& parent) {
  const auto object = Build(prototype);
  // `SetParent` keeps the world position but not the turn, so the rotation ends up relative to the
  // parent.
  object->SetWorldPosition(position).SetRotation(rotation).SetParent(parent);
  return *object;
}

const ObjectTemplate& GameObjectFactory::Named(std::string_view addressableName) {
  const auto& found = (*this)[addressableName];
  if (!found) throw KeyNotFoundException(fmt::format("There is no template '{}'.", addressableName));
  return found;
}

std::shared_ptr<Node> GameObjectFactory::Build(const ObjectTemplate& prototype) {
  auto object = prototype.Build();
  object->Inject(_container);
  return object;
}

}  // namespace mornetta

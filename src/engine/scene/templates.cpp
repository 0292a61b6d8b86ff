/*
 * Builds node trees from stored functions and finds those templates by name. `Build` gives a
 * detached tree, which `Instantiate` hangs under a parent.
 */
#include "engine/scene/templates.hpp"

#include <fmt/format.h>

#include "engine/core/errors.hpp"

namespace mornetta {

std::shared_ptr<Node> ObjectTemplate::Build() const {
  // A default-made template has no function to call, so it throws here.
  if (!_build) ThrowMissing(TypeId::Of<ObjectTemplate>());
  auto root = Node::Create(_name);
  _build(*root);
  return root;
}

Node& ObjectTemplate::Instantiate(Node& parent) const {
  // The tree is complete before it joins the parent, and the parent's share keeps the returned
  // reference alive.
  const auto root = Build();
  root->SetParent(parent, false);
  return *root;
}

void TemplateCatalogue::Add(ObjectTemplate objectTemplate) {
  // The name is copied out first, because the template is moved away in the same call that needs
  // the key.
  const std::string key = objectTemplate.Name();
  if (!_templates.emplace(key, std::move(objectTemplate)).second) {
    throw ArgumentException(fmt::format("There is a template '{}' already.", key));
  }
}

const ObjectTemplate* TemplateCatalogue::Find(std::string_view key) const {
  const auto found = _templates.find(key);
  return found == _templates.end() ? nullptr : &found->second;
}

const ObjectTemplate& TemplateCatalogue::Get(std::string_view key) const {
  if (const auto* found = Find(key)) return *found;
  throw KeyNotFoundException(fmt::format("There is no template '{}'.", key));
}

std::vector<std::string> TemplateCatalogue::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, objectTemplate] : _templates) keys.push_back(key);
  return keys;
}

}  // namespace mornetta

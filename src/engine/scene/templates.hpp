#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ambient.hpp"
#include "engine/scene/node.hpp"

namespace mornetta {

// A function that builds a node tree, and the name that the tree's root gets.
class ObjectTemplate {
 public:
  ObjectTemplate() = default;
  ObjectTemplate(std::string name, std::function<void(Node&)> build, TypeId componentType = {})
      : _name(std::move(name)), _build(std::move(build)), _componentType(componentType) {}

  const std::string& Name() const { return _name; }
  // The class of the root's main component, for a `Prototype`.
  TypeId ComponentType() const { return _componentType; }
  explicit operator bool() const { return _build != nullptr; }

  // A new tree outside the scene, not yet injected or awake.
  std::shared_ptr<Node> Build() const;
  // A new tree under the parent.
  Node& Instantiate(Node& parent) const;

 private:
  std::string _name;
  std::function<void(Node&)> _build;
  TypeId _componentType;
};

// The template of an object whose root carries a T: `Prototype<PauseDialog>("Pause Dialog", BuildPauseDialog)`.
template <class T>
class Prototype : public ObjectTemplate {
 public:
  Prototype() = default;
  explicit Prototype(std::string name, std::function<void(T&)> build = {})
      : ObjectTemplate(
            std::move(name),
            [build = std::move(build)](Node& root) {
              T& component = root.Add<T>();
              if (build) build(component);
            },
            TypeId::Of<T>()) {}

  T& Instantiate(Node& parent) const { return ObjectTemplate::Instantiate(parent).template Require<T>(); }
};

// The templates and scenes that are found by key; a template's key is its name.
class TemplateCatalogue {
 public:
  void Add(ObjectTemplate objectTemplate);
  const ObjectTemplate* Find(std::string_view key) const;
  const ObjectTemplate& Get(std::string_view key) const;
  std::vector<std::string> Keys() const;

 private:
  Ambient<TemplateCatalogue> _ambient{*this};
  std::map<std::string, ObjectTemplate, std::less<>> _templates;
};

inline TemplateCatalogue& Templates() { return Ambient<TemplateCatalogue>::Get(); }

// A share in a component, as the container's bindings take it.
template <std::derived_from<Component> T>
std::shared_ptr<T> Shared(T& component) {
  return {component.Pin(), &component};
}

}  // namespace mornetta

/*
 * Makes, shares and destroys the services that the bindings describe. A request goes from an
 * `Injection` to `SingleMatch` or `Matches`, which pick the binding, and on to `Instantiate` in
 * the container that owns it; making a service can recurse along the same path for its
 * dependencies. Once the bindings are added, `Initialize` makes and starts the driven instances,
 * and `Dispose` takes them off the ticks and disposes them.
 */
#include "engine/container/container.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/console.hpp"
#include "engine/core/errors.hpp"

namespace mornetta {
namespace {

std::string NeededBy(TypeId consumer) { return consumer ? fmt::format(", which {} needs", consumer.Name()) : ""; }

}  // namespace

void* Injection::TakeExtra(TypeId type) {
  const auto found = std::ranges::find(_extras, type, &ExtraArgument::type);
  if (found == _extras.end()) return nullptr;
  void* value = found->value;
  // Each extra is handed out once, so two of the same type go out in the order they were given.
  _extras.erase(found);
  return value;
}

void* Injection::FindReference(TypeId type) {
  const auto match = _container.SingleMatch(type, _consumer);
  const auto instance = Container::InstanceOf(match, _consumer);
  // A reference owns nothing, so the container keeps even a transient instance.
  if (match.binding->transient) _container._instances.push_back(instance);
  return instance.get();
}

std::shared_ptr<void> Injection::FindShared(TypeId type) {
  return Container::InstanceOf(_container.SingleMatch(type, _consumer), _consumer);
}

std::vector<std::shared_ptr<void>> Injection::FindAll(TypeId type) {
  std::vector<std::shared_ptr<void>> all;
  for (const auto match : _container.Matches(type)) all.push_back(Container::InstanceOf(match, _consumer));
  return all;
}

Container::Container(Container* parent) : _parent(parent) {
  BindReference(*this);
  // In a child this is the root's manager, so the whole family of containers shares one set of
  // ticks.
  BindReference(Ticks());
}

// Last made, first gone: a service outlives those that took it in their constructor.
Container::~Container() {
  Dispose();
  // Bindings share ownership with `_instances`. Their hold must go first, or popping `_instances`
  // would not destroy anything in order.
  for (const auto& binding : _bindings) binding->instance.reset();
  while (!_instances.empty()) _instances.pop_back();
  while (!_bindings.empty()) _bindings.pop_back();
}

detail::Binding& Container::AddBinding(TypeId type) {
  // A new binding can turn a settled single match into an ambiguous one, or hide the parent's.
  _settled.clear();
  auto& binding = *_bindings.emplace_back(std::make_unique<detail::Binding>());
  binding.owner = this;
  binding.type = type;
  binding.contracts.push_back({type, [](void* instance) { return instance; }});
  return binding;
}

std::vector<Container::Match> Container::OwnMatches(TypeId contract) const {
  std::vector<Match> matches;
  for (const auto& binding : _bindings) {
    const auto found = std::ranges::find(binding->contracts, contract, &detail::Binding::Contract::type);
    if (found != binding->contracts.end()) matches.push_back({binding.get(), found->cast});
  }
  return matches;
}

std::vector<Container::Match> Container::Matches(TypeId contract) const {
  auto matches = OwnMatches(contract);
  // The parent is asked only when there is no match here. One binding of a child's hides all the
  // parent's for that contract; the two sets are never joined.
  return matches.empty() && _parent ? _parent->Matches(contract) : matches;
}

Container::Match Container::SingleMatch(TypeId contract, TypeId consumer) const {
  if (const auto settled = _settled.find(contract); settled != _settled.end()) return settled->second;
  const auto matches = Matches(contract);
  if (matches.size() != 1) {
    throw InvalidOperationException(fmt::format("{} binding for {}{}.", matches.empty() ? "No" : "More than one",
                                                contract.Name(), NeededBy(consumer)));
  }
  return _settled[contract] = matches.front();
}

std::shared_ptr<void> Container::InstanceOf(Match match, TypeId consumer) {
  // The owner makes the instance, so a parent's service gets its dependencies from the parent,
  // even when a child asked for it.
  const auto instance = match.binding->owner->Instantiate(*match.binding, consumer);
  // Shares ownership of the whole object but points at the interface, whose address can differ
  // from the object's under multiple inheritance.
  return {instance, match.cast(instance.get())};
}

std::shared_ptr<void> Container::Instantiate(detail::Binding& binding, TypeId consumer) {
  // Tested before `creating`, since both are set while `inject` runs for a shared service, and a
  // request from there must get the instance. A cycle through constructors finds no instance yet
  // and throws, as does a transient that needs itself.
  if (binding.instance) return binding.instance;
  if (binding.creating) {
    throw InvalidOperationException(
        fmt::format("Circular dependency on {}{}.", binding.type.Name(), NeededBy(consumer)));
  }

  std::vector<ExtraArgument> extras;
  // The values stay with the binding, so each new instance of a transient is offered the same
  // arguments.
  for (const auto& [type, value] : binding.arguments) extras.push_back({type, value.get()});
  Injection injection(*this, binding.type, std::move(extras));

  std::shared_ptr<void> instance;
  binding.creating = true;
  try {
    instance = binding.create(injection, consumer);
    if (!instance) ThrowMissing(binding.type);
    // Known before `SetDependencies` runs, so that two services can take each other there.
    if (!binding.transient) binding.instance = _instances.emplace_back(instance);
    if (binding.inject) binding.inject(instance.get(), injection);
  } catch (...) {
    binding.creating = false;
    // The next request then starts afresh instead of receiving a service whose injection failed.
    binding.instance.reset();
    throw;
  }
  binding.creating = false;
  return instance;
}

template <class T>
std::vector<T*> Container::OwnInstances() {
  std::vector<T*> instances;
  for (const auto match : OwnMatches(TypeId::Of<T>())) {
    if (match.binding->transient) throw InvalidOperationException("A transient binding cannot be driven.");
    instances.push_back(static_cast<T*>(InstanceOf(match, TypeId()).get()));
  }
  return instances;
}

void Container::Initialize() {
  // By index: making an instance may add bindings.
  for (std::size_t index = 0; index < _bindings.size(); ++index) {
    if (_bindings[index]->eager) Instantiate(*_bindings[index], TypeId());
  }
  const auto initializables = OwnInstances<IInitializable>();
  // Called only to make the instances. Otherwise a service that is merely disposable could be made
  // for the first time during `Dispose`.
  OwnInstances<IDisposable>();
  for (auto* receiver : OwnInstances<ITickable>()) Ticks().Add(*receiver);
  for (auto* receiver : OwnInstances<IFixedTickable>()) Ticks().AddFixed(*receiver);
  for (auto* receiver : OwnInstances<ILateTickable>()) Ticks().AddLate(*receiver);
  // Set before the calls, so that `Dispose` still does its work if one of them throws.
  _running = true;
  for (auto* initializable : initializables) initializable->Initialize();
}

void Container::Dispose() {
  // Makes a second call harmless, such as the destructor's after an explicit one, and skips a
  // container that was never initialised.
  if (!std::exchange(_running, false)) return;
  RunGuarded([this] {
    for (auto* receiver : OwnInstances<ITickable>()) Ticks().Remove(*receiver);
    for (auto* receiver : OwnInstances<IFixedTickable>()) Ticks().RemoveFixed(*receiver);
    for (auto* receiver : OwnInstances<ILateTickable>()) Ticks().RemoveLate(*receiver);
  });
  auto disposables = OwnInstances<IDisposable>();
  std::ranges::reverse(disposables);
  // Each call is guarded on its own, so that one failing service does not keep the rest from being
  // disposed.
  for (auto* disposable : disposables) RunGuarded([disposable] { disposable->Dispose(); });
}

}  // namespace mornetta

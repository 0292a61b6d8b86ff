#pragma once

#include <concepts>
#include <memory>

#include "engine/container/container.hpp"
#include "engine/scene/node.hpp"
#include "lib/runtime_state_machine/state_machine.hpp"

namespace Vantorel::RuntimeStateMachine {

inline namespace Implementations {

// Only resolves, so every state class needs a binding.
class StateFactory final : public IStateFactory {
 public:
  explicit StateFactory(mornetta::Container& container) : _container(container) {}

  using IStateFactory::Create;
  std::shared_ptr<IState> Create(StateType type) override { return type.ResolveIn(_container); }

 private:
  mornetta::Container& _container;
};

}  // namespace Implementations

inline namespace Tools {
namespace StateBindingExtensions {

// Each entry of `TAbstractState` gets a new `TState`.
template <std::derived_from<StateBase<>> TAbstractState, std::derived_from<TAbstractState> TState = TAbstractState>
void BindState(mornetta::Container& container) {
  container.Bind<TState>().template As<TAbstractState>().Transient();
}

}  // namespace StateBindingExtensions
}  // namespace Tools

inline namespace Installers {

// Binds the factory, and a transient machine for each trigger type listed. A machine of any other trigger type comes
// from `Container::Create`. The logger is for the application to bind.
template <class... Triggers>
struct RuntimeStateMachineInstaller {
  static void InstallBindings(mornetta::Container& container) {
    container.Bind<StateFactory>().As<IStateFactory>();
    (BindMachine<Triggers>(container), ...);
  }

  template <class TTrigger>
  static void BindMachine(mornetta::Container& container) {
    container.Bind<StateMachine<TTrigger>>().Transient();
  }
};

// Installs the same as its node enters the scene. Scenes share a container, so what is bound already is left alone.
template <class... Triggers>
class SceneRuntimeStateMachineInstaller final : public mornetta::Component {
 public:
  void SetDependencies(mornetta::Container& container) { InstallBindings(container); }

  static void InstallBindings(mornetta::Container& container) {
    using Installer = RuntimeStateMachineInstaller<>;
    if (!container.Has<IStateFactory>()) Installer::InstallBindings(container);
    ((container.Has<StateMachine<Triggers>>() ? void() : Installer::BindMachine<Triggers>(container)), ...);
  }
};

}  // namespace Installers

}  // namespace Vantorel::RuntimeStateMachine

#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/enum.hpp"
#include "engine/log/logger.hpp"
#include "lib/runtime_state_machine/abstractions.hpp"

namespace Vantorel::RuntimeStateMachine {
inline namespace Implementations {

// The part of `StateMachine` that does not depend on its trigger type.
class StateMachineBase : public IStateMachine, public mornetta::Object, public mornetta::IDisposable {
 public:
  enum class CallbackId {};

  Task<> Start(CancellationToken token) { return StartInternal(std::nullopt, std::move(token)); }
  template <class TPayload>
  Task<> Start(TPayload payload, CancellationToken token) {
    return StartInternal(detail::Payload::Of(std::move(payload)), std::move(token));
  }
  // The machine keeps its configuration, and can be started again.
  Task<> Stop(CancellationToken token);
  // Disposes the current state without exiting it.
  void Dispose() override;

  // Hooks run in the order in which they were added. One added in mid-round joins the next round; one removed is not
  // called again.
  void AddHook(std::shared_ptr<IStateMachineHook> hook);
  void RemoveHook(const std::shared_ptr<IStateMachineHook>& hook) { std::erase(_hooks, hook); }

  // Functions cannot be compared, so a callback is known by the id given here.
  CallbackId SubscribeOnStateChanged(std::function<void(IState&)> callback);
  void UnsubscribeOnStateChanged(CallbackId callback) { _onStateChanged.erase(callback); }

 protected:
  // By the trigger's full name, "Door.Open".
  using Transitions = std::map<std::string, StateType>;
  using OptionalPayload = std::optional<detail::Payload>;

  StateMachineBase(IStateFactory& factory, mornetta::Logger logger, std::string triggerTypeName);

  static void AddTransition(Transitions& transitions, const std::string& trigger, StateType target);
  Task<> FireInternal(std::string trigger, OptionalPayload payload, CancellationToken token);

  std::map<std::type_index, Transitions> _configurations;
  std::optional<StateType> _initialStateType;

 private:
  class Busy;

  Task<> StartInternal(OptionalPayload payload, CancellationToken token);
  StateType VerifyAndReturnStateType(const std::string& trigger) const;
  Task<> Enter(StateType type, OptionalPayload payload, CancellationToken token);
  IState::Entry MakeCurrent(const StateType& type, const OptionalPayload& payload);
  Task<> ExitCurrentState(std::optional<std::type_index> targetType, CancellationToken token);
  template <class HookPayload>
  Task<> RunHooks(Task<> (IStateMachineHook::*operation)(HookPayload, CancellationToken), HookPayload payload,
                  CancellationToken token);
  std::type_index CurrentType() const;
  std::string Name() const;

  IStateFactory& _factory;
  mornetta::Logger _logger;
  std::string _triggerTypeName;
  std::vector<std::shared_ptr<IStateMachineHook>> _hooks;
  std::map<CallbackId, std::function<void(IState&)>> _onStateChanged;
  int _callbacksSubscribed = 0;
  std::shared_ptr<IState> _currentState;
  bool _isCurrentDisposed = false;
  bool _isStarted = false;
  bool _isBusy = false;
};

// Firing a trigger exits and disposes the current state, then enters what the factory makes of the target class. A
// failure ends the task at that step and nothing is rolled back. A `Start`, `Fire` or `Stop` during another is refused.
// Make it with std::make_shared, or keep it alive until its task has ended.
template <mornetta::ScopedEnum TTrigger>
class StateMachine : public StateMachineBase {
 public:
  // A handle to the one table of a state class.
  class StateConfiguration {
   public:
    explicit StateConfiguration(Transitions& transitions) : _stateTypeByTrigger(transitions) {}

    template <std::derived_from<IState> T>
    StateConfiguration AllowTransition(TTrigger trigger) const {
      AddTransition(_stateTypeByTrigger, FullName(trigger), StateType::Of<T>());
      return *this;
    }

    std::optional<StateType> TryGetTargetStateType(TTrigger trigger) const {
      const auto found = _stateTypeByTrigger.find(FullName(trigger));
      return found == _stateTypeByTrigger.end() ? std::nullopt : std::optional(found->second);
    }

   private:
    Transitions& _stateTypeByTrigger;
  };

  StateMachine(IStateFactory& factory, const mornetta::Logger& logger)
      : StateMachineBase(factory, logger, std::string(mornetta::NameOf<TTrigger>())) {}

  // Transitions are looked up by the exact class of the current object.
  template <std::derived_from<IState> T>
  StateConfiguration Configure() {
    return StateConfiguration(_configurations[typeid(T)]);
  }

  template <std::derived_from<IState> T>
  StateMachine& SetInitialState() {
    Configure<T>();
    _initialStateType = StateType::Of<T>();
    return *this;
  }

  Task<> Fire(TTrigger trigger, CancellationToken token) {
    return FireInternal(FullName(trigger), std::nullopt, std::move(token));
  }
  template <class TPayload>
  Task<> Fire(TTrigger trigger, TPayload payload, CancellationToken token) {
    return FireInternal(FullName(trigger), detail::Payload::Of(std::move(payload)), std::move(token));
  }

 private:
  static std::string FullName(TTrigger trigger) {
    return fmt::format("{}.{}", mornetta::NameOf<TTrigger>(), mornetta::EnumName(trigger));
  }
};

}  // namespace Implementations
}  // namespace Vantorel::RuntimeStateMachine

/*
 * Moves a machine from state to state for `Start`, `Fire` and `Stop`, one at a time under a shared
 * busy flag. `Fire` looks up its target by the current object's class and the trigger's name.
 * `Enter` then exits and disposes the old state, has the factory make the new one, and awaits its
 * entry between two rounds of hooks, with the callbacks last. After a failure the fields keep what
 * they held at that step, and the next call goes on from there.
 */
#include "lib/runtime_state_machine/state_machine.hpp"

#include <algorithm>

namespace Vantorel::RuntimeStateMachine {

using mornetta::ArgumentException;
using mornetta::ArgumentNullException;
using mornetta::ClassName;

// Holds the machine for one `Start`, `Fire` or `Stop`, however that ends.
class StateMachineBase::Busy {
 public:
  explicit Busy(StateMachineBase& machine) : _isBusy(machine._isBusy) {
    // Tests and sets the flag in one step. When this throws, the destructor does not run, so the
    // transition under way keeps its hold.
    if (std::exchange(_isBusy, true)) {
      throw RuntimeStateMachineException(fmt::format("'{}' is in the middle of a transition.", machine.Name()));
    }
  }
  Busy(const Busy&) = delete;
  Busy& operator=(const Busy&) = delete;
  ~Busy() { _isBusy = false; }

 private:
  bool& _isBusy;
};

StateMachineBase::StateMachineBase(IStateFactory& factory, mornetta::Logger logger, std::string triggerTypeName)
    : _factory(factory), _logger(std::move(logger)), _triggerTypeName(std::move(triggerTypeName)) {}

void StateMachineBase::AddTransition(Transitions& transitions, const std::string& trigger, StateType target) {
  // An existing entry is left alone: a second target for "Door.Open" throws, and the first stays.
  if (!transitions.try_emplace(trigger, target).second) {
    throw ArgumentException(fmt::format("State '{}' is already configured for '{}' trigger.", target.Name(), trigger));
  }
}

void StateMachineBase::AddHook(std::shared_ptr<IStateMachineHook> hook) {
  if (!hook) throw ArgumentNullException("hook");
  if (std::ranges::find(_hooks, hook) != _hooks.end()) {
    const auto& attached = *hook;
    throw mornetta::InvalidOperationException(
        fmt::format("This hook already attached to the state machine {0}", mornetta::FullClassName(typeid(attached))));
  }
  _hooks.push_back(std::move(hook));
}

StateMachineBase::CallbackId StateMachineBase::SubscribeOnStateChanged(std::function<void(IState&)> callback) {
  if (!callback) throw ArgumentNullException("callback");
  // Ids count up from 1 and are not reused, so a stale id cannot remove a later callback. The
  // map's order is thus the order of subscription.
  const CallbackId id{++_callbacksSubscribed};
  _onStateChanged.emplace(id, std::move(callback));
  return id;
}

Task<> StateMachineBase::StartInternal(OptionalPayload payload, CancellationToken token) {
  if (_isStarted) throw RuntimeStateMachineException(fmt::format("'{}' is already started.", Name()));
  if (!_initialStateType) throw RuntimeStateMachineException(fmt::format("'{}' has no initial state.", Name()));
  const Busy busy(*this);
  _logger.LogDebug("State machine with trigger type: {0} has been started", _triggerTypeName);
  // Set before the entry, so a failed one leaves the machine started, and `Start` is refused until
  // `Stop` has cleared the flag.
  _isStarted = true;
  co_await Enter(*_initialStateType, std::move(payload), token);
}

Task<> StateMachineBase::FireInternal(std::string trigger, OptionalPayload payload, CancellationToken token) {
  const Busy busy(*this);
  // Looked up before anything is exited, so an unknown trigger leaves the current state running.
  const StateType target = VerifyAndReturnStateType(trigger);
  _logger.LogDebug("For state machine with trigger type: {0} triggered transition to the state: {1}", _triggerTypeName,
                   target.Name());
  co_await Enter(target, std::move(payload), token);
}

Task<> StateMachineBase::Stop(CancellationToken token) {
  const Busy busy(*this);
  co_await ExitCurrentState(std::nullopt, token);
  _currentState.reset();
  _isStarted = false;
}

void StateMachineBase::Dispose() {
  // The flag goes up before the call, so a state whose `Dispose` throws is not disposed a second
  // time.
  if (_currentState && !std::exchange(_isCurrentDisposed, true)) _currentState->Dispose();
}

StateType StateMachineBase::VerifyAndReturnStateType(const std::string& trigger) const {
  if (!_currentState) {
    throw RuntimeStateMachineException(
        fmt::format("State Machine '{}' is not initialized. Use 'Start' method", Name()));
  }
  const auto configuration = _configurations.find(CurrentType());
  if (configuration == _configurations.end()) {
    throw ArgumentException(
        fmt::format("State Machine '{}' has no configuration for '{}' state.", Name(), ClassName(CurrentType())));
  }
  const auto target = configuration->second.find(trigger);
  if (target == configuration->second.end()) {
    throw ArgumentException(
        fmt::format("State '{}' is not configured for '{}' trigger.", ClassName(CurrentType()), trigger));
  }
  return target->second;
}

template <class HookPayload>
Task<> StateMachineBase::RunHooks(Task<> (IStateMachineHook::*operation)(HookPayload, CancellationToken),
                                  HookPayload payload, CancellationToken token) {
  // Walks a copy, since a hook may add or remove hooks while it is awaited, which could invalidate
  // iterators into the member.
  for (const auto& hook : std::vector(_hooks)) {
    if (std::ranges::find(_hooks, hook) != _hooks.end()) co_await std::invoke(operation, hook, payload, token);
  }
}

Task<> StateMachineBase::Enter(StateType type, OptionalPayload payload, CancellationToken token) {
  co_await ExitCurrentState(type.Id(), token);
  const auto onEnter = MakeCurrent(type, payload);
  const HookEnterPayload entering{type.Id()};
  co_await RunHooks(&IStateMachineHook::OnBeforeEnter, entering, token);
  co_await onEnter(token);
  co_await RunHooks(&IStateMachineHook::OnAfterEnter, entering, token);
  for (const auto& [id, callback] : std::map(_onStateChanged)) {
    if (_onStateChanged.contains(id)) callback(*_currentState);
  }
}

// A state that refuses the payload never becomes current; one that lacks a plain entry does.
IState::Entry StateMachineBase::MakeCurrent(const StateType& type, const OptionalPayload& payload) {
  auto state = _factory.Create(type);
  if (!state) throw InvalidCastException(fmt::format("The factory made no '{}'.", type.Name()));
  auto entry = payload ? state->EntryFor(*payload) : nullptr;
  if (payload && !entry)
    throw InvalidCastException(fmt::format("State '{}' does not accept this payload.", type.Name()));

  _currentState = std::move(state);
  _isCurrentDisposed = false;
  if (entry) return entry;
  // A state built on `StateBase<TPayload>` passes this cast too, and its plain entry completes at
  // once. Only a state without any plain entry throws here, after it has become current.
  auto* pure = dynamic_cast<IPureState*>(_currentState.get());
  if (!pure) throw InvalidCastException(fmt::format("State '{}' needs a payload.", type.Name()));
  // The raw pointer stays valid during the entry: `_currentState` owns the object, and the busy
  // flag bars another transition from replacing it.
  return [pure](CancellationToken token) { return pure->OnEnter(std::move(token)); };
}

Task<> StateMachineBase::ExitCurrentState(std::optional<std::type_index> targetType, CancellationToken token) {
  // A disposed state stays current after a failed entry, and has nothing left to exit.
  if (!_currentState || _isCurrentDisposed) co_return;
  const HookExitPayload exiting{CurrentType(), targetType};
  co_await RunHooks(&IStateMachineHook::OnBeforeExit, exiting, token);
  co_await _currentState->OnExit(token);
  co_await RunHooks(&IStateMachineHook::OnAfterExit, exiting, token);
  // Comes after the last hook, so the hooks still find the state undisposed. If `OnExit` or a hook
  // throws, this is not reached, and the next transition exits the same object again. The
  // qualified name bypasses overrides in derived machines.
  StateMachineBase::Dispose();
}

// Gives the class of the object, not the one asked for. If the factory answers with a subclass,
// the enter hooks get the requested class, while the exit hooks and the trigger lookup use the
// subclass. Needs a current state.
std::type_index StateMachineBase::CurrentType() const {
  const IState& state = *_currentState;
  return typeid(state);
}

std::string StateMachineBase::Name() const { return ClassName(typeid(*this)); }

}  // namespace Vantorel::RuntimeStateMachine

/*
 * Runs the transitions of a state machine. A fired trigger is looked up in the table of the
 * current state's type; Enter then exits the old state, creates the target, calls its entry,
 * registers it for ticks and tells the callbacks, with hooks run around both the exit and the
 * entry. It all happens on the caller's stack, and _current may change inside a state function,
 * hook or callback that fires again. Start has to come before the first trigger.
 */
#include "foundation/util/state_machine.hpp"

#include <algorithm>
#include <array>
#include <typeinfo>

#include <fmt/format.h>

#include "engine/core/class_name.hpp"
#include "engine/core/errors.hpp"
#include "engine/tasks/frame_loop.hpp"

namespace mornetta {

// Takes the state's plain references out of the tickable manager, which must therefore still exist
// if a state is registered.
StateMachineBase::~StateMachineBase() { Unregister(); }

void StateMachineBase::SetDependencies(PlainClassFactory& plainClassFactory, TickableManager& tickableManager) {
  _factory = plainClassFactory;
  _tickableManager = tickableManager;
}

void StateMachineBase::Start() {
  if (std::exchange(_isInitialized, true)) throw Exception(fmt::format("'{}' is already started.", Name()));
  if (!_initialStateType) throw InvalidOperationException(fmt::format("'{}' has no initial state.", Name()));
  Enter(*_initialStateType, nullptr);
}

void StateMachineBase::AddTransition(Transitions& transitions, const Trigger& trigger, StateType target,
                                     TypeId stateBase) {
  // try_emplace leaves an existing target in place, so a second one for the same trigger is
  // refused and the first remains.
  if (!transitions.try_emplace(trigger.value, std::move(target)).second) {
    throw ArgumentException(
        fmt::format("State '{}' is already configured for '{}' trigger.", stateBase.Name(), trigger.text));
  }
}

void StateMachineBase::ThrowAbstract(TypeId state) {
  throw ArgumentException(fmt::format("'{}' must be a non-abstract type.", state.FullName()));
}

void StateMachineBase::ThrowNoEntry(TypeId entry) const {
  throw ArgumentException(fmt::format("State '{}' does not implement '{}'", _currentType.Name(), entry.FullName()));
}

void StateMachineBase::FireTrigger(const Trigger& trigger, const Entry& entry) {
  if (!_current) throw Exception(fmt::format("State Machine '{}' is not initialized. Use 'Start' method", Name()));

  // The lookup uses the exact type of the state; tables of its base classes are not consulted.
  const auto configuration = _configurations.find(_currentType);
  if (configuration == _configurations.end()) {
    if (!_strictMode) return;
    throw ArgumentException(
        fmt::format("State Machine '{}' has no configuration for '{}' state.", Name(), _currentType.Name()));
  }
  const auto target = configuration->second.find(trigger.value);
  if (target == configuration->second.end()) {
    if (!_strictMode) return;
    throw ArgumentException(
        fmt::format("State '{}' is not configured for '{}' trigger.", _currentType.Name(), trigger.text));
  }
  // The target stays in its std::map node even if more states are configured during the
  // transition.
  Enter(target->second, entry);
}

void StateMachineBase::AddHook(TypeId state, std::shared_ptr<IStateHook> hook) {
  if (!hook) throw ArgumentNullException("hook");
  auto& hooks = _hooks[state];
  // A hook added twice for one state still runs once.
  if (std::ranges::find(hooks, hook) == hooks.end()) hooks.push_back(std::move(hook));
}

void StateMachineBase::Enter(const StateType& type, const Entry& entry) {
  if (_current) Exit();
  _current = type.create();
  _currentType = type.id;

  RunHooks(StateHookType::BeforeEnter);
  entry ? entry(*_current) : _current->OnEnter();
  // Ticks start after the entry, so a state is not ticked before it is set up.
  Register();
  // A copy, as a callback may add another and move the vector's storage.
  for (const auto& callback : std::vector(_onStateChanged)) callback(*_current);
  RunHooks(StateHookType::AfterEnter);
}

void StateMachineBase::Exit() {
  // Ticks stop ahead of the exit work, so a state on its way out gets no more.
  Unregister();
  RunHooks(StateHookType::BeforeExit);
  _current->OnExit();
  RunHooks(StateHookType::AfterExit);
  _current->Dispose();
  _current->Retire();
  // The trigger may well have come from one of the state's own functions.
  KeepUntilFrameEnd(_current);
}

void StateMachineBase::RunHooks(StateHookType kind) {
  // In the order of StateHookType, whose value is the index: BeforeExit is 2 and picks
  // OnBeforeExit.
  static constexpr std::array kOperations{&IStateHook::OnBeforeEnter, &IStateHook::OnAfterEnter,
                                          &IStateHook::OnBeforeExit, &IStateHook::OnAfterExit};
  // A copy, as a hook may add or remove hooks.
  const auto hooks = _hooks[_currentType];
  for (const auto& hook : hooks) std::invoke(kOperations.at(static_cast<std::size_t>(kind)), *hook);
}

void StateMachineBase::Register() {
  // A nested transition has registered a state already.
  Unregister();
  _registered = _current;
  auto* state = _registered.get();
  if (auto* receiver = dynamic_cast<ITickable*>(state)) _tickableManager->Add(*receiver);
  if (auto* receiver = dynamic_cast<IFixedTickable*>(state)) _tickableManager->AddFixed(*receiver);
  if (auto* receiver = dynamic_cast<ILateTickable*>(state)) _tickableManager->AddLate(*receiver);
}

void StateMachineBase::Unregister() {
  // Cleared first, so a second call finds null; dynamic_cast then gives null as well and nothing
  // is removed.
  const auto state = std::exchange(_registered, nullptr);
  if (auto* receiver = dynamic_cast<ITickable*>(state.get())) _tickableManager->Remove(*receiver);
  if (auto* receiver = dynamic_cast<IFixedTickable*>(state.get())) _tickableManager->RemoveFixed(*receiver);
  if (auto* receiver = dynamic_cast<ILateTickable*>(state.get())) _tickableManager->RemoveLate(*receiver);
}

// The concrete machine's class, without its namespace.
std::string StateMachineBase::Name() const { return ClassName(typeid(*this)); }

}  // namespace mornetta

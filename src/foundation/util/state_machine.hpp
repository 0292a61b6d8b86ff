/*
 * Moves an object between states on triggers, with transition tables filled in through chained
 * calls. StateMachine turns the static types into StateType and Trigger values, and
 * StateMachineBase does the work on those. SetDependencies has to come before the first state is
 * entered, as the factory it supplies creates the states. Fire leads to FireTrigger, whose Entry,
 * if there is one, hands the payload to the new state.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/enum.hpp"
#include "engine/scene/factories.hpp"
#include "foundation/util/payload.hpp"
#include "foundation/util/state.hpp"

namespace mornetta {

struct IStateMachine {
  virtual ~IStateMachine() = default;
};

// The part of `StateMachine` that does not depend on its types.
class StateMachineBase : public IStateMachine {
 public:
  enum class StateHookType { BeforeEnter, AfterEnter, BeforeExit, AfterExit };

  ~StateMachineBase() override;

  // Needed before the start and before AddStateHook creates a hook; both objects are used for as
  // long as the machine runs.
  void SetDependencies(PlainClassFactory& plainClassFactory, TickableManager& tickableManager);
  void Start();

  template <class THookedState, class TStateHook>
  std::shared_ptr<TStateHook> AddStateHook() {
    auto hook = _factory->Create<TStateHook>();
    AddStateHook<THookedState>(hook);
    return hook;
  }
  template <class THookedState>
  void AddStateHook(std::shared_ptr<IStateHook> hook) {
    AddHook(TypeId::Of<THookedState>(), std::move(hook));
  }
  template <class THookedState>
  void RemoveStateHook(const IStateHook& hook) {
    std::erase_if(_hooks[TypeId::Of<THookedState>()], [&](const auto& other) { return other.get() == &hook; });
  }
  // Removes hooks of classes derived from TStateHook too.
  template <class THookedState, class TStateHook>
  void RemoveStateHooks() {
    std::erase_if(_hooks[TypeId::Of<THookedState>()],
                  [](const auto& hook) { return dynamic_cast<TStateHook*>(hook.get()) != nullptr; });
  }

  // The exact class of the current state; empty before the start.
  TypeId CurrentStateType() const { return _currentType; }

 protected:
  struct StateType {
    TypeId id;
    std::function<std::shared_ptr<StateBase>()> create;
  };

  // The value is the key in the table; the text serves error messages.
  struct Trigger {
    int value;
    std::string text;
  };
  using Transitions = std::map<int, StateType>;
  using Entry = std::function<void(StateBase&)>;

  static void AddTransition(Transitions& transitions, const Trigger& trigger, StateType target, TypeId stateBase);
  [[noreturn]] static void ThrowAbstract(TypeId state);
  [[noreturn]] void ThrowNoEntry(TypeId entry) const;
  // Without an entry, the state's plain `OnEnter` is called.
  void FireTrigger(const Trigger& trigger, const Entry& entry);

  Injected<PlainClassFactory> _factory;
  std::map<TypeId, Transitions> _configurations;
  std::optional<StateType> _initialStateType;
  std::vector<Entry> _onStateChanged;
  bool _strictMode = false;
  std::shared_ptr<StateBase> _current;

 private:
  void AddHook(TypeId state, std::shared_ptr<IStateHook> hook);
  void Enter(const StateType& type, const Entry& entry);
  void Exit();
  void RunHooks(StateHookType kind);
  void Register();
  void Unregister();
  std::string Name() const;

  Injected<TickableManager> _tickableManager;
  std::map<TypeId, std::vector<std::shared_ptr<IStateHook>>> _hooks;
  // Changes with _current on entry and is still the old type while the exit hooks run.
  TypeId _currentType;
  // The state that gets ticks. It is null during an entry, when _current is already set.
  std::shared_ptr<StateBase> _registered;
  bool _isInitialized = false;
};

// Firing a trigger exits the current state and enters a new object of the target type. A trigger fired meanwhile runs
// a whole nested transition, and the outer one goes on with the state that is current then.
template <class TContext, class TState, class TTrigger>
class StateMachine : public StateMachineBase {
 public:
  // Keeps references into the machine, so it must not outlive it. Copies share the table, which
  // lets AllowTransition return one for chaining.
  class StateConfiguration {
   public:
    StateConfiguration(StateMachine& machine, Transitions& transitions)
        : _machine(machine), _stateTypeByTrigger(transitions) {}

    template <class T>
    StateConfiguration AllowTransition(TTrigger trigger) const {
      AddTransition(_stateTypeByTrigger, Describe(trigger), _machine.template TypeOf<T>(), TypeId::Of<TState>());
      return *this;
    }

    std::optional<TypeId> TryGetTargetStateType(TTrigger trigger) const {
      const auto found = _stateTypeByTrigger.find(static_cast<int>(trigger));
      return found == _stateTypeByTrigger.end() ? std::nullopt : std::optional(found->second.id);
    }

   private:
    StateMachine& _machine;
    Transitions& _stateTypeByTrigger;
  };

  // A strict machine refuses with an error what another ignores.
  StateMachine& SetStrictMode(bool mode = true) {
    _strictMode = mode;
    return *this;
  }

  template <class T>
  StateMachine& SetInitialState(bool enterImmediately = true) {
    // Gives the state a table even if no transition is added; with none, a strict machine reports
    // the trigger as not configured, rather than the state.
    Configure<T>();
    _initialStateType = TypeOf<T>();
    // The state's entry runs inside this call, so transitions, hooks and callbacks that it relies
    // on come before it.
    if (enterImmediately) Start();
    return *this;
  }

  StateMachine& OnStateChanged(std::function<void(TState&)> callback) {
    // The static_cast holds because TypeOf accepts only classes derived from TState.
    _onStateChanged.push_back(
        [callback = std::move(callback)](StateBase& state) { callback(static_cast<TState&>(state)); });
    return *this;
  }

  // A handle to the one table of that state.
  template <class T>
  StateConfiguration Configure() {
    return {*this, _configurations[TypeOf<T>().id]};
  }

  void Fire(TTrigger trigger) { FireTrigger(Describe(trigger), nullptr); }

  // For a state that accepts a base of the payload, name that base: `Fire<std::shared_ptr<Base>>(trigger, derived)`.
  template <class TPayload>
  void Fire(TTrigger trigger, TPayload payload) {
    // Checked before the lookup, so an empty payload leaves the current state as it was.
    RequirePayload(payload);
    // Capturing by reference works as the entry runs before FireTrigger returns. The state gets a
    // copy of the payload.
    FireTrigger(Describe(trigger), [&](StateBase& state) {
      auto* entry = dynamic_cast<IEnterStatePayloaded<TPayload>*>(&state);
      if (!entry) ThrowNoEntry(TypeId::Of<IEnterStatePayloaded<TPayload>>());
      entry->OnEnter(payload);
    });
  }

  std::shared_ptr<TState> CurrentState() const { return std::static_pointer_cast<TState>(_current); }

 protected:
  explicit StateMachine(TContext& context) : _context(context) {}

 private:
  static Trigger Describe(TTrigger trigger) {
    return {static_cast<int>(trigger), std::string(NameOf<TTrigger>()).append(".").append(DeclaredEnumName(trigger))};
  }

  template <class T>
  StateType TypeOf() {
    static_assert(std::derived_from<T, TState>);
    // An abstract class is turned down when it is configured, at run time, and not by the
    // compiler.
    if constexpr (std::is_abstract_v<T>) {
      ThrowAbstract(TypeId::Of<T>());
    } else {
      const auto type = RuntimeType<StateBase, TContext>::template Of<T>();
      // Captures the machine, which therefore has to stay at its address.
      return {type.id, [this, type] { return _factory->Create(type, _context); }};
    }
  }

  TContext& _context;
};

}  // namespace mornetta

#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/container/container.hpp"
#include "engine/core/class_name.hpp"
#include "engine/tasks/task.hpp"
#include "lib/runtime_state_machine/payload.hpp"

namespace Vantorel::RuntimeStateMachine {

using mornetta::CancellationToken;
using mornetta::Task;

inline namespace Abstractions {

class IState : public mornetta::Object, public mornetta::IDisposable {
 public:
  using Entry = std::function<Task<>(CancellationToken)>;

  virtual Task<> OnExit(CancellationToken token) = 0;

  // The `OnEnter` that takes this payload, bound to it; empty when the state has none.
  Entry EntryFor(const detail::Payload& payload) const {
    for (const auto& bind : _payloadedEntries) {
      if (auto entry = bind(payload)) return entry;
    }
    return nullptr;
  }

 private:
  template <class TPayload>
  friend class IPayloadedState;

  std::vector<std::function<Entry(const detail::Payload&)>> _payloadedEntries;
};

class IPureState : public virtual IState {
 public:
  virtual Task<> OnEnter(CancellationToken token) = 0;
};

// Also accepts payloads of a type derived from `TPayload`, or from what it points to.
template <class TPayload>
class IPayloadedState : public virtual IState {
 public:
  virtual Task<> OnEnter(TPayload payload, CancellationToken token) = 0;

 protected:
  IPayloadedState() {
    _payloadedEntries.push_back([this](const detail::Payload& offered) -> Entry {
      const auto payload = offered.As<TPayload>();
      if (!payload) return nullptr;
      return [this, payload](CancellationToken token) { return OnEnter(*payload, token); };
    });
  }
};

// `StateBase<>` takes no payload.
template <class TPayload = void>
class StateBase;

template <>
class StateBase<void> : public IPureState {
 protected:
  StateBase() = default;
};

template <class TPayload>
class StateBase : public StateBase<>, public IPayloadedState<TPayload> {
 public:
  Task<> OnEnter(TPayload payload, CancellationToken token) override = 0;
  Task<> OnEnter(CancellationToken) final { return mornetta::CompletedTask(); }
};

}  // namespace Abstractions

inline namespace Data {

// A state class as a value.
class StateType {
 public:
  template <std::derived_from<IState> T>
  static StateType Of() {
    return {typeid(T),
            [](mornetta::Container& container) -> std::shared_ptr<IState> { return container.ResolveShared<T>(); }};
  }

  std::type_index Id() const { return _id; }
  std::string Name() const { return mornetta::ClassName(_id); }
  // The container knows types only at compile time, so the way to ask it travels with the value.
  std::shared_ptr<IState> ResolveIn(mornetta::Container& container) const { return _resolve(container); }

  bool operator==(const StateType& other) const { return _id == other._id; }

 private:
  using Resolver = std::shared_ptr<IState> (*)(mornetta::Container&);

  StateType(std::type_index id, Resolver resolve) : _id(id), _resolve(resolve) {}

  std::type_index _id;
  Resolver _resolve;
};

struct HookEnterPayload {
  // As it was asked for: the object may be of a subclass.
  std::type_index TargetType;
};

struct HookExitPayload {
  std::type_index CurrentType;
  // None when the machine is stopping.
  std::optional<std::type_index> TargetType;
};

inline namespace Exceptions {

// A misuse of the machine's life cycle.
class RuntimeStateMachineException : public mornetta::Exception {
 public:
  using Exception::Exception;
};

// A state object cannot be entered in the way that was asked.
class InvalidCastException : public mornetta::Exception {
 public:
  using Exception::Exception;
};

}  // namespace Exceptions
}  // namespace Data

inline namespace Abstractions {

struct IStateMachine {
  virtual ~IStateMachine() = default;
};

// Is awaited around every exit and entry of the machine that it is attached to.
class IStateMachineHook : public mornetta::Object {
 public:
  virtual Task<> OnBeforeEnter(HookEnterPayload payload, CancellationToken token) = 0;
  virtual Task<> OnAfterEnter(HookEnterPayload payload, CancellationToken token) = 0;
  virtual Task<> OnBeforeExit(HookExitPayload payload, CancellationToken token) = 0;
  virtual Task<> OnAfterExit(HookExitPayload payload, CancellationToken token) = 0;
};

class IStateFactory {
 public:
  virtual ~IStateFactory() = default;

  virtual std::shared_ptr<IState> Create(StateType type) = 0;

  template <std::derived_from<IState> T>
  std::shared_ptr<T> Create() {
    auto state = std::dynamic_pointer_cast<T>(Create(StateType::Of<T>()));
    if (!state) throw InvalidCastException("The factory made no '" + mornetta::ClassName(typeid(T)) + "'.");
    return state;
  }
};

}  // namespace Abstractions

}  // namespace Vantorel::RuntimeStateMachine

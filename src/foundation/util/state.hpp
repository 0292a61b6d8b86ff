#pragma once

#include "engine/container/lifecycle.hpp"
#include "engine/core/object.hpp"

namespace mornetta {

struct IStateContext {};

// A state lives for one visit. Once disposed it counts as destroyed: its owned subscriptions end and `Ref`s to it are
// false, while its routines run on.
class StateBase : public Object, public IDisposable {
 public:
  virtual void OnEnter() = 0;
  virtual void OnExit() = 0;

 private:
  friend class StateMachineBase;

  void Retire() {
    MarkDestroyed();
    FinishDestruction();
  }
};

template <class TContext>
class IState : public StateBase {
 public:
  virtual TContext& Context() const = 0;
};

template <class TPayload>
struct IEnterStatePayloaded {
  virtual ~IEnterStatePayloaded() = default;
  virtual void OnEnter(TPayload payload) = 0;
};

// Is called around every entry and exit of the state type that it is attached to.
class IStateHook : public Object {
 public:
  virtual void OnBeforeEnter() {}
  virtual void OnAfterEnter() {}
  virtual void OnBeforeExit() {}
  virtual void OnAfterExit() {}
};

}  // namespace mornetta

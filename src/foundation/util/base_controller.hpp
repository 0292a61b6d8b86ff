/*
 * Gives controllers a shared record of their state, which starts as pending. Run and Stop merely
 * set it and return a finished task, so an override adds the real work and calls the base version
 * to keep the state right. Other states are for derived classes to set.
 */
#pragma once

#include "engine/core/object.hpp"
#include "engine/tasks/task.hpp"

namespace mornetta {

enum class ControllerState { Pending = 0, Run = 1, Stop = 2, Failed = 3, Complete = 4 };

// The base of a long-running controller; `BaseController<T>` is one that is run with a request.
template <class T = void>
class BaseController;

template <>
class BaseController<void> : public Object {
 public:
  ControllerState CurrentControllerState() const { return CurrentState; }

  virtual Task<> Run() { return Become(ControllerState::Run); }
  virtual Task<> Stop() { return Become(ControllerState::Stop); }

 protected:
  BaseController() = default;

  ControllerState CurrentState = ControllerState::Pending;

 private:
  Task<> Become(ControllerState state) {
    CurrentState = state;
    return CompletedTask();
  }
};

template <class T>
class BaseController : public BaseController<> {
 public:
  // Sealed, so that a controller with a request puts its work into the overload that takes one.
  Task<> Run() final { return BaseController<>::Run(); }
  virtual Task<> Run(T /*data*/) { return Run(); }

 protected:
  BaseController() = default;
};

}  // namespace mornetta

#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/errors.hpp"
#include "engine/core/object.hpp"
#include "engine/tasks/cancellation.hpp"

namespace mornetta {

enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };

template <class T = void>
class Task;

namespace detail {

class TaskState : public std::enable_shared_from_this<TaskState> {
 public:
  TaskState() = default;
  TaskState(const TaskState&) = delete;
  TaskState& operator=(const TaskState&) = delete;
  ~TaskState();

  TaskStatus Status() const { return _status; }
  // Ends the task, as a success when there is no failure, and resumes its waiters. False when it had ended.
  bool Finish(std::exception_ptr failure = nullptr);
  bool Cancel();
  void CancelWith(const CancellationToken& token);
  // Runs when the task ends; at once when it has.
  void Then(std::function<void()> continuation);
  // Whoever takes the failure answers for it: it is no longer logged.
  std::exception_ptr TakeFailure();

 private:
  TaskStatus _status = TaskStatus::Pending;
  std::exception_ptr _failure;
  bool _observed = false;
  std::vector<std::function<void()>> _continuations;
  Subscriptions _cancellations;
};

template <class T>
struct ValueState : TaskState {
  std::optional<T> value;
};

template <class T>
using StateOf = std::conditional_t<std::is_void_v<T>, TaskState, ValueState<T>>;

// One suspended routine. The routines that wait are listed, so that shut-down can unwind them.
class Waiter {
 public:
  explicit Waiter(std::shared_ptr<TaskState> state) : _state(std::move(state)) {}

  bool await_ready() const;
  void await_suspend(std::coroutine_handle<> routine);
  void await_resume() const;

 protected:
  std::shared_ptr<TaskState> _state;
};

class PromiseBase {
 public:
  PromiseBase(std::shared_ptr<TaskState> state, std::shared_ptr<Object> owner);
  PromiseBase(const PromiseBase&) = delete;
  PromiseBase& operator=(const PromiseBase&) = delete;
  ~PromiseBase();

  // Frees the routine's frame, parameters included, before its waiters resume.
  struct Finisher : std::suspend_always {
    PromiseBase* promise;
    void await_suspend(std::coroutine_handle<> routine) const noexcept;
  };

  std::suspend_never initial_suspend() const noexcept { return {}; }
  Finisher final_suspend() noexcept { return {{}, this}; }
  void unhandled_exception() { _failure = std::current_exception(); }

 protected:
  template <class First, class... Rest>
  static std::shared_ptr<Object> OwnerOf(First& first, Rest&...) {
    // Only whether the type is complete, so that a forward-declared one can be asked about.
    if constexpr (requires { sizeof(First); }) {  // NOLINT(bugprone-sizeof-expression)
      if constexpr (std::derived_from<First, Object>) return const_cast<std::remove_const_t<First>&>(first).Pin();
    }
    return nullptr;
  }
  static std::shared_ptr<Object> OwnerOf() { return nullptr; }

  std::shared_ptr<TaskState> _state;

 private:
  std::shared_ptr<Object> _owner;
  std::exception_ptr _failure;
};

template <class T>
struct Returning : PromiseBase {
  using PromiseBase::PromiseBase;
  void return_value(T value) { static_cast<ValueState<T>&>(*_state).value = std::move(value); }
};

template <>
struct Returning<void> : PromiseBase {
  using PromiseBase::PromiseBase;
  void return_void() {}
};

}  // namespace detail

// The outcome of a routine, which runs at once up to its first wait and goes on whether or not the task is kept. Any
// number of routines may await it. A failure that nobody awaits is logged; a cancellation is silent.
template <class T>
class [[nodiscard]] Task {
 public:
  struct promise_type : detail::Returning<T> {
    template <class... Args>
    explicit promise_type(Args&... args)
        : detail::Returning<T>(std::make_shared<detail::StateOf<T>>(), detail::PromiseBase::OwnerOf(args...)) {}
    Task get_return_object() { return Task(this->_state); }
  };

  explicit Task(std::shared_ptr<detail::TaskState> state) : _state(std::move(state)) {}
  // Any task can be awaited for its end alone.
  template <class Other>
    requires std::is_void_v<T>
  Task(const Task<Other>& other) : _state(other.State()) {}

  TaskStatus Status() const { return _state->Status(); }
  bool IsCompleted() const { return Status() != TaskStatus::Pending; }
  // The result of a task that has ended, or its failure thrown.
  T Result() const {
    if (!IsCompleted()) throw InvalidOperationException("The task has not ended yet.");
    return operator co_await().await_resume();
  }
  // Says that not awaiting is meant.
  void Forget() const {}

  auto operator co_await() const {
    struct Awaiter : detail::Waiter {
      using Waiter::Waiter;
      T await_resume() const {
        Waiter::await_resume();
        if constexpr (!std::is_void_v<T>) return *static_cast<detail::ValueState<T>&>(*_state).value;
      }
    };
    return Awaiter(_state);
  }

  const std::shared_ptr<detail::TaskState>& State() const { return _state; }

 private:
  std::shared_ptr<detail::TaskState> _state;
};

// A task that is ended by hand. Copies are the same source; when the last one goes, the task is cancelled.
template <class T = void>
class CompletionSource {
 public:
  CompletionSource() = default;
  explicit CompletionSource(const CancellationToken& token) { _shared->state->CancelWith(token); }

  Task<T> GetTask() const { return Task<T>(_shared->state); }
  bool IsCompleted() const { return _shared->state->Status() != TaskStatus::Pending; }

  bool TrySetResult() const
    requires std::is_void_v<T>
  {
    return _shared->state->Finish();
  }
  template <std::convertible_to<T> Value = T>
  bool TrySetResult(Value&& value) const {
    if (IsCompleted()) return false;
    _shared->state->value = std::forward<Value>(value);
    return _shared->state->Finish();
  }
  bool TrySetException(std::exception_ptr failure) const { return _shared->state->Finish(std::move(failure)); }
  bool TrySetCanceled() const { return _shared->state->Cancel(); }

 private:
  struct Shared {
    std::shared_ptr<detail::StateOf<T>> state = std::make_shared<detail::StateOf<T>>();
    ~Shared() { state->Cancel(); }
  };
  std::shared_ptr<Shared> _shared = std::make_shared<Shared>();
};

Task<> CompletedTask();

template <class T>
Task<T> TaskFromResult(T value) {
  co_return value;
}

// Ends when all have succeeded, or with the first that fails or is cancelled.
Task<> WhenAll(const std::vector<Task<>>& tasks);
// Ends as the first to end does, with its index. The others run on.
Task<int> WhenAny(const std::vector<Task<>>& tasks);
// Stops waiting when the token is cancelled; the task itself runs on.
Task<> WithCancellation(const Task<>& task, const CancellationToken& token);
// True when the task was cancelled, instead of unwinding the caller with it.
Task<bool> SuppressCancellation(Task<> task);

int LiveRoutineCount();
// Ends every wait with a cancellation, newest first. No routine can wait again while this runs.
void UnwindAllRoutines();

}  // namespace mornetta

/*
 * Runs coroutines as tasks, each with a state that holds its status, failure and continuations. An
 * await puts the routine's handle into one shared table under a number, and leaves the awaited
 * state a continuation that resumes that number. A routine that ends destroys its frame and then
 * finishes its state, which resumes whoever waits. WhenAll, WhenAny and WithCancellation are built
 * on the same continuations. The table has no lock, so all of this must stay on one thread.
 */
#include "engine/tasks/task.hpp"

#include <cstdint>
#include <map>

#include "engine/core/console.hpp"
#include "engine/tasks/frame_loop.hpp"

namespace mornetta {
namespace {

struct Routines {
  std::map<std::uint64_t, std::coroutine_handle<>> waiting;
  std::uint64_t nextWait = 0;
  int live = 0;
  bool unwinding = false;

  // Does nothing when shut-down has resumed the routine already.
  void Resume(std::uint64_t wait) {
    // The entry leaves the table before the routine runs, so a handle is resumed once at most, and
    // the routine is free to add its next wait.
    if (const auto entry = waiting.extract(wait)) entry.mapped().resume();
  }
};

Routines& AllRoutines() {
  static Routines routines;
  return routines;
}

bool IsCancellation(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const OperationCanceled&) {
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace

namespace detail {

TaskState::~TaskState() {
  // A failure that nobody took is logged here, or it would vanish. Cancellation has a status of
  // its own and is not logged.
  if (_status == TaskStatus::Faulted && !_observed) Console::LogException(_failure);
}

bool TaskState::Finish(std::exception_ptr failure) {
  if (_status != TaskStatus::Pending) return false;
  // A continuation may drop the last other reference to this state. The status is set before they
  // run, so they find the task finished, and the first result stands: a later Finish returns
  // false.
  const auto self = shared_from_this();
  _status = !failure ? TaskStatus::Succeeded : IsCancellation(failure) ? TaskStatus::Canceled : TaskStatus::Faulted;
  _failure = std::move(failure);
  _cancellations.Clear();
  for (const auto& continuation : std::exchange(_continuations, {})) RunGuarded(continuation);
  return true;
}

bool TaskState::Cancel() {
  return _status == TaskStatus::Pending && Finish(std::make_exception_ptr(OperationCanceled()));
}

void TaskState::CancelWith(const CancellationToken& token) {
  // The bare pointer holds because the subscription belongs to this state, and Finish clears it. A
  // token cancelled already finishes the state inside this call, so a shared pointer must own it
  // by then.
  _cancellations += token.Register([this] { Cancel(); });
}

void TaskState::Then(std::function<void()> continuation) {
  if (_status == TaskStatus::Pending) {
    _continuations.push_back(std::move(continuation));
  } else {
    continuation();
  }
}

std::exception_ptr TaskState::TakeFailure() {
  _observed = true;
  return _failure;
}

// During unwinding no await suspends, so a routine that awaits while it cleans up cannot enter the
// table again.
bool Waiter::await_ready() const { return _state->Status() != TaskStatus::Pending || AllRoutines().unwinding; }

void Waiter::await_suspend(std::coroutine_handle<> routine) {
  const auto wait = AllRoutines().nextWait++;
  AllRoutines().waiting.emplace(wait, routine);
  // The number is kept, not the handle, which may belong to a destroyed routine by the time the
  // task finishes.
  _state->Then([wait] { AllRoutines().Resume(wait); });
}

void Waiter::await_resume() const {
  // A routine resumed while its task is still pending was woken by the unwinding, and this throw
  // is what runs its destructors.
  if (_state->Status() == TaskStatus::Pending || AllRoutines().unwinding) throw OperationCanceled();
  if (const auto failure = _state->TakeFailure()) std::rethrow_exception(failure);
}

PromiseBase::PromiseBase(std::shared_ptr<TaskState> state, std::shared_ptr<Object> owner)
    : _state(std::move(state)), _owner(std::move(owner)) {
  ++AllRoutines().live;
}

PromiseBase::~PromiseBase() {
  --AllRoutines().live;
  // Whoever resumed the routine may still be inside one of the owner's functions.
  if (_owner) KeepUntilFrameEnd(std::move(_owner));
}

void PromiseBase::Finisher::await_suspend(std::coroutine_handle<> routine) const noexcept {
  // The promise lives in the frame that destroy frees, so both members are moved out first. The
  // state finishes last, so that continuations run when the routine's locals are gone.
  const auto state = std::move(promise->_state);
  auto failure = std::move(promise->_failure);
  routine.destroy();
  state->Finish(std::move(failure));
}

}  // namespace detail

Task<> CompletedTask() { co_return; }

Task<> WhenAll(const std::vector<Task<>>& tasks) {
  if (tasks.empty()) return CompletedTask();
  const CompletionSource<> all;
  const auto left = std::make_shared<std::size_t>(tasks.size());
  for (const auto& task : tasks) {
    // The state holds this continuation, so a shared pointer to it in the capture would be a
    // cycle. The first failure ends the whole; a later one is not taken here, so it is logged
    // unless someone else takes it.
    task.State()->Then([all, left, state = task.State().get()] {
      if (all.IsCompleted()) return;
      if (auto failure = state->TakeFailure()) {
        all.TrySetException(std::move(failure));
      } else if (--*left == 0) {
        all.TrySetResult();
      }
    });
  }
  return all.GetTask();
}

Task<int> WhenAny(const std::vector<Task<>>& tasks) {
  if (tasks.empty()) throw ArgumentException("There is no task to wait for.", "tasks");
  const CompletionSource<int> any;
  for (int index = 0; const auto& task : tasks) {
    // The first task to end decides, by failure as well as by success. If the second of three
    // succeeds first, the result is 1.
    task.State()->Then([any, index, state = task.State().get()] {
      if (any.IsCompleted()) return;
      if (auto failure = state->TakeFailure()) {
        any.TrySetException(std::move(failure));
      } else {
        any.TrySetResult(index);
      }
    });
    ++index;
  }
  return any.GetTask();
}

Task<> WithCancellation(const Task<>& task, const CancellationToken& token) {
  // The token is tied to a new task around the given one, so cancelling ends this wait while the
  // task itself runs on.
  Task<> wait = WhenAll({task});
  wait.State()->CancelWith(token);
  return wait;
}

Task<bool> SuppressCancellation(Task<> task) {
  try {
    co_await task;
  } catch (const OperationCanceled&) {
    co_return true;
  }
  co_return false;
}

int LiveRoutineCount() { return AllRoutines().live; }

void UnwindAllRoutines() {
  auto& routines = AllRoutines();
  // Goes from the newest wait to the oldest. The flag must be up before the first resume, as it
  // makes every await throw, and each pass takes one entry out, so the loop ends.
  routines.unwinding = true;
  while (!routines.waiting.empty()) routines.Resume(routines.waiting.rbegin()->first);
  routines.unwinding = false;
}

}  // namespace mornetta

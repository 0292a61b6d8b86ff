#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/errors.hpp"

namespace com::vantorel::common_utils::extensions {

// One run through a lazy sequence: a coroutine that goes on to its next element at each step. Destroying the cursor
// releases whatever it is walking.
template <class T>
class Cursor {
 public:
  // Yielded in place of a T for an element that comes from no inner walk.
  struct Single {
    T item;
  };

  struct promise_type {
    Cursor get_return_object() { return Cursor(this); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    std::suspend_always yield_value(T element) { return Produce(std::move(element), true); }
    std::suspend_always yield_value(Single single) { return Produce(std::move(single.item), false); }
    void return_void() const {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always Produce(T element, bool fromWalk) {
      produced.emplace(std::move(element));
      isWalking = fromWalk;
      return {};
    }

    std::optional<T> produced;
    bool isWalking = false;
    std::exception_ptr failure;
  };

  // False at the end, and ever after an error.
  bool MoveNext() {
    // Taken out for the step, so that the cursor is finished unless the step produces an element.
    auto program = std::move(_program);
    if (!program) return false;
    const auto routine = Handle::from_promise(*program);
    routine.resume();
    if (program->failure) std::rethrow_exception(program->failure);
    if (routine.done()) return false;
    _current.emplace(std::move(*program->produced));
    _program = std::move(program);
    return true;
  }

  // None before the first element; the last one stays after the end.
  const std::optional<T>& Current() const { return _current; }

  // Ends a walk in progress, and the cursor with it. Outside a walk there is nothing to release.
  void Dispose() {
    if (_program && _program->isWalking) _program.reset();
  }

  [[noreturn]] void Reset() { throw mornetta::NotSupportedException("A cursor cannot be reset."); }

 private:
  using Handle = std::coroutine_handle<promise_type>;
  struct Destroy {
    void operator()(promise_type* promise) const { Handle::from_promise(*promise).destroy(); }
  };

  explicit Cursor(promise_type* program) : _program(program) {}

  std::unique_ptr<promise_type, Destroy> _program;
  std::optional<T> _current;
};

// An input range that runs its program anew for each enumeration. Like a standard view it must outlive its cursors
// and iterators. Making one allocates nothing, and each enumeration allocates once.
template <class T, class Program>
class Sequence {
 public:
  class Iterator {
   public:
    using value_type = T;
    using difference_type = std::ptrdiff_t;

    explicit Iterator(Cursor<T> cursor) : _cursor(std::move(cursor)) { ++*this; }

    const T& operator*() const { return _cursor.Current().value(); }
    Iterator& operator++() {
      _ended = !_cursor.MoveNext();
      return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t) const { return _ended; }

   private:
    Cursor<T> _cursor;
    bool _ended = false;
  };

  explicit Sequence(Program program) : _program(std::move(program)) {}

  Cursor<T> GetCursor() const& { return _program.Run(); }
  Cursor<T> GetCursor() const&& = delete;

  Iterator begin() const { return Iterator(GetCursor()); }
  std::default_sentinel_t end() const { return {}; }

 private:
  mutable Program _program;  // the caller's functions and views need not be const
};

}  // namespace com::vantorel::common_utils::extensions

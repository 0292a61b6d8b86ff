#pragma once

#include <functional>
#include <initializer_list>
#include <memory>

#include "engine/core/event.hpp"

namespace mornetta {

namespace detail {
struct CancellationState;
}

// The default token is never cancelled.
class CancellationToken {
 public:
  CancellationToken() = default;

  bool IsCancellationRequested() const;
  void ThrowIfCancellationRequested() const;
  // Calls back on cancellation; at once when that has happened.
  Subscription Register(std::function<void()> callback) const;

 private:
  friend class CancellationTokenSource;
  std::shared_ptr<detail::CancellationState> _state;
};

// Copies are the same source.
class CancellationTokenSource {
 public:
  CancellationTokenSource();
  // A source that any of the tokens cancels too.
  static CancellationTokenSource Linked(std::initializer_list<CancellationToken> tokens);

  void Cancel() const;
  bool IsCancellationRequested() const { return _token.IsCancellationRequested(); }
  CancellationToken Token() const { return _token; }

 private:
  CancellationToken _token;
};

}  // namespace mornetta

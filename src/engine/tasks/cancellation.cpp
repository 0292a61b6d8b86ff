/*
 * Carries a request to cancel from a source to its tokens, which share one state. Cancelling sets
 * a flag that never goes back and raises an event for the registered callbacks; a linked source is
 * itself such a callback on other tokens.
 */
#include "engine/tasks/cancellation.hpp"

#include <utility>

#include "engine/core/errors.hpp"

namespace mornetta {

struct detail::CancellationState : std::enable_shared_from_this<CancellationState> {
  bool requested = false;
  Event<> canceled;
  Subscriptions links;

  void Cancel() {
    // A callback may let go of the last other reference to this state while the event is still
    // being raised.
    const auto self = shared_from_this();
    if (!std::exchange(requested, true)) canceled.Raise();
  }
};

bool CancellationToken::IsCancellationRequested() const { return _state && _state->requested; }

void CancellationToken::ThrowIfCancellationRequested() const {
  if (IsCancellationRequested()) throw OperationCanceled();
}

Subscription CancellationToken::Register(std::function<void()> callback) const {
  if (!_state) return {};
  if (_state->requested) {
    callback();
    return {};
  }
  // The handler holds the state, so that a linked source goes on working for whoever still waits on it.
  return _state->canceled.Subscribe([state = _state, callback = std::move(callback)] { callback(); });
}

CancellationTokenSource::CancellationTokenSource() { _token._state = std::make_shared<detail::CancellationState>(); }

CancellationTokenSource CancellationTokenSource::Linked(std::initializer_list<CancellationToken> tokens) {
  CancellationTokenSource source;
  auto* state = source._token._state.get();
  // A plain pointer, because a shared one would let the other tokens keep this state alive. A
  // token that is cancelled already cancels the new source right here.
  for (const auto& token : tokens) state->links += token.Register([state] { state->Cancel(); });
  return source;
}

void CancellationTokenSource::Cancel() const { _token._state->Cancel(); }

}  // namespace mornetta

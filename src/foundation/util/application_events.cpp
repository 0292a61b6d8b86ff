/*
 * Carries the application's pause and focus changes to registered listeners in two steps. A scene
 * component re-raises them as its own events, and the invoker subscribes to those and starts a
 * relay for each change. The events do not wait for a relay to end, so relays of two quick changes
 * may overlap.
 */
#include "foundation/util/application_events.hpp"

#include <algorithm>

#include "engine/application.hpp"

namespace mornetta {

void ObjectEventsListener::Awake() {
  Own(Application().PauseChanged.Subscribe([this](bool paused) { ApplicationPause.Raise(paused); }));
  Own(Application().FocusChanged.Subscribe([this](bool focused) { ApplicationFocus.Raise(focused); }));
}

ApplicationEventsInvoker::ApplicationEventsInvoker(IObjectEventsListener& objectEventsListener) {
  _subscriptions += objectEventsListener.ApplicationPause.Subscribe(
      [this](bool isPause) { Relay(&IApplicationEventsListener::OnPause, isPause).Forget(); });
  _subscriptions += objectEventsListener.ApplicationFocus.Subscribe(
      [this](bool isFocus) { Relay(&IApplicationEventsListener::OnFocus, isFocus).Forget(); });
}

void ApplicationEventsInvoker::AddListener(IApplicationEventsListener& listener, ListenerPriorityLevel priorityLevel) {
  // The enum value is the index of the tier, so High, at 0, is called first. A value beyond the
  // three tiers is ignored.
  const auto tier = static_cast<std::size_t>(priorityLevel);
  if (tier < _listenersByPriority.size()) _listenersByPriority[tier].push_back(&listener);
}

void ApplicationEventsInvoker::RemoveListener(IApplicationEventsListener& listener) {
  for (auto& listeners : _listenersByPriority) {
    // Takes out one entry, so a listener that was added twice must be removed twice.
    if (const auto found = std::ranges::find(listeners, &listener); found != listeners.end()) {
      listeners.erase(found);
      return;
    }
  }
}

void ApplicationEventsInvoker::Dispose() {
  _cancellationTokenSource.Cancel();
  _subscriptions.Clear();
}

Task<> ApplicationEventsInvoker::Relay(Handler handler, bool value) {
  for (const auto& listeners : _listenersByPriority) {
    // The list may change while a listener is awaited.
    const auto snapshot = listeners;
    for (auto* listener : snapshot) {
      // A listener removed during an earlier await may be gone by now, so its pointer is compared
      // before it is used. One added to this tier meanwhile waits for the next change.
      if (std::ranges::find(listeners, listener) == listeners.end()) continue;
      co_await (listener->*handler)(value, _cancellationTokenSource.Token());
    }
  }
}

}  // namespace mornetta

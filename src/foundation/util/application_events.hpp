#pragma once

#include <array>
#include <vector>

#include "engine/container/lifecycle.hpp"
#include "engine/scene/node.hpp"
#include "engine/tasks/task.hpp"

namespace mornetta {

enum class ListenerPriorityLevel { High = 0, Normal = 1, Low = 2 };

class IApplicationEventsListener {
 public:
  virtual ~IApplicationEventsListener() = default;

  virtual Task<> OnPause(bool /*isPause*/, CancellationToken /*cancellationToken*/) { return CompletedTask(); }
  virtual Task<> OnFocus(bool /*isFocus*/, CancellationToken /*cancellationToken*/) { return CompletedTask(); }
};

// A listener must be removed before it goes. One that is added twice is called twice.
class IApplicationEventsListenerCollector {
 public:
  virtual ~IApplicationEventsListenerCollector() = default;

  virtual void AddListener(IApplicationEventsListener& listener, ListenerPriorityLevel priorityLevel) = 0;
  virtual void RemoveListener(IApplicationEventsListener& listener) = 0;
};

struct IObjectEventsListener {
  virtual ~IObjectEventsListener() = default;

  Event<bool> ApplicationPause;
  Event<bool> ApplicationFocus;
};

class ObjectEventsListener final : public Component, public IObjectEventsListener {
  void Awake() override;
};

// Passes pause and focus changes to the listeners, tier by tier, waiting for each before it calls the next.
class ApplicationEventsInvoker final : public Object, public IApplicationEventsListenerCollector, public IDisposable {
 public:
  explicit ApplicationEventsInvoker(IObjectEventsListener& objectEventsListener);

  void AddListener(IApplicationEventsListener& listener, ListenerPriorityLevel priorityLevel) override;
  void RemoveListener(IApplicationEventsListener& listener) override;
  void Dispose() override;

 private:
  using Handler = Task<> (IApplicationEventsListener::*)(bool, CancellationToken);

  Task<> Relay(Handler handler, bool value);

  CancellationTokenSource _cancellationTokenSource;
  std::array<std::vector<IApplicationEventsListener*>, 3> _listenersByPriority;
  Subscriptions _subscriptions;
};

}  // namespace mornetta

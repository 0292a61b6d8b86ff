#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace mornetta {

namespace detail {

struct Slot {
  std::function<void(void*)> call;
  bool connected = true;
};

// The part of an event that does not depend on its arguments.
class SlotList {
 public:
  std::shared_ptr<Slot> Add(std::function<void(void*)> call);
  void Call(void* arguments) const;
  bool IsEmpty() const;

 private:
  std::vector<std::weak_ptr<Slot>> _slots;
};

}  // namespace detail

// Keeps a handler subscribed for as long as it lives. It may outlive the event.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::shared_ptr<detail::Slot> slot);
  Subscription(Subscription&&) noexcept = default;
  Subscription& operator=(Subscription&& other) noexcept;
  ~Subscription() { Reset(); }

  void Reset();
  explicit operator bool() const { return _slot != nullptr; }

  static int LiveCount();

 private:
  std::shared_ptr<detail::Slot> _slot;
};

// Subscriptions that end together.
class Subscriptions {
 public:
  void operator+=(Subscription subscription) { _items.push_back(std::move(subscription)); }
  void Clear() { std::exchange(_items, {}); }

 private:
  std::vector<Subscription> _items;
};

// Calls its handlers in the order in which they subscribed. A handler takes all the arguments or none, and may be a
// routine, which is then not awaited. It may subscribe, unsubscribe or raise again; its failure is logged and the next
// handler runs.
template <class... Args>
class Event {
 public:
  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  Event(Event&&) noexcept = default;
  Event& operator=(Event&&) noexcept = default;

  template <class Handler>
  Subscription Subscribe(Handler handler) {
    return Subscription(_slots.Add([handler = std::move(handler)]([[maybe_unused]] void* arguments) mutable {
      if constexpr (std::invocable<Handler&, Args&...>) {
        (void)std::apply(handler, *static_cast<std::tuple<Args&...>*>(arguments));
      } else {
        (void)handler();
      }
    }));
  }

  template <class Owner, class Method>
  Subscription Subscribe(Owner* owner, Method method) {
    if constexpr (std::invocable<Method, Owner*, Args&...>) {
      return Subscribe([owner, method](Args&... args) { (void)(owner->*method)(args...); });
    } else {
      return Subscribe([owner, method] { (void)(owner->*method)(); });
    }
  }

  void Raise(Args... args) const {
    std::tuple<Args&...> arguments(args...);
    _slots.Call(&arguments);
  }

  bool HasSubscribers() const { return !_slots.IsEmpty(); }

 private:
  detail::SlotList _slots;
};

}  // namespace mornetta

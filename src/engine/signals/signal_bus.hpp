#pragma once

#include <functional>
#include <map>
#include <utility>

#include "engine/core/event.hpp"
#include "engine/core/type_id.hpp"

namespace mornetta {

// Carries typed signal records. Handlers follow the rules of `Event`. Using a signal that was not declared is an error.
class SignalBus {
 public:
  enum class Subscribers { Expected, Optional };

  template <class Signal>
  void Declare(Subscribers subscribers = Subscribers::Expected) {
    _channels[TypeId::Of<Signal>()].subscribers = subscribers;
  }
  // Whether a signal that expects subscribers and finds none is worth a warning. Off at first.
  void WarnWhenUnheard(bool warn) { _warnWhenUnheard = warn; }

  template <class Signal>
  void Fire(const Signal& signal = {}) {
    Send(TypeId::Of<Signal>(), &signal);
  }

  // Does nothing when the signal was not declared.
  template <class Signal>
  void TryFire(const Signal& signal = {}) {
    if (_channels.contains(TypeId::Of<Signal>())) Fire(signal);
  }

  template <class Signal, class Handler>
  Subscription Subscribe(Handler handler) {
    return Listen(TypeId::Of<Signal>(), [handler = std::move(handler)]([[maybe_unused]] const void* signal) mutable {
      if constexpr (std::invocable<Handler&, const Signal&>) {
        (void)handler(*static_cast<const Signal*>(signal));
      } else {
        (void)handler();
      }
    });
  }

  template <class Signal, class Owner, class Method>
  Subscription Subscribe(Owner* owner, Method method) {
    if constexpr (std::invocable<Method, Owner*, const Signal&>) {
      return Subscribe<Signal>([owner, method](const Signal& signal) { (void)(owner->*method)(signal); });
    } else {
      return Subscribe<Signal>([owner, method] { (void)(owner->*method)(); });
    }
  }

 private:
  struct Channel {
    Subscribers subscribers = Subscribers::Expected;
    Event<const void*> fired;
  };

  Channel& ChannelOf(TypeId signal);
  void Send(TypeId type, const void* signal);
  Subscription Listen(TypeId type, std::function<void(const void*)> handler);

  std::map<TypeId, Channel> _channels;
  bool _warnWhenUnheard = false;
};

}  // namespace mornetta

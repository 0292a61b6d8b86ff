/*
 * Adds to an observable value a register of listeners keyed by target address and method name,
 * through which a pair is found, refused a second time and removed.
 */
#pragma once

#include <map>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "engine/core/console.hpp"
#include "engine/core/observable.hpp"
#include "engine/core/type_id.hpp"

namespace mornetta {

// An observable value whose listeners are methods, each subscribed at most once: `Subscribe<&Hud::OnCoins>(this)`.
template <class T>
class ReactiveProperty : public Observable<T> {
 public:
  using Observable<T>::Observable;

  operator const T&() const { return this->Value(); }

  template <auto Method>
  void Subscribe(auto* target) {
    // Creates an empty entry for an unknown pair; a filled one means that the method is already
    // subscribed.
    Subscription& listener = _listeners[{target, MethodName<Method>()}];
    if (listener) return Warn(MethodName<Method>(), "already");
    listener = this->Changed.Subscribe(target, Method);
  }

  template <auto Method>
  void Unsubscribe(auto* target) {
    if (_listeners.erase({target, MethodName<Method>()}) == 0) Warn(MethodName<Method>(), "not");
  }

 private:
  static void Warn(std::string_view method, std::string_view state) {
    // Keeps what follows the last colon: "Hud::OnCoins" gives "OnCoins". Without a colon, npos + 1
    // wraps to 0 and the whole name stays.
    Console::LogWarning(fmt::format("'{}' is {} registered.", method.substr(method.rfind(':') + 1), state));
  }

  std::map<std::pair<const void*, std::string_view>, Subscription> _listeners;
};

}  // namespace mornetta

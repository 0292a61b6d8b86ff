/*
 * Passes signals by type to their subscribers through one event per declared type. Both `Send` and
 * `Listen` go through `ChannelOf`, so either throws for an undeclared signal.
 */
#include "engine/signals/signal_bus.hpp"

#include <fmt/format.h>

#include "engine/core/console.hpp"
#include "engine/core/errors.hpp"

namespace mornetta {

SignalBus::Channel& SignalBus::ChannelOf(TypeId signal) {
  const auto found = _channels.find(signal);
  if (found == _channels.end()) {
    throw InvalidOperationException(fmt::format("The signal {} was not declared.", signal.Name()));
  }
  return found->second;
}

void SignalBus::Send(TypeId type, const void* signal) {
  const auto& channel = ChannelOf(type);
  // Only a warning: the signal is raised all the same, and optional channels stay quiet.
  if (_warnWhenUnheard && channel.subscribers == Subscribers::Expected && !channel.fired.HasSubscribers()) {
    Console::LogWarning(fmt::format("Nobody listens to the signal {}.", type.Name()));
  }
  channel.fired.Raise(signal);
}

Subscription SignalBus::Listen(TypeId type, std::function<void(const void*)> handler) {
  return ChannelOf(type).fired.Subscribe(std::move(handler));
}

}  // namespace mornetta

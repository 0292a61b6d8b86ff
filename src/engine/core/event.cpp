/*
 * Stores an event's handlers as weak references to slots, which the Subscription objects own.
 * Resetting a subscription disconnects its slot and releases it, and the expired entry stays in
 * the list until the next Add sweeps it out.
 */
#include "engine/core/event.hpp"

#include <algorithm>
#include <atomic>

#include "engine/core/console.hpp"

namespace mornetta {
namespace {

std::atomic<int> liveSubscriptions = 0;

}  // namespace

std::shared_ptr<detail::Slot> detail::SlotList::Add(std::function<void(void*)> call) {
  std::erase_if(_slots, [](const auto& slot) { return slot.expired(); });
  auto slot = std::make_shared<Slot>(Slot{std::move(call)});
  _slots.push_back(slot);
  return slot;
}

void detail::SlotList::Call(void* arguments) const {
  // A copy, because a handler may change the list or destroy the event itself.
  for (const auto slots = _slots; const auto& weak : slots) {
    // The locked pointer keeps the handler alive even if it drops its own subscription while
    // running. The flag then stops a nested Raise from calling it again.
    if (const auto slot = weak.lock(); slot && slot->connected) RunGuarded([&] { slot->call(arguments); });
  }
}

bool detail::SlotList::IsEmpty() const {
  return std::ranges::none_of(_slots, [](const auto& weak) {
    const auto slot = weak.lock();
    return slot && slot->connected;
  });
}

Subscription::Subscription(std::shared_ptr<detail::Slot> slot) : _slot(std::move(slot)) { ++liveSubscriptions; }

Subscription& Subscription::operator=(Subscription&& other) noexcept {
  if (this != &other) {
    Reset();
    // The move leaves the other side null, so its Reset does not lower the live count a second
    // time.
    _slot = std::move(other._slot);
  }
  return *this;
}

void Subscription::Reset() {
  if (const auto slot = std::exchange(_slot, nullptr)) {
    slot->connected = false;
    --liveSubscriptions;
  }
}

int Subscription::LiveCount() { return liveSubscriptions; }

}  // namespace mornetta

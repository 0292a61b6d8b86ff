/*
 * Drives three separate lists of receivers: Tick runs the due fixed steps and then the frame list,
 * LateTick the late list. The lists hold plain pointers and own nothing. A pass goes through
 * TickAll, where RunGuarded catches what a receiver throws so that the rest still run.
 */
#include "engine/container/lifecycle.hpp"

#include <algorithm>

#include "engine/core/console.hpp"
#include "engine/core/errors.hpp"

namespace mornetta {
namespace {

template <class Receiver>
bool Holds(const std::vector<Receiver*>& list, const Receiver* receiver) {
  return std::ranges::find(list, receiver) != list.end();
}

template <class Receiver>
void AddTo(std::vector<Receiver*>& list, Receiver& receiver) {
  if (Holds(list, &receiver)) throw InvalidOperationException("The tick receiver is registered already.");
  list.push_back(&receiver);
}

template <class Receiver>
void RemoveFrom(std::vector<Receiver*>& list, Receiver& receiver) {
  if (std::erase(list, &receiver) == 0) throw InvalidOperationException("The tick receiver is not registered.");
}

template <class Receiver>
void TickAll(const std::vector<Receiver*>& list, void (Receiver::*tick)()) {
  // The copy lets a receiver add or remove others while it is ticked. One removed in mid-pass
  // fails the Holds check and is not dereferenced; one added waits for a later pass.
  for (auto* receiver : std::vector(list)) {
    if (Holds(list, receiver)) RunGuarded([&] { (receiver->*tick)(); });
  }
}

}  // namespace

void TickableManager::Add(ITickable& receiver) { AddTo(_frame, receiver); }
void TickableManager::Remove(ITickable& receiver) { RemoveFrom(_frame, receiver); }
void TickableManager::AddFixed(IFixedTickable& receiver) { AddTo(_fixed, receiver); }
void TickableManager::RemoveFixed(IFixedTickable& receiver) { RemoveFrom(_fixed, receiver); }
void TickableManager::AddLate(ILateTickable& receiver) { AddTo(_late, receiver); }
void TickableManager::RemoveLate(ILateTickable& receiver) { RemoveFrom(_late, receiver); }

void TickableManager::Tick(Seconds delta) {
  // The remainder carries over to the next frame. With 20 ms left, a delta of 50 ms gives -30,
  // -10, then 10: two steps run.
  for (_untilFixedStep -= delta; _untilFixedStep <= Seconds::zero(); _untilFixedStep += kFixedStep) {
    TickAll(_fixed, &IFixedTickable::FixedTick);
  }
  TickAll(_frame, &ITickable::Tick);
}

void TickableManager::LateTick() { TickAll(_late, &ILateTickable::LateTick); }

}  // namespace mornetta

#pragma once

#include <vector>

#include "engine/core/time.hpp"

namespace mornetta {

struct IInitializable {
  virtual ~IInitializable() = default;
  virtual void Initialize() = 0;
};

struct IDisposable {
  virtual ~IDisposable() = default;
  virtual void Dispose() = 0;
};

struct ITickable {
  virtual ~ITickable() = default;
  virtual void Tick() = 0;
};

struct IFixedTickable {
  virtual ~IFixedTickable() = default;
  virtual void FixedTick() = 0;
};

struct ILateTickable {
  virtual ~ILateTickable() = default;
  virtual void LateTick() = 0;
};

// Who is ticked each frame. A receiver must be removed before it goes. Adding one twice, or removing one that is not
// there, is an error.
class TickableManager {
 public:
  static constexpr Seconds kFixedStep = 20ms;

  void Add(ITickable& receiver);
  void Remove(ITickable& receiver);
  void AddFixed(IFixedTickable& receiver);
  void RemoveFixed(IFixedTickable& receiver);
  void AddLate(ILateTickable& receiver);
  void RemoveLate(ILateTickable& receiver);

  // The fixed steps that fall into this frame, then the frame's tick.
  void Tick(Seconds delta);
  void LateTick();

 private:
  std::vector<ITickable*> _frame;
  std::vector<IFixedTickable*> _fixed;
  std::vector<ILateTickable*> _late;
  Seconds _untilFixedStep = kFixedStep;
};

}  // namespace mornetta

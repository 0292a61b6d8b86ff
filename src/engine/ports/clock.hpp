#pragma once

#include <chrono>

#include "engine/core/ambient.hpp"

namespace mornetta {

// The wall clock, which the player can set to anything. The frames keep their own time.
class IClock {
 public:
  using Instant = std::chrono::sys_time<std::chrono::microseconds>;

  virtual ~IClock() = default;

  virtual Instant Now() const = 0;
  // How far the device's time zone is ahead of UTC at that instant.
  virtual std::chrono::seconds UtcOffset(Instant at) const = 0;
  // What a frame's share of work is measured by: real time that only moves on, on a device. A platform whose frames
  // are not real time may keep it still, so that a run repeats whatever the machine's speed.
  virtual std::chrono::nanoseconds WorkTime() const { return std::chrono::steady_clock::now().time_since_epoch(); }
};

inline IClock& Clock() { return Ambient<IClock>::Get(); }

}  // namespace mornetta

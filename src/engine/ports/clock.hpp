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
};

inline IClock& Clock() { return Ambient<IClock>::Get(); }

}  // namespace mornetta

/*
 * Declares the desktop's clock and device behind the engine's interfaces. The device passes window
 * requests on to a window that it does not own.
 */
#pragma once

#include <chrono>

#include "engine/ports/clock.hpp"
#include "engine/ports/device.hpp"

namespace mornetta {

class Window;

class SystemClock : public IClock {
 public:
  Instant Now() const override;
  std::chrono::seconds UtcOffset(Instant at) const override;
};

class DesktopDevice : public IDevice {
 public:
  // Only a reference is kept, so the window must outlive the device.
  explicit DesktopDevice(Window& window) : _window(window) {}

  OperatingSystem System() const override { return OperatingSystem::Linux; }
  std::string UniqueIdentifier() const override;
  std::string Language() const override;
  bool IsInternetReachable() const override;

  bool OpenUrl(const std::string& url) override;
  void MoveToBackground() override;
  void KeepScreenAwake(bool awake) override;

 private:
  Window& _window;
  // The game may ask in every frame.
  mutable bool _reachable = false;
  // Starts at the clock's epoch, which has passed, so the first question looks at the network.
  mutable std::chrono::steady_clock::time_point _reachableUntil;
};

}  // namespace mornetta

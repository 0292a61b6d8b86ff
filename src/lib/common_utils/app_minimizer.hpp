#pragma once

#include "engine/ports/device.hpp"

namespace com::vantorel::common_utils::AppMinimizer {

// Sends the app to the background, on Android alone.
inline void Minimize() {
  if (mornetta::Device().System() == mornetta::OperatingSystem::Android) mornetta::Device().MoveToBackground();
}

}  // namespace com::vantorel::common_utils::AppMinimizer

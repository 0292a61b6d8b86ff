#pragma once

#include <string>

#include "engine/core/ambient.hpp"

namespace mornetta {

enum class OperatingSystem { Android, Ios, Windows, Linux, MacOs };

// The machine that the game runs on.
class IDevice {
 public:
  virtual ~IDevice() = default;

  virtual OperatingSystem System() const = 0;
  virtual std::string UniqueIdentifier() const = 0;
  // A language code such as "en".
  virtual std::string Language() const = 0;
  virtual bool IsInternetReachable() const = 0;

  // Opens an http or https address in the browser; false for any other, or when that fails.
  virtual bool OpenUrl(const std::string& url) = 0;
  // Sends the game to the background, where the system has one.
  virtual void MoveToBackground() = 0;
  virtual void KeepScreenAwake(bool awake) = 0;
};

inline IDevice& Device() { return Ambient<IDevice>::Get(); }

}  // namespace mornetta

#pragma once

#include <string>

#include "engine/container/lifecycle.hpp"
#include "engine/ports/device.hpp"

namespace mornetta {

class NetworkConnectionService {
 public:
  // What the device reports; no request is made.
  bool IsInternetReachable() const { return Device().IsInternetReachable(); }
};

// The number of this launch; -1 until start-up has counted it.
class CustomSessionService {
 public:
  int SessionNumberOnStart() const { return _sessionNumberOnStart; }
  void SetSessionNumberOnStart(int sessionNumber) { _sessionNumberOnStart = sessionNumber; }

 private:
  int _sessionNumberOnStart = -1;
};

class IPlayerProfileService : public IInitializable {
 public:
  virtual int BuildNumber() const = 0;
  // The whole text of "buildNumber.json".
  virtual const std::string& BuildVersion() const = 0;
  // Whole days from the first launch to this one.
  virtual int DaysInGame() const = 0;
};

class PlayerProfileService final : public IPlayerProfileService {
 public:
  int BuildNumber() const override { return _buildNumber; }
  const std::string& BuildVersion() const override { return _buildVersion; }
  int DaysInGame() const override { return _daysInGame; }

  // What cannot be read is logged and stays zero.
  void Initialize() override;

 private:
  void ReadBuildNumber();
  void CountDaysInGame();

  int _buildNumber = 0;
  std::string _buildVersion;
  int _daysInGame = 0;
};

}  // namespace mornetta

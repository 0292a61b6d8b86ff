#pragma once

#include "engine/container/lifecycle.hpp"
#include "foundation/ui/ui_screen.hpp"
#include "gameplay/ports/features.hpp"

namespace mornetta {

class AppCore;
class IUiService;
class NetworkConnectionService;

class CheckInternetConnectionDialog final : public UiDialog {};

class NoVideoAvailableDialog final : public UiDialog {};

// The game cannot keep the player's progress on this device for now; the game goes on.
class ProgressNotSavedDialog final : public UiDialog {};

// Its one button asks for another try.
class StartupFailedDialog final : public UiDialog {};

class ConnectionNotice final : public IConnectionNotice {
 public:
  ConnectionNotice(const NetworkConnectionService& network, IUiService& uiService)
      : _network(network), _uiService(uiService) {}

  bool RequireConnection() override;
  void Show() override;

 private:
  const NetworkConnectionService& _network;
  IUiService& _uiService;
};

// Tells the player, once in a run, that progress cannot be kept, as soon as the saved data says so. A purchase that
// could not be saved has told of it in its own words already, and this says nothing more in that run.
class ProgressNotSavedNotice final : public ITickable {
 public:
  ProgressNotSavedNotice(IUiService& uiService, const AppCore& appCore) : _uiService(uiService), _appCore(appCore) {}

  void Tick() override;

 private:
  IUiService& _uiService;
  // The start hides every screen as it ends: the notice waits for it.
  const AppCore& _appCore;
  bool _mustTell = false;
  bool _isTold = false;
};

void BuildProgressNotSavedDialog(ProgressNotSavedDialog& dialog);
void BuildCheckInternetConnectionDialog(CheckInternetConnectionDialog& dialog);
void BuildNoVideoAvailableDialog(NoVideoAvailableDialog& dialog);
void BuildStartupFailedDialog(StartupFailedDialog& dialog);

}  // namespace mornetta

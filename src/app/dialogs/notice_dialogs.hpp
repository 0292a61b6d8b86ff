#pragma once

#include "engine/container/lifecycle.hpp"
#include "foundation/ui/ui_screen.hpp"
#include "gameplay/ports/features.hpp"

namespace mornetta {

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

// Tells the player, once in a run, that progress cannot be kept, as soon as the saved data says so.
class ProgressNotSavedNotice final : public ITickable {
 public:
  explicit ProgressNotSavedNotice(IUiService& uiService) : _uiService(uiService) {}

  void Tick() override;

 private:
  IUiService& _uiService;
};

void BuildProgressNotSavedDialog(ProgressNotSavedDialog& dialog);
void BuildCheckInternetConnectionDialog(CheckInternetConnectionDialog& dialog);
void BuildNoVideoAvailableDialog(NoVideoAvailableDialog& dialog);
void BuildStartupFailedDialog(StartupFailedDialog& dialog);

}  // namespace mornetta

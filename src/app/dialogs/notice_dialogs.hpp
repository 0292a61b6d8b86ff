#pragma once

#include "foundation/ui/ui_screen.hpp"
#include "gameplay/ports/features.hpp"

namespace mornetta {

class NetworkConnectionService;

class CheckInternetConnectionDialog final : public UiDialog {};

class NoVideoAvailableDialog final : public UiDialog {};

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

void BuildCheckInternetConnectionDialog(CheckInternetConnectionDialog& dialog);
void BuildNoVideoAvailableDialog(NoVideoAvailableDialog& dialog);
void BuildStartupFailedDialog(StartupFailedDialog& dialog);

}  // namespace mornetta

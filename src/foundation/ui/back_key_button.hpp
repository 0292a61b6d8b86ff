#pragma once

#include "engine/scene/node.hpp"

namespace mornetta {

class IBackButtonHandler;
class IUiService;

// For the close button of a screen that opens over a state: `node.Add<BackKeyButton>()`. Until that screen is gone the
// back key presses the button, or first cancels a dialog that lies on top, and never reaches the state beneath.
class BackKeyButton final : public Component {
 public:
  void SetDependencies(IBackButtonHandler& backButtonHandler, const IUiService& uiService);

 private:
  void OnBackKey();

  Injected<const IUiService> _uiService;
};

}  // namespace mornetta

/*
 * Turns the back key into a click on this node's button while its own screen is the topmost one
 * shown, or cancels a dialog that is on top instead.
 */
#include "foundation/ui/back_key_button.hpp"

#include "engine/ui/controls.hpp"
#include "engine/ui/event_system.hpp"
#include "foundation/ui/ui_service.hpp"
#include "foundation/util/back_button_handler.hpp"

namespace mornetta {

void BackKeyButton::SetDependencies(IBackButtonHandler& backButtonHandler, const IUiService& uiService) {
  _uiService = uiService;
  backButtonHandler.Intercept(*this, [this] { OnBackKey(); });
}

void BackKeyButton::OnBackKey() {
  const auto& screens = _uiService->ShownScreens().Entries();
  // A screen that is fading out still swallows the key.
  if (screens.empty() || !Input().IsEnabled() || !GetNode().Require<Button>().AcceptsClick()) return;
  auto* top = screens.back().second.Get();
  // With any other kind of screen on top, the key does nothing here.
  if (top == GetNode().GetInParent<UiScreen>()) {
    Input().Click(GetNode());
  } else if (auto* dialog = dynamic_cast<UiDialog*>(top)) {
    dialog->Cancel();
  }
}

}  // namespace mornetta

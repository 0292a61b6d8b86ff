/*
 * Declares a dialog that `Close` hides at once, and the function that builds it.
 */
#pragma once

#include "foundation/ui/ui_screen.hpp"

namespace mornetta {

class PurchaseFailedDialog final : public UiDialog {
 public:
  void Close() { HideImmediately(); }
};

void BuildPurchaseFailedDialog(PurchaseFailedDialog& dialog);

}  // namespace mornetta

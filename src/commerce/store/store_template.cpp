/*
 * Builds the dialog for a failed purchase and the widgets of the two store buttons. Each button
 * function makes its widget, adds the component to that widget's node and routes the click to the
 * component's coroutine.
 */
#include "commerce/store/purchase_failed_dialog.hpp"
#include "commerce/store/store_buttons.hpp"
#include "foundation/ui/kit/dialog_card.hpp"

namespace mornetta {

void BuildPurchaseFailedDialog(PurchaseFailedDialog& dialog) {
  const auto card = DialogCard(dialog, "purchase_failed_title");
  card.Add(Illustration("brand/mascot_sad", 320));
  card.Add(BodyLabel("purchase_failed_text"));
  card.Add(PrimaryButton("Close", "purchase_failed_close").OnClick(dialog, &PurchaseFailedDialog::Close));
}

ButtonWidget NoAdsWidget() {
  const ButtonWidget button("OnButtonClick", {168, 168});
  button.Add(Illustration("shop/no_ads", 168));
  return button.OnClick(button.GetNode().Add<NoAdsButton>(), &NoAdsButton::OnButtonClick);
}

ButtonWidget RestorePurchasesWidget() {
  const auto button = PlainButton("OnRestore", "restore_purchases").WithIcon("icons/restart", 64);
  auto& restore = button.GetNode().Add<RestorePurchasesButton>();
  // Set before the widget is returned, so the component has its arrow before a click can reach
  // `OnRestore`.
  restore._arrowImage = button.Icon().SetColor(Theme::kBrown).GetNode();
  return button.OnClick(restore, &RestorePurchasesButton::OnRestore);
}

}  // namespace mornetta

/*
 * Builds the contents of the menu's restart question and of the rating prompt, with both answers
 * bound to the common Confirm and Cancel.
 */
#include "app/dialogs/menu_dialogs.hpp"
#include "foundation/ui/kit/dialog_card.hpp"

namespace mornetta {

void BuildMainMenuRestartLevelConfirmationDialog(MainMenuRestartLevelConfirmationDialog& dialog) {
  const DialogCard card(dialog, "menu_restart_title");
  card.Add(Illustration("brand/mascot", 300));
  // Left without text until UpdateVisuals writes the question.
  dialog._textPresenter = card.Add(BodyLabel());
  card.Add(DangerButton("Confirm", "menu_restart").OnClick(dialog, &UiDialog::Confirm));
  card.Add(PlainButton("Cancel", "menu_restart_cancel").OnClick(dialog, &UiDialog::Cancel));
}

void BuildRateUsDialog(RateUsDialog& dialog) {
  const DialogCard card(dialog, "rate_us_title");
  card.Add(Illustration("brand/mascot_happy", 320));
  const auto stars = card.Add(Row(12));
  // The five stars are pictures without click handlers; the answer comes from the buttons below.
  for (int star = 0; star < 5; ++star) stars.Add(Illustration("icons/star", 116));
  card.Add(BodyLabel("rate_us_text"));
  card.Add(PrimaryButton("Confirm", "rate_us_confirm").OnClick(dialog, &UiDialog::Confirm));
  card.Add(PlainButton("Cancel", "rate_us_cancel").OnClick(dialog, &UiDialog::Cancel));
}

}  // namespace mornetta

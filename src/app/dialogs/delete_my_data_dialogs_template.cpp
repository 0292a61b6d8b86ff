/*
 * Lays out the three dialogs on the way to erasing the player's data. Their buttons all go through
 * `UiDialog`, so what a confirmation leads to is decided by each dialog's `OnConfirm` and not
 * here.
 */
#include <string>
#include <string_view>
#include <utility>

#include "app/dialogs/delete_my_data_dialogs.hpp"
#include "foundation/ui/kit/dialog_card.hpp"

namespace mornetta {
namespace {

// One row of the list of what will be lost: a picture and, beside it, a text that takes up the
// width left over.
Box Loss(std::string_view icon, std::string key) {
  const auto row = WideRow();
  row.Add(Illustration(icon, 88));
  row.Add(BodyLabel(std::move(key)).Aligned(Anchor::Left).Flexible());
  return row;
}

}  // namespace

void BuildDeleteMyDataDialog(DeleteMyDataDialog& dialog) {
  const DialogCard card(dialog, "delete_data_title");
  card.Add(BodyLabel("delete_data_text"));
  const auto losses = card.Add(Panel(PanelStyle::Inset, 20));
  losses.Add(Loss("icons/star", "delete_data_levels"));
  losses.Add(Loss("icons/coins", "delete_data_coins"));
  losses.Add(Loss("icons/trophy", "delete_data_rewards"));
  card.Add(CaptionLabel("delete_data_kept"));
  // Keeping the data is the prominent choice and comes first; going on is the plain button after
  // it.
  card.Add(PrimaryButton("Cancel", "delete_data_keep").OnClick(dialog, &UiDialog::Cancel));
  card.Add(PlainButton("Confirm", "delete_data_continue").OnClick(dialog, &UiDialog::Confirm));
}

// The buttons change places, so that a double tap deletes nothing.
void BuildDeleteMyDataConfirmationDialog(DeleteMyDataConfirmationDialog& dialog) {
  const DialogCard card(dialog, "delete_data_sure_title");
  card.Add(Illustration("brand/mascot_sad", 340));
  card.Add(BodyLabel("delete_data_sure_text"));
  // Confirm now stands where Cancel stood, in the danger style. The first dialog's place for
  // Confirm now belongs to Cancel, so a second quick tap there keeps the data.
  card.Add(DangerButton("Confirm", "delete_data_delete").WithIcon("icons/trash", 60))
      .OnClick(dialog, &UiDialog::Confirm);
  card.Add(PrimaryButton("Cancel", "delete_data_keep").OnClick(dialog, &UiDialog::Cancel));
}

void BuildDeleteMyDataFarewellDialog(DeleteMyDataFarewellDialog& dialog) {
  const DialogCard card(dialog, "delete_data_done_title");
  card.Add(Illustration("brand/mascot", 340));
  card.Add(BodyLabel("delete_data_done_text"));
  // There is no Cancel: by the time this dialog is shown the data has been erased, and starting
  // over is the only way on.
  card.Add(PrimaryButton("Confirm", "delete_data_start_over").OnClick(dialog, &UiDialog::Confirm));
}

}  // namespace mornetta

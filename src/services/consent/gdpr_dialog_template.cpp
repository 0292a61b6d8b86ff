/*
 * Lays out the dialog's card from localization keys and wires its buttons to the handlers of the
 * dialog it is given.
 */
#include "foundation/ui/kit/dialog_card.hpp"
#include "services/consent/gdpr_dialog.hpp"

namespace mornetta {

void BuildGdprDialog(GdprDialog& dialog) {
  auto card = DialogCard(dialog, "gdpr_title");
  card.Add(BodyLabel("gdpr_text"));
  card.Add(PlainButton("ShowTermsOfService", "gdpr_terms").OnClick(dialog, &GdprDialog::ShowTermsOfService));
  card.Add(PlainButton("ShowPrivacyPolicy", "gdpr_privacy").OnClick(dialog, &GdprDialog::ShowPrivacyPolicy));
  // AcceptTerms only sets a flag to true, so it may run again through OnConfirm.
  card.Add(PrimaryButton("AcceptTerms", "gdpr_accept")
               .OnClick(dialog, &GdprDialog::AcceptTerms)
               .OnClick(dialog, &UiDialog::Confirm));
}

}  // namespace mornetta

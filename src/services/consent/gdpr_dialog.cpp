/*
 * Passes the player's choices on: acceptance to the consent service, the two links to the device.
 * SetDependencies must come before any of the other three, which go through what it injects.
 */
#include "services/consent/gdpr_dialog.hpp"

#include "engine/ports/device.hpp"
#include "foundation/config/app_configs.hpp"
#include "services/consent/gdpr_service.hpp"

namespace mornetta {

void GdprDialog::SetDependencies(const GdprLinks& gdprLinks, GdprService& gdprService) {
  _gdprLinks = gdprLinks;
  _gdprService = gdprService;
}

void GdprDialog::AcceptTerms() { _gdprService->AcceptTerms(); }

void GdprDialog::ShowTermsOfService() { Device().OpenUrl(_gdprLinks->TermsOfServiceUrl()); }

void GdprDialog::ShowPrivacyPolicy() { Device().OpenUrl(_gdprLinks->PrivacyPolicyUrl()); }

}  // namespace mornetta

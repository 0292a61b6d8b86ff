#pragma once

#include "foundation/ui/ui_screen.hpp"

namespace mornetta {

class GdprLinks;
class GdprService;

// Links to the terms and the privacy policy, and records that the player accepts them.
class GdprDialog : public UiDialog {
 public:
  void SetDependencies(const GdprLinks& gdprLinks, GdprService& gdprService);

  void AcceptTerms();
  void ShowTermsOfService();
  void ShowPrivacyPolicy();

 protected:
  void OnConfirm() override { AcceptTerms(); }

 private:
  Injected<const GdprLinks> _gdprLinks;
  Injected<GdprService> _gdprService;
};

void BuildGdprDialog(GdprDialog& dialog);

}  // namespace mornetta

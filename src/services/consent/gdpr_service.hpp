#pragma once

#include <string>

#include "engine/tasks/task.hpp"
#include "foundation/storage/pref_value.hpp"

namespace mornetta {

class NetworkConnectionService;
struct DeploymentSettings;

// Decides whether the player must be asked to accept the terms of service. In doubt, they are.
class GdprService {
 public:
  GdprService(const NetworkConnectionService& networkConnectionService, const DeploymentSettings& settings);

  bool TermsAccepted() const { return _termsAccepted.Value(); }
  void AcceptTerms() { _termsAccepted.Set(true); }
  void Reset() { _termsAccepted.SetToDefault(); }

  Task<bool> ShouldShowTermsOfServiceDialogAsync(CancellationToken token) const;
  // Asks that endpoint where the request comes from.
  static Task<bool> IsEuropeanCountry(std::string consentConfigurationUrl, CancellationToken token);

 private:
  PrefBool _termsAccepted{"terms_accepted", false};
  const NetworkConnectionService& _networkConnectionService;
  std::string _consentConfigurationUrl;
};

}  // namespace mornetta

/*
 * Works out whether to show the terms, cheapest check first: the stored acceptance, then the
 * connection, and only then a request to the consent endpoint. With no connection, or when the
 * lookup throws, the answer is to show them.
 */
#include "services/consent/gdpr_service.hpp"

#include <exception>

#include "engine/json/json.hpp"
#include "engine/net/custom_web_request.hpp"
#include "foundation/services/app_services.hpp"
#include "services/deployment_settings.hpp"

namespace mornetta {
namespace {

constexpr Seconds kLookupTimeout = 5s;
constexpr int kLookupTries = 1;

}  // namespace

GdprService::GdprService(const NetworkConnectionService& networkConnectionService, const DeploymentSettings& settings)
    : _networkConnectionService(networkConnectionService), _consentConfigurationUrl(settings.consentConfigurationUrl) {}

Task<bool> GdprService::ShouldShowTermsOfServiceDialogAsync(CancellationToken token) const {
  if (TermsAccepted()) co_return false;
  if (!_networkConnectionService.IsInternetReachable()) co_return true;
  co_return co_await IsEuropeanCountry(_consentConfigurationUrl, token);
}

// Takes the address by value, because the coroutine may still need it after the caller's string is
// gone.
Task<bool> GdprService::IsEuropeanCountry(std::string consentConfigurationUrl, CancellationToken token) {
  try {
    // One try of five seconds, so that a slow endpoint does not hold up the decision for long.
    const std::string answer = co_await CustomWebRequest::Request()->SendGetAsync(kLookupTimeout, kLookupTries,
                                                                                  consentConfigurationUrl, token);
    const auto european = Json::Parse(answer).Find("is_request_in_eea_or_unknown");
    co_return european && european->AsBool();
  } catch (const std::exception&) {
    co_return true;
  }
}

}  // namespace mornetta

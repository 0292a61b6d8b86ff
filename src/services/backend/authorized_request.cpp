/*
 * Stamps, signs and addresses what goes to the backend. The constructor picks one environment,
 * whose secret and server URL then serve the requests that are built. A builder that found none
 * can still be constructed, and throws only when it has to sign or address something.
 */
#include "services/backend/authorized_request.hpp"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "engine/locale/text.hpp"
#include "engine/ports/clock.hpp"
#include "foundation/storage/local_data.hpp"

namespace mornetta {

void AuthorizedRequest::GenerateTs() {
  // Rounds down to whole milliseconds: 1.2345 seconds after the epoch gives "1234".
  ts = std::to_string(std::chrono::floor<std::chrono::milliseconds>(Clock().Now()).time_since_epoch().count());
}

void RequestObject::Describe(Fields& fields) {
  fields("request_data", request_data);
  fields("sig", sig);
}

void ResponseError::Describe(Fields& fields) {
  fields("message", message);
  fields("code", code);
  fields("validation", validation);
  fields("trace", trace);
}

AuthorizedRequestBuilder::AuthorizedRequestBuilder(const AuthorizedRequestBuilderConfiguration& configuration)
    : _gameEndPoint(configuration.gameEndPoint) {
  const auto& environments = configuration.environments;
  const auto found = std::ranges::find(environments, Environment::Production, &EnvironmentConfiguration::environment);
  // Copied, so the builder does not need the configuration to stay alive.
  if (found != environments.end()) _environment = *found;
}

const EnvironmentConfiguration& AuthorizedRequestBuilder::Chosen() const {
  if (!_environment) throw InvalidOperationException("The deployment settings name no Production environment.");
  return *_environment;
}

std::string AuthorizedRequestBuilder::Sign(const Json& content) const {
  // The hash covers the content's compact text, with the chosen environment's secret; changing the
  // content afterwards would leave `sig` wrong.
  const auto signature = ToLower(CustomMD5Encryptor::GetMD5Hash(content.Compact(), Chosen().secret));
  return ToFieldJson(RequestObject{content, signature});
}

HttpRequest AuthorizedRequestBuilder::Address(const RequestOutline& outline, std::string body) const {
  // The slashes are added here, so routes have no leading one.
  return outline.ToRequest(fmt::format("{}/{}/{}", ServerUrl(), _gameEndPoint, outline.Route), std::move(body));
}

}  // namespace mornetta

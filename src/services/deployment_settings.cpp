/*
 * Reads a deployment's settings from a field JSON file, checks them and hands them to the
 * container. Load runs the steps in order: read, decode, parse, validate. The Describe methods tie
 * each member to its name in the file, so renaming a string there breaks existing files. ApplyTo
 * later lays the addresses over those already in the links.
 */
#include "services/deployment_settings.hpp"

#include <memory>
#include <string_view>

#include <fmt/format.h>

#include "engine/application.hpp"
#include "engine/container/container.hpp"
#include "engine/core/errors.hpp"
#include "engine/json/fields.hpp"
#include "engine/locale/text.hpp"
#include "engine/net/web_address.hpp"
#include "engine/ports/files.hpp"
#include "foundation/config/app_configs.hpp"

namespace mornetta {
namespace {

// The message names the field but leaves out its value.
void RequireAddress(std::string_view field, std::string_view address) {
  if (!IsWebAddress(address))
    throw FormatException(fmt::format("Field '{}': Expected an http or https address.", field));
}

// Stops at the first bad field. Only a Production entry needs a server address; that of a
// Development entry is not checked.
void Validate(const DeploymentSettings& settings) {
  for (int index = 0; const auto& entry : settings.backend.environments) {
    // Gives the position in the file, counted from zero: a bad address in the second entry is
    // reported as "environments[1].serverUrl".
    const auto field = fmt::format("environments[{}]", index++);
    if (entry.environment == Environment::Production) {
      RequireAddress(field + ".serverUrl", entry.serverUrl);
    } else if (entry.environment != Environment::Development) {
      throw FormatException(fmt::format("Field '{}.environment': Expected Development or Production.", field));
    }
  }
  // These addresses are optional: empty passes, but anything else must be a web address.
  const auto allowAddress = [](std::string_view field, std::string_view address) {
    if (!address.empty()) RequireAddress(field, address);
  };
  allowAddress("termsOfServiceUrl", settings.termsOfServiceUrl);
  allowAddress("privacyPolicyUrl", settings.privacyPolicyUrl);
  allowAddress("consentConfigurationUrl", settings.consentConfigurationUrl);
}

}  // namespace

void EnvironmentConfiguration::Describe(Fields& fields) {
  fields("environment", environment);
  fields("serverUrl", serverUrl);
  fields("secret", secret);
}

void PlatformID::Describe(Fields& fields) {
  fields("android", androidID);
  fields("ios", iosID);
}

void AdMediationKeys::Describe(Fields& fields) {
  fields("sdkKey", sdkKey);
  fields("interstitial", interstitial);
  fields("rewarded", rewarded);
  fields("banner", banner);
}

void PlatformSettings::Describe(Fields& fields) {
  fields("platform", Platform);
  fields("applicationKey", ApplicationKey);
  fields("applicationId", ApplicationID);
}

void DeploymentSettings::Describe(Fields& fields) {
  fields("environments", backend.environments);
  fields("gameEndPoint", backend.gameEndPoint);
  fields("adMediation", adMediation);
  fields("attribution", attribution);
  fields("termsOfServiceUrl", termsOfServiceUrl);
  fields("privacyPolicyUrl", privacyPolicyUrl);
  fields("consentConfigurationUrl", consentConfigurationUrl);
}

DeploymentSettings DeploymentSettings::Load(const std::filesystem::path& file) {
  if (file.empty()) return {};
  try {
    // Parsing and validation share the try, so that a FormatException from either gets the file's
    // name in front of its own message.
    auto settings = FromFieldJson<DeploymentSettings>(DecodeText(Files().Read(file)));
    Validate(settings);
    return settings;
  } catch (const FormatException& error) {
    throw FormatException(fmt::format("The settings file '{}' is broken. {}", file.string(), error.what()));
  }
}

void DeploymentSettings::ApplyTo(GdprLinks& links) const {
  // An empty address means that the deployment gives none, so the link keeps the one it has.
  if (!termsOfServiceUrl.empty()) links.SetTermsOfServiceUrl(termsOfServiceUrl);
  if (!privacyPolicyUrl.empty()) links.SetPrivacyPolicyUrl(privacyPolicyUrl);
}

void DeploymentSettingsInstaller::InstallBindings(Container& container) {
  // Loads here rather than on first use, so a broken file raises its exception during
  // installation.
  container.BindInstance(std::make_shared<DeploymentSettings>(DeploymentSettings::Load(Application().SettingsFile)));
}

}  // namespace mornetta

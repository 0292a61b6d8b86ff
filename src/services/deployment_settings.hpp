#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/ports/device.hpp"

namespace mornetta {

class Container;
class Fields;
class GdprLinks;

enum class Environment { Development, Production };

struct EnvironmentConfiguration {
  Environment environment = Environment::Development;
  std::string serverUrl;
  std::string secret;

  void Describe(Fields& fields);
};

struct AuthorizedRequestBuilderConfiguration {
  std::vector<EnvironmentConfiguration> environments;
  std::string gameEndPoint;
};

// An advert unit's id in each store.
struct PlatformID {
  std::string androidID;
  std::string iosID;

  const std::string& GetId() const { return Device().System() == OperatingSystem::Ios ? iosID : androidID; }
  void Describe(Fields& fields);
};

struct AdMediationKeys {
  std::string sdkKey;
  PlatformID interstitial;
  PlatformID rewarded;
  PlatformID banner;

  void Describe(Fields& fields);
};

// The attribution SDK's keys on one platform.
struct PlatformSettings {
  OperatingSystem Platform = OperatingSystem::Android;
  std::string ApplicationKey;
  std::string ApplicationID;

  void Describe(Fields& fields);
};

// The addresses and keys of one deployment (docs/deployment.md). None is built into the game, and each may be empty.
struct DeploymentSettings {
  AuthorizedRequestBuilderConfiguration backend;
  AdMediationKeys adMediation;
  std::vector<PlatformSettings> attribution;
  std::string termsOfServiceUrl;
  std::string privacyPolicyUrl;
  std::string consentConfigurationUrl;

  // No file gives empty settings. A broken one is an exception that names it and the field, but quotes no secret.
  static DeploymentSettings Load(const std::filesystem::path& file);
  // Replaces those of the shipped addresses that the deployment gives.
  void ApplyTo(GdprLinks& links) const;
  void Describe(Fields& fields);
};

// Reads `Application().SettingsFile` at once, so that the installers after it can resolve the settings.
struct DeploymentSettingsInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace mornetta

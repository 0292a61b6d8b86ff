#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/time.hpp"
#include "services/deployment_settings.hpp"

// The settings record of each service module. Verbose logs can hold a player's data, so those switches are fixed off
// in the code rather than stored.

namespace mornetta {

struct HttpServiceConfiguration {
  bool VerboseLoggingEnabled() const { return false; }
};

struct LoginSettings {
  std::string route = "api/secure/login/device";
  std::string routeSocial = "api/secure/login/facebook";

  bool Verbose() const { return false; }
};

struct RemoteSegmentationSettings {
  std::string configRoute = "api/configuration";

  const std::string& ConfigRoute() const { return configRoute; }
  bool Verbose() const { return false; }
  bool UseOnlyDefaultConfig() const { return false; }
};

struct ConsentSettings {
  bool useTimeoutLogic = true;
  Seconds timeoutSeconds = 4s;

  bool IsTestModeEnabled() const { return false; }
};

struct AdsSettings {
  // Off: an interstitial in place of a video would pay without being watched, even to those who have removed adverts.
  bool defaultSelectActiveAds = false;
  bool defaultSelectProfitable = false;
  bool defaultShowSelectAnalytics = false;

  bool IsVerboseLogging() const { return false; }
  bool SelectActiveAds() const { return defaultSelectActiveAds; }
  bool SelectProfitable() const { return defaultSelectProfitable; }
  bool ShowSelectAnalytics() const { return defaultShowSelectAnalytics; }
};

struct AnalyticsCoreSettings {
  bool invokedEventInfo = false;

  bool Verbose() const { return false; }
  bool InvokedEventInfo() const { return invokedEventInfo; }
};

struct AppsflyerModuleSettings {
  std::vector<PlatformSettings> platformSettings;
  bool isDebugging = false;
  bool isEnableDeeplink = false;

  // Of the first entry for the running platform.
  std::optional<std::string> GetKey() const { return Find(&PlatformSettings::ApplicationKey); }
  std::optional<std::string> GetId() const { return Find(&PlatformSettings::ApplicationID); }

 private:
  std::optional<std::string> Find(std::string PlatformSettings::* member) const {
    for (const auto& entry : platformSettings) {
      if (entry.Platform == Device().System()) return entry.*member;
    }
    return std::nullopt;
  }
};

}  // namespace mornetta

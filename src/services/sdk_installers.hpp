#pragma once

#include <utility>

#include "foundation/util/module_installers.hpp"
#include "services/module_settings.hpp"

// One installer for each module that wraps an SDK. The platform has bound the SDKs' ports before them.

namespace mornetta {

class Container;

struct ConsentServiceInstaller {
  static void InstallBindings(Container& container, const ConsentSettings& settings = {});
};

struct AnalyticsCoreInstaller {
  static void InstallBindings(Container& container, const AnalyticsCoreSettings& settings = {});
};

struct FirebaseAnalyticsInstaller {
  static void InstallBindings(Container& container);
};

struct AppsflyerAnalyticsInstaller {
  static void InstallBindings(Container& container);
};

struct FacebookAnalyticsInstaller {
  static void InstallBindings(Container& container);
};

// The platform entries come from the deployment settings.
class AppsflyerServiceInstaller final : public ModuleInstaller {
 public:
  explicit AppsflyerServiceInstaller(AppsflyerModuleSettings settings = {}) : _settings(std::move(settings)) {}

  void InstallBindings(Container& container) const override;
  bool IsInstallOnProjectContext() const override { return true; }
  int Order() const override { return 0; }

 private:
  AppsflyerModuleSettings _settings;
};

// Where the deployment settings name no key or unit, the test ones in the advert configuration serve.
struct ApplovinAdsServiceInstaller {
  static void InstallBindings(Container& container, const AdsSettings& settings = {});
};

// All of the above, as they ship.
void InstallSdkModules(Container& container);

}  // namespace mornetta

/*
 * Binds the consent, analytics, attribution and ad services into the container, with
 * InstallSdkModules running all the installers in turn. Keys come from DeploymentSettings, and the
 * ad keys fall back to AdsConfig where the deployed one is empty. The attribution installer
 * resolves DeploymentSettings while it runs, so those settings must be bound beforehand. The ad
 * keys are looked up in functions that are handed to the container.
 */
#include "services/sdk_installers.hpp"

#include <memory>
#include <utility>

#include "engine/container/container.hpp"
#include "foundation/config/ads_config.hpp"
#include "foundation/util/session_service.hpp"
#include "services/ads/ads_analytics.hpp"
#include "services/ads/ads_session_tracker.hpp"
#include "services/ads/applovin_ads_service.hpp"
#include "services/ads/applovin_elements.hpp"
#include "services/analytics/destinations.hpp"
#include "services/attribution/appsflyer_service.hpp"
#include "services/consent/consent_service.hpp"

namespace mornetta {
namespace {

std::shared_ptr<ApplovinAdElementSettingsProvider> ElementSettings(Container& container) {
  const auto& keys = container.Resolve<DeploymentSettings>().adMediation;
  const auto& config = container.Resolve<AdsConfig>();
  const auto unit = [](const PlatformID& deployed, const std::string& test) {
    // The choice is made for each unit separately, so a deployed rewarded unit can stand beside a
    // test banner. The test id fills both platform slots, so it applies whichever platform is
    // asked for.
    return ApplovinAdElementSettings{deployed.GetId().empty() ? PlatformID{test, test} : deployed};
  };
  return std::make_shared<ApplovinAdElementSettingsProvider>(ApplovinAdElementSettingsProvider{
      unit(keys.interstitial, config.InterstitialUnitId()),
      unit(keys.rewarded, config.RewardedUnitId()),
      {unit(keys.banner, config.BannerUnitId())},
  });
}

std::shared_ptr<ApplovinAdsService::Settings> SdkSettings(Container& container) {
  const auto& deployed = container.Resolve<DeploymentSettings>().adMediation.sdkKey;
  // Follows the same rule as the ad units: the deployed key wins, and the configured one is used
  // only when that is empty.
  const auto& key = deployed.empty() ? container.Resolve<AdsConfig>().MaxSdkKey() : deployed;
  return std::make_shared<ApplovinAdsService::Settings>(ApplovinAdsService::Settings{key});
}

}  // namespace

void ConsentServiceInstaller::InstallBindings(Container& container, const ConsentSettings& settings) {
  container.BindInstance(std::make_shared<ConsentSettings>(settings));
  container.Bind<ConsentServiceLogger>();
  // Exactly one of the two is bound as IConsentService, so code that asks for the interface does
  // not depend on the flag.
  if (settings.useTimeoutLogic) {
    container.Bind<ConsentTimeoutDecorator>().As<IConsentService>();
  } else {
    container.Bind<ConsentService>().As<IConsentService>();
  }
}

void AnalyticsCoreInstaller::InstallBindings(Container& container, const AnalyticsCoreSettings& settings) {
  container.BindInstance(std::make_shared<AnalyticsCoreSettings>(settings));
  container.Bind<AnalyticsCoreLogger>();
  // One service stands behind both interfaces.
  container.Bind<AnalyticsService>().As<IAnalyticsService, IAnalyticsEventInfoInvoker>();
}

// This installer and the next two bind their elements to the same interface, so after
// InstallSdkModules there are three bindings of IAnalyticsElement. A destination can be dropped by
// leaving out its installer.
void FirebaseAnalyticsInstaller::InstallBindings(Container& container) {
  container.Bind<FirebaseAnalyticsElement>().As<IAnalyticsElement>();
}

void AppsflyerAnalyticsInstaller::InstallBindings(Container& container) {
  container.Bind<AppsflyerAnalyticsElement>().As<IAnalyticsElement>();
}

void FacebookAnalyticsInstaller::InstallBindings(Container& container) {
  container.Bind<FacebookAnalyticsElement>().As<IAnalyticsElement>();
}

void AppsflyerServiceInstaller::InstallBindings(Container& container) const {
  // A copy, because the method is const and the platform settings are replaced below. Whatever the
  // caller put in platformSettings is overwritten by the deployed attribution settings.
  auto settings = _settings;
  settings.platformSettings = container.Resolve<DeploymentSettings>().attribution;
  // The processor is chosen while the settings are still intact, as they are moved into the
  // container further down. Only the deeplink processor is also bound as IDeeplinkListener.
  if (settings.isEnableDeeplink) {
    container.Bind<AppsflyerDeeplinkProcessor>().As<IAppsflyerProcessor, IDeeplinkListener>().Driven();
  } else {
    container.Bind<AppsflyerCommonProcessor>().As<IAppsflyerProcessor>();
  }
  container.BindInstance(std::make_shared<AppsflyerModuleSettings>(std::move(settings)));
  container.Bind<AppsflyerLogger>();
  container.Bind<AppsflyerService>().As<IAppsflyerService>();
  container.Bind<AppsFlyerConversionListener>().AlsoAs<IAppsFlyerConversionNotifier>();
}

void ApplovinAdsServiceInstaller::InstallBindings(Container& container, const AdsSettings& settings) {
  // The only binding here marked as transient.
  container.Bind<AdsLogger>().As<IAdsLogger>().Transient();
  container.BindInstance(std::make_shared<AdsSettings>(settings));
  // The function itself is passed, not its result, so this installer does not resolve the
  // deployment settings or the ads configuration on its own.
  container.BindMethod<ApplovinAdElementSettingsProvider>(&ElementSettings);
  container.BindMethod<ApplovinAdsService::Settings>(&SdkSettings);
  container.Bind<AdsSessionTracker>();
  container.Bind<DependedNetworkProvider>().As<IDependedNetworkArbiter, IDependedNetworkCollector>();
  container.Bind<AnalyticsEventIdProvider>();
  container.Bind<AdsAnalyticsTracker>();
  container.Bind<AdElementsAnalytics>();
  container.Bind<ApplovinMarketingEventsSystem>().AlsoAs<IBaseMarketingEventsSystem>().Driven();
  container.Bind<ApplovinAdsService>().As<IAdsService>().Driven();
  container.Bind<ApplovinElementContext>();
  // The three ad formats share the IAdsElement interface, and each takes its unit from the
  // settings built by ElementSettings.
  container.Bind<ApplovinInterstitial>().As<IAdsElement>().Driven();
  container.Bind<ApplovinRewarded>().As<IAdsElement>().Driven();
  container.Bind<ApplovinBanner>().As<IAdsElement>().Driven();
  container.Bind<AdsInitializingService>();
}

void InstallSdkModules(Container& container) {
  ConsentServiceInstaller::InstallBindings(container);
  AnalyticsCoreInstaller::InstallBindings(container);
  FirebaseAnalyticsInstaller::InstallBindings(container);
  AppsflyerAnalyticsInstaller::InstallBindings(container);
  FacebookAnalyticsInstaller::InstallBindings(container);
  // Needs an object, unlike the other installers, because its settings are a member and its method
  // is not static.
  AppsflyerServiceInstaller().InstallBindings(container);
  ApplovinAdsServiceInstaller::InstallBindings(container);
}

}  // namespace mornetta

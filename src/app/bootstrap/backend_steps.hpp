/*
 * Declares three steps that meet in shared objects rather than calling one another. The init and
 * fetch steps work on the same pair of segmentation interfaces and the same records, and the login
 * and fetch steps both read the attribution listener. The steps hold plain references, so the
 * services must outlive them. The one object created here is the update flag of the fetch step,
 * which is shared with the fetch itself.
 */
#pragma once

#include <memory>

#include "app/bootstrap/bootstrap_command.hpp"
#include "services/remote_config/remote_data.hpp"
#include "services/remote_config/segmentation_service.hpp"

// The start-up steps that log in and bring the configuration of the player's segment into the game. None of them fails
// for the backend's sake, nor for a cache that cannot be written.
namespace mornetta {

class AppsflyerListenerService;
class AuthorizedRequestBuilder;
class CustomSessionService;
class DeviceData;
class IAppsFlyerSdk;
class ILocalizationService;
class ILoginService;
class IPlayerAnalytics;
class IUserService;
class RemoteConfigRecords;
struct LoginInfo;
struct RemoteConfigs;

using SegmentationInitialization = IRemoteSegmentationInitialization<RemoteData<RemoteConfigs>>;
using SegmentationConfigsService = IRemoteSegmentationConfigsService<RemoteData<RemoteConfigs>>;

// Gives the records the built-in document, with the last fetched one laid over it.
class RemoteConfigsInitCommand final : public BootstrapCommand {
 public:
  RemoteConfigsInitCommand(SegmentationInitialization& segmentationInitialization,
                           const SegmentationConfigsService& segmentationConfigsService, RemoteConfigRecords& records,
                           DeviceData& deviceData)
      : _segmentationInitialization(segmentationInitialization),
        _segmentationConfigsService(segmentationConfigsService),
        _records(records),
        _deviceData(deviceData) {}

  Task<> Run(CancellationToken cancellationToken) override;

 private:
  // RemoteConfigs is only declared here, which is enough for a return type in a declaration. The
  // definition needs the full type, so the source file includes remote_configs.hpp.
  RemoteData<RemoteConfigs> GetDefaultConfig();
  void UpdateConfigData();

  SegmentationInitialization& _segmentationInitialization;
  // Read-only view of the service. It has to give out the document that
  // `_segmentationInitialization` has set up, because UpdateConfigData reads it right after
  // Initialize.
  const SegmentationConfigsService& _segmentationConfigsService;
  RemoteConfigRecords& _records;
  DeviceData& _deviceData;
};

// Logs the device in, after a short wait for the install's attribution. With no backend it ends at once.
class LoginState final : public BootstrapCommand {
 public:
  LoginState(ILoginService& loginService, const CustomSessionService& launchCounter,
             const AppsflyerListenerService& appsflyerListenerService, IAppsFlyerSdk& attributionSdk,
             const AuthorizedRequestBuilder& requestBuilder)
      : _loginService(loginService),
        _launchCounter(launchCounter),
        _appsflyerListenerService(appsflyerListenerService),
        _attributionSdk(attributionSdk),
        _requestBuilder(requestBuilder) {}

  Task<> Run(CancellationToken cancellationToken) override;

 private:
  LoginInfo BuildLoginInfo() const;

  ILoginService& _loginService;
  const CustomSessionService& _launchCounter;
  const AppsflyerListenerService& _appsflyerListenerService;
  IAppsFlyerSdk& _attributionSdk;
  // Asked only whether it has an environment. Without one, Run returns before the attribution
  // wait, so an offline build loses no time.
  const AuthorizedRequestBuilder& _requestBuilder;
};

// A flag that the fetch step writes and a running fetch can read through the interface. The setter
// is not part of the interface, so the fetch cannot change the answer itself.
class ConfigBackgroundUpdateInfoProvider final : public IBackgroundUpdateConfigProvider {
 public:
  void SetConfigUpdateState(bool isUpdateAvailable) { _isAvailableToUpdateConfig = isUpdateAvailable; }
  bool IsAvailableToUpdateConfig() const override { return _isAvailableToUpdateConfig; }

 private:
  // Starts as false, so nothing may replace the configuration until Run has checked that start-up
  // is still waiting.
  bool _isAvailableToUpdateConfig = false;
};

// Fetches the segment's document after a login. One that comes after start-up has stopped waiting is only cached.
class RemoteConfigFetchState final : public BootstrapCommand {
 public:
  RemoteConfigFetchState(SegmentationInitialization& segmentationInitialization,
                         const SegmentationConfigsService& segmentationConfigsService, const IUserService& userService,
                         BackgroundLoadingProvider& backgroundLoadingProvider,
                         const ILocalizationService& localizationService, IPlayerAnalytics& analytics,
                         RemoteConfigRecords& records, const AppsflyerListenerService& appsflyerListenerService)
      : _segmentationInitialization(segmentationInitialization),
        _segmentationConfigsService(segmentationConfigsService),
        _userService(userService),
        _backgroundLoadingProvider(backgroundLoadingProvider),
        _localizationService(localizationService),
        _analytics(analytics),
        _records(records),
        _appsflyerListenerService(appsflyerListenerService) {}

  Task<> Run(CancellationToken cancellationToken) override;

 private:
  bool IsUserAuthorized() const;
  // Handles StateSwitchedToBackground and only ever turns the flag off. A later Run cannot turn it
  // on again, because IsBackgroundLoading stays true after the switch.
  void RestrictConfigUpdate() { _backgroundUpdateConfigProvider->SetConfigUpdateState(false); }
  void SendEventAppLogin();
  // Marks the update as Occasion::Fetch and, unlike the init command, does not notify the device
  // data. Call it only while the flag allows, since it changes records that the game reads.
  void UpdateConfigData();

  SegmentationInitialization& _segmentationInitialization;
  const SegmentationConfigsService& _segmentationConfigsService;
  const IUserService& _userService;
  // Not const, because Run subscribes to its public event.
  BackgroundLoadingProvider& _backgroundLoadingProvider;
  const ILocalizationService& _localizationService;
  IPlayerAnalytics& _analytics;
  RemoteConfigRecords& _records;
  const AppsflyerListenerService& _appsflyerListenerService;
  // Shared with the fetch, which gets a pointer to this same object. A change made by
  // RestrictConfigUpdate is therefore visible to a fetch that is already under way.
  std::shared_ptr<ConfigBackgroundUpdateInfoProvider> _backgroundUpdateConfigProvider =
      std::make_shared<ConfigBackgroundUpdateInfoProvider>();
};

}  // namespace mornetta

/*
 * Declares one command per service, so that each can be ordered, awaited and retried on its own
 * through the common Run. The commands keep references to services they do not own, so those
 * services must live as long as the steps and any work they leave running. Apart from those
 * references they hold no state, and a repeated Run has to ask the service itself whether it was
 * set up before.
 */
#pragma once

#include "app/bootstrap/bootstrap_command.hpp"

// The start-up steps that set up the device's services and the outside SDKs.
namespace mornetta {

class AdsInitializingService;
class AppConfig;
class AppsflyerListenerService;
class CustomSessionService;
class IAdMediationSdk;
class IAds;
class IAppsFlyerSdk;
class IAppsflyerService;
class IConsentService;
class IFacebookSdk;
class IFirebaseSdk;
class ILocalizationService;
class INotificationCenter;
class ISessionsTracker;
// Declared without its enumerators, which is enough to pass it by value. The source file needs the
// full definition to compare it with Available.
enum class DependencyStatus;

// Starts the session tracker and hands its session number to the CustomSessionService. It belongs
// before LoginState, which reads the number from there.
class SessionServiceBootstrapCommand final : public BootstrapCommand {
 public:
  SessionServiceBootstrapCommand(ISessionsTracker& sessionService, CustomSessionService& customSessionService)
      : _sessionService(sessionService), _customSessionService(customSessionService) {}
  Task<> Run(CancellationToken cancellationToken) override;

 private:
  ISessionsTracker& _sessionService;
  CustomSessionService& _customSessionService;
};

// Holds its place in the sequence until the consent service has finished, so steps placed after it
// in a sequential group start with that settled.
class ConsentServiceBootstrapCommand final : public BootstrapCommand {
 public:
  explicit ConsentServiceBootstrapCommand(IConsentService& consentService) : _consentService(consentService) {}
  Task<> Run(CancellationToken cancellationToken) override;

 private:
  IConsentService& _consentService;
};

// Has the localization service choose its initial locale. RemoteConfigFetchState reports the
// selected locale in its login event, so this step belongs before that one.
class LocalizationBootstrapCommand final : public BootstrapCommand {
 public:
  explicit LocalizationBootstrapCommand(ILocalizationService& localizationService)
      : _localizationService(localizationService) {}
  Task<> Run(CancellationToken cancellationToken) override;

 private:
  ILocalizationService& _localizationService;
};

// Does not wait for the SDK.
class FacebookBootstrapCommand final : public BootstrapCommand {
 public:
  explicit FacebookBootstrapCommand(IFacebookSdk& sdk) : _sdk(sdk) {}
  Task<> Run(CancellationToken cancellationToken) override;

 private:
  // Runs on after Run has returned and still uses `_sdk`, so both the command and the SDK have to
  // outlive it.
  Task<> InitializeAndActivate();

  IFacebookSdk& _sdk;
};

// Waits for the dependency check and then configures the SDK. An unfavourable status or an
// exception during the configuration is logged and does not fail the step, while an exception from
// the check itself does.
class FirebaseBootstrapCommand final : public BootstrapCommand {
 public:
  explicit FirebaseBootstrapCommand(IFirebaseSdk& sdk) : _sdk(sdk) {}
  Task<> Run(CancellationToken cancellationToken) override;

 private:
  void OnCheckDependenciesComplete(DependencyStatus status);

  IFirebaseSdk& _sdk;
};

// Sets up the attribution listener and then the service. LoginState waits a limited time for the
// listener's data, so the earlier this step runs, the likelier the login is to carry it.
class AppsFlyerBootstrapCommand final : public BootstrapCommand {
 public:
  AppsFlyerBootstrapCommand(IAppsflyerService& appsflyerService, AppsflyerListenerService& appsflyerListenerService)
      : _appsflyerService(appsflyerService), _appsflyerListenerService(appsflyerListenerService) {}
  Task<> Run(CancellationToken cancellationToken) override;

 private:
  IAppsflyerService& _appsflyerService;
  AppsflyerListenerService& _appsflyerListenerService;
};

// Initializes the ads once. It logs the AppsFlyer id first, and returns early if the mediation SDK
// is already up.
class MaxSDKBootstrapCommand final : public BootstrapCommand {
 public:
  MaxSDKBootstrapCommand(IAds& ads, AdsInitializingService& adsInitializing, const IAdMediationSdk& sdk,
                         IAppsFlyerSdk& attributionSdk)
      : _ads(ads), _adsInitializing(adsInitializing), _sdk(sdk), _attributionSdk(attributionSdk) {}
  Task<> Run(CancellationToken cancellationToken) override;

 private:
  IAds& _ads;
  AdsInitializingService& _adsInitializing;
  // Const, because this step only asks whether the SDK is initialized; the set-up goes through the
  // two ads services.
  const IAdMediationSdk& _sdk;
  IAppsFlyerSdk& _attributionSdk;
};

// Copies the frame rate, the screen sleep setting and multi-touch from the app configuration to
// the engine. Running it again simply applies the same values.
class ApplyAppSettingsBootstrapCommand final : public BootstrapCommand {
 public:
  explicit ApplyAppSettingsBootstrapCommand(const AppConfig& appConfig) : _appConfig(appConfig) {}
  Task<> Run(CancellationToken cancellationToken) override;

 private:
  const AppConfig& _appConfig;
};

// Waits for the player's answer, and goes on whatever it is.
class NotificationBootstrapCommand final : public BootstrapCommand {
 public:
  explicit NotificationBootstrapCommand(INotificationCenter& notificationCenter)
      : _notificationCenter(notificationCenter) {}
  Task<> Run(CancellationToken cancellationToken) override;

 private:
  Task<> TryInitializeAndroidNotificationsAsync();

  INotificationCenter& _notificationCenter;
};

// Outlasts the background group's time limit, for trying that out. It is in no list.
class TimedTestCommand final : public BootstrapCommand {
 public:
  Task<> Run(CancellationToken cancellationToken) override;
};

}  // namespace mornetta

/*
 * Brings up device services and outside SDKs, each through a small step that calls its service and
 * logs the result. The steps differ in how long they hold start-up: consent, Firebase and
 * notifications are awaited, Facebook is started and left to itself, and the others do their work
 * in direct calls. Two of them prepare data for the login, namely the session number and the
 * attribution listener.
 */
#include "app/bootstrap/platform_steps.hpp"

#include <fmt/format.h>

#include "app/bootstrap/appsflyer_listener_service.hpp"
#include "engine/application.hpp"
#include "engine/core/enum.hpp"
#include "engine/ports/ad_mediation.hpp"
#include "engine/ports/analytics.hpp"
#include "engine/ports/device.hpp"
#include "engine/ports/notification_center.hpp"
#include "engine/tasks/frame_loop.hpp"
#include "foundation/config/app_configs.hpp"
#include "foundation/services/app_services.hpp"
#include "foundation/services/localization_service.hpp"
#include "foundation/util/session_service.hpp"
#include "gameplay/ports/ads.hpp"
#include "services/ads/base_ads_service.hpp"
#include "services/attribution/appsflyer_service.hpp"
#include "services/consent/consent_service.hpp"

namespace mornetta {
namespace {

constexpr std::string_view kInitialized = "Initialized";
constexpr std::string_view kSkipping = "Already initialized. Skipping.";

}  // namespace

Task<> SessionServiceBootstrapCommand::Run(CancellationToken) {
  _sessionService.Initialize();
  // Read only after Initialize, so that the number belongs to this session. LoginState later
  // compares the stored copy with 1 to recognise a first session.
  _customSessionService.SetSessionNumberOnStart(_sessionService.SessionNumber());
  Log("SessionService", kInitialized);
  co_return;
}

Task<> ConsentServiceBootstrapCommand::Run(CancellationToken cancellationToken) {
  co_await _consentService.TryShow(false, cancellationToken);
  Log("ConsentService", kInitialized);
}

Task<> LocalizationBootstrapCommand::Run(CancellationToken) {
  _localizationService.SetInitLocale();
  co_return;
}

Task<> FacebookBootstrapCommand::Run(CancellationToken) {
  // Read before the initialization starts, so the log line tells what was found on entry even if
  // the SDK is ready at once.
  const bool wasInitialized = _sdk.IsInitialized();
  // Forget lets the task run on without an awaiter, so a slow SDK does not hold up the step.
  if (!wasInitialized) InitializeAndActivate().Forget();
  Log("Facebook SDK", wasInitialized ? kSkipping : kInitialized);
  co_return;
}

Task<> FacebookBootstrapCommand::InitializeAndActivate() {
  co_await _sdk.InitializeAsync();
  // The await ending does not prove success, so the SDK is asked again. The app is activated only
  // if it says yes; otherwise a warning is all that happens, as no caller is waiting for a result.
  _sdk.IsInitialized() ? _sdk.ActivateApp() : Console::LogWarning("Failed to Initialize Facebook SDK");
}

Task<> FirebaseBootstrapCommand::Run(CancellationToken cancellationToken) {
  const auto check = _sdk.CheckAndFixDependenciesAsync();
  // The token ends the waiting. Result is read only after the await has returned normally, when
  // the check is complete.
  co_await WithCancellation(check, cancellationToken);
  OnCheckDependenciesComplete(check.Result());
  Log("Firebase", kInitialized);
}

void FirebaseBootstrapCommand::OnCheckDependenciesComplete(DependencyStatus status) {
  if (status != DependencyStatus::Available) {
    // Missing dependencies are logged and not thrown, so they do not fail the start-up step. The
    // SDK is left unconfigured in that case.
    return LogWarning("Firebase", fmt::format("Could not resolve all Firebase dependencies: {0}", status));
  }
  try {
    _sdk.SetLogLevel(LogLevel::Error);
    _sdk.SetCrashReportingEnabled(true);
    Log("Firebase", kInitialized);
  } catch (const std::exception& error) {
    LogError("Firebase",
             fmt::format("Error occured while try get FirebaseApp. See console for details '{}'", error.what()));
  }
}

Task<> AppsFlyerBootstrapCommand::Run(CancellationToken) {
  // The listener is set up before the service, so it is ready when attribution data starts to
  // come. LoginState reads the data from this same listener.
  _appsflyerListenerService.Init();
  _appsflyerService.Init();
  Log("AppsFlyer", kInitialized);
  co_return;
}

Task<> MaxSDKBootstrapCommand::Run(CancellationToken) {
  // Keeps a repeated run from calling the two Init methods again once the SDK is up.
  if (_sdk.IsInitialized()) {
    Log("MaxSDK", kSkipping);
    co_return;
  }
  Log("MaxSDK", _attributionSdk.GetAppsFlyerId());
  _adsInitializing.Init();
  _ads.Init();
  Log("MaxSDK", kInitialized);
}

Task<> ApplyAppSettingsBootstrapCommand::Run(CancellationToken) {
  Application().TargetFrameRate = _appConfig.TargetFrameRate();
  // The setting is a plain number, hence the cast. Only the NeverSleep value keeps the screen on;
  // every other value passes false.
  Device().KeepScreenAwake(_appConfig.SleepTimeout() == static_cast<int>(SleepTimeoutInternal::NeverSleep));
  Application().MultiTouchEnabled = _appConfig.MultiTouchEnabled();
  co_return;
}

Task<> NotificationBootstrapCommand::Run(CancellationToken) {
  co_await TryInitializeAndroidNotificationsAsync();
  Log("Notifications", kInitialized);
}

// Start-up goes on whatever the player answers.
Task<> NotificationBootstrapCommand::TryInitializeAndroidNotificationsAsync() {
  Console::Log("Requesting Android Notifications Authorization");
  // The answer is not looked at, but the step does wait for it. An exception from the request
  // would still fail the step.
  co_await _notificationCenter.RequestPermissionAsync();
}

// Passes on the task of the delay without being a coroutine itself. Against a SyncWaitingTime of 5
// seconds, the group stops waiting with 2 of the 7 seconds still to go.
Task<> TimedTestCommand::Run(CancellationToken cancellationToken) { return Delay(7s, cancellationToken); }

}  // namespace mornetta

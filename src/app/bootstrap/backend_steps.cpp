/*
 * Puts the configuration in place in two passes with a login between them. The init command hands
 * the built-in document to the segmentation service and copies the resulting sections into the
 * shared records. The login sends the attribution data and the first-session flag, and the fetch
 * step then asks for the segment's document and copies it into the records if start-up is still
 * waiting. The order matters, because the fetch step returns at once for a user who is not
 * authorized.
 */
#include "app/bootstrap/backend_steps.hpp"

#include <string>

#include <fmt/format.h>

#include "app/bootstrap/appsflyer_listener_service.hpp"
#include "app/bootstrap/remote_configs.hpp"
#include "engine/core/console.hpp"
#include "engine/core/errors.hpp"
#include "engine/locale/text.hpp"
#include "engine/ports/analytics.hpp"
#include "engine/tasks/frame_loop.hpp"
#include "foundation/services/app_services.hpp"
#include "foundation/services/localization_service.hpp"
#include "foundation/storage/device_data.hpp"
#include "foundation/util/log_manager.hpp"
#include "gameplay/ports/analytics.hpp"
#include "services/backend/authorized_request.hpp"
#include "services/backend/login_service.hpp"
#include "services/backend/user_service.hpp"
#include "services/remote_config/config_cache.hpp"

namespace mornetta {
namespace {

// The document is live before it is cached, so only the next start is the poorer for it.
void ReportUnwritableCache(const IoException& failure) {
  LogManager::GetLogger<RemoteConfigs>().LogError("[RemoteConfigs] The cache cannot be written. {0}", failure.what());
}

}  // namespace

Task<> RemoteConfigsInitCommand::Run(CancellationToken) {
  co_await ConfigMigrationService::Migrate();
  const auto defaults = GetDefaultConfig();
  try {
    co_await _segmentationInitialization.Initialize(defaults, std::make_shared<RemoteConfigsAdapter>());
  } catch (const IoException& failure) {
    ReportUnwritableCache(failure);
  }
  // Reached after a failed cache write as well, so the records are filled either way. Any other
  // exception leaves Run before this line, and the records stay as they were.
  UpdateConfigData();
}

RemoteConfigsEnvelope RemoteConfigsInitCommand::GetDefaultConfig() {
  return {.data = {.configs = _records.Defaults().RemoteConfigs()}};
}

void RemoteConfigsInitCommand::UpdateConfigData() {
  // value() throws if the service holds no document, so Initialize has to come first. The device
  // data is told last, when the records already hold the new sections.
  _records.Update(_segmentationConfigsService.GetConfig().value().data.configs, RemoteConfigRecords::Occasion::StartUp);
  _deviceData.OnConfigUpdated();
}

Task<> LoginState::Run(CancellationToken cancellationToken) {
  if (!_requestBuilder.HasEnvironment()) co_return;
  if (!_appsflyerListenerService.IsAttributionDataReceived()) {
    // Waits the full delay even if the data comes sooner, and logs in without it if it comes
    // later. The login info is built only after the wait, so it includes what arrived meanwhile.
    co_await Delay(_appsflyerListenerService.GetDelay(), cancellationToken);
  }
  co_await _loginService.Login(BuildLoginInfo(), cancellationToken);
}

LoginInfo LoginState::BuildLoginInfo() const {
  const auto& data = _appsflyerListenerService.AttributionData();
  // SessionServiceBootstrapCommand sets this number, so it has to run before the login. Session 1
  // gives true, session 2 gives false.
  const bool isFirstSession = _launchCounter.SessionNumberOnStart() == 1;
  // The short form is used only when both are empty. A status of "Organic" with no campaign takes
  // the long form and sends "organic" and an empty campaign.
  if (data.af_status.empty() && data.campaign_id.empty()) {
    Console::Log("<color=#ccff00>[LoginState] af_status is empty and campaign_id is empty too</color>");
    return {_attributionSdk.GetAppsFlyerId(), isFirstSession};
  }
  Console::Log(fmt::format("<color=#ccff00>[LoginState] af_status = {} and campaign_id = {}</color>", data.af_status,
                           data.campaign_id));
  return {_attributionSdk.GetAppsFlyerId(), ToLower(data.campaign_id), ToLower(data.af_status), isFirstSession};
}

Task<> RemoteConfigFetchState::Run(CancellationToken cancellationToken) {
  if (!IsUserAuthorized()) co_return;
  // Worked out afresh on each run, since a retry may begin after the switch to the background. No
  // co_await stands between this and the subscription, so the step does not give up control with
  // the flag set and nobody listening.
  _backgroundUpdateConfigProvider->SetConfigUpdateState(!_backgroundLoadingProvider.IsBackgroundLoading());
  try {
    const auto timeLimit = _backgroundLoadingProvider.StateSwitchedToBackground.Subscribe(
        this, &RemoteConfigFetchState::RestrictConfigUpdate);
    co_await _segmentationInitialization.Fetch(std::make_shared<RemoteConfigsAdapter>(),
                                               _backgroundUpdateConfigProvider, cancellationToken);
  } catch (const IoException& failure) {
    ReportUnwritableCache(failure);
  }
  // Sent whether or not the records may change, and after an unwritable cache too. A fetch that
  // throws anything else sends no event.
  SendEventAppLogin();
  // After the time limit the document is unchanged, and the running game is reading the records.
  if (_backgroundUpdateConfigProvider->IsAvailableToUpdateConfig()) UpdateConfigData();
}

bool RemoteConfigFetchState::IsUserAuthorized() const { return _userService.IsAuthorized(); }

void RemoteConfigFetchState::SendEventAppLogin() {
  const auto& abTest = _segmentationConfigsService.GetConfig().value().data.abTest;
  const auto& attribution = _appsflyerListenerService.AttributionData();
  _analytics.SendAppLogin({.AbTestID = std::to_string(abTest.id),
                           .CampaignName = attribution.campaign,
                           .TraficType = attribution.af_status,
                           .SegmentTitle = abTest.segmentTitle,
                           .UserID = std::to_string(_userService.DefaultAccount().value_or(UserInfo{}).UserId()),
                           .LocaleName = _localizationService.SelectedLocale().name});
}

void RemoteConfigFetchState::UpdateConfigData() {
  _records.Update(_segmentationConfigsService.GetConfig().value().data.configs, RemoteConfigRecords::Occasion::Fetch);
}

}  // namespace mornetta

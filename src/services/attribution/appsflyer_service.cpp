/*
 * Starts the AppsFlyer SDK and carries its callbacks into the game's events. Init creates the
 * listener in the current scene and gives it to the processor, which starts the SDK with it.
 * Conversion answers then run from the SDK through the listener to the conversion listener, while
 * deep links reach the deep link processor directly.
 */
#include "services/attribution/appsflyer_service.hpp"

#include <memory>
#include <string_view>

#include "engine/scene/scene.hpp"

namespace mornetta {
namespace {

constexpr std::string_view kListenerTag = "[AppsflyerListener]";
constexpr std::string_view kDeeplinkTag = "[AppsflyerDeeplinkProcessor]";

void StartSdk(IAppsFlyerSdk& sdk, const AppsflyerModuleSettings& settings, AppsflyerListener& listener,
              const Logger& logger, std::string_view tag) {
  logger.LogInformation("{0} Starting with the application identifier '{1}'", tag, settings.GetId().value_or(""));
  // The pointer leads to the listener but shares the ownership of what Pin returns. A shared_ptr
  // made from the address alone would try to delete a component that its node created.
  sdk.Init(settings.GetKey(), settings.GetId(), std::shared_ptr<IAttributionCallbacks>(listener.Pin(), &listener));
  sdk.StartTracking();
  logger.LogInformation("{0} Started", tag);
}

}  // namespace

void AppsflyerListener::OnConversionDataSuccess(const std::string& data) {
  _logger.LogInformation("{0} didReceiveConversionData {1}", kListenerTag, data);
  _conversionListener.ConversionDataSuccess(data);
}

void AppsflyerListener::OnConversionDataFail(const std::string& error) {
  _logger.LogInformation("{0} didReceiveConversionDataWithError {1}", kListenerTag, error);
  _conversionListener.ConversionDataFail(error);
}

void AppsflyerListener::OnAppOpenAttribution(const std::string& data) {
  _logger.LogInformation("{0} onAppOpenAttribution {1}", kListenerTag, data);
  _conversionListener.AppOpenAttribution(data);
}

void AppsflyerListener::OnAppOpenAttributionFailure(const std::string& error) {
  _logger.LogInformation("{0} onAppOpenAttributionFailure {1}", kListenerTag, error);
  _conversionListener.AppOpenAttributionFailure(error);
}

void AppsflyerCommonProcessor::Initialize(AppsflyerListener& listener) {
  StartSdk(_sdk, _settings, listener, _logger, "[AppsflyerCommonProcessor]");
}

void AppsflyerDeeplinkProcessor::Initialize(AppsflyerListener& listener) {
  _sdk.AttachDeepLinkReceiver();
  // Comes before the start, so that a link found while the SDK starts already has a receiver.
  _deepLinks = _sdk.DeepLinkReceived.Subscribe(this, &AppsflyerDeeplinkProcessor::OnDeepLink);
  StartSdk(_sdk, _settings, listener, _logger, kDeeplinkTag);
}

void AppsflyerDeeplinkProcessor::OnDeepLink(const DeepLinkResult& result) {
  using enum DeepLinkResult::Outcome;
  // Neither this outcome nor an error touches _actual, so the last link found stays available.
  if (result.Status == NotFound) return _logger.LogInformation("{0} Deep link not found", kDeeplinkTag);
  if (result.Status != Found) return _logger.LogError("{0} Deep link error", kDeeplinkTag);
  DeepLinkFound(result);
}

void AppsflyerDeeplinkProcessor::DeepLinkFound(const DeepLinkResult& result) {
  _logger.LogInformation(result.IsDeferred ? "{0} Found deferred deep link" : "{0} Found direct deep link",
                         kDeeplinkTag);
  // Stored before the event is raised, so a handler that calls GetActual gets the new link.
  _actual.DeepLinkParams = result.Values;
  DeeplinkUpdated.Raise(result.IsDeferred ? DeeplinkType::Deferred : DeeplinkType::Direct);
}

void AppsflyerService::Init() {
  // A scene has to be current by now, as the listener lives on a node below its root.
  auto& node = CurrentScene().Root().AddChild("AppsflyerListener");
  _processor.Initialize(node.Add<AppsflyerListener>(_conversionListener, _logger));
}

}  // namespace mornetta

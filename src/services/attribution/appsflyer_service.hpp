/*
 * Two paths lead out of the SDK. Conversion and app open answers pass through AppsflyerListener to
 * AppsFlyerConversionListener, whose events others subscribe to. Deep links go to
 * AppsflyerDeeplinkProcessor, which keeps the last one and announces it. The processor given to
 * AppsflyerService decides whether the second path exists.
 */
#pragma once

#include <string>

#include "engine/container/lifecycle.hpp"
#include "engine/ports/analytics.hpp"
#include "engine/scene/node.hpp"
#include "services/module_loggers.hpp"

// Starts the attribution SDK and passes on what it finds out, without interpreting any of it.

namespace mornetta {

class IAppsflyerService {
 public:
  virtual ~IAppsflyerService() = default;

  // Subscribe to the notifier first.
  virtual void Init() = 0;
};

// Data is a JSON object's text; a failure is the SDK's message.
struct IAppsFlyerConversionNotifier {
  virtual ~IAppsFlyerConversionNotifier() = default;

  // Carries the SDK's text unparsed, so reading the JSON and coping with malformed text is up to
  // the subscriber.
  Event<std::string> ConversionDataReceivedSuccess;
  Event<std::string> ConversionDataFailed;
  Event<std::string> AppOpenedAttribution;
  Event<std::string> AppOpenedAttributionFailure;
};

// The sending side of the notifier: each method raises the event that matches it. The methods are
// const, which is why the listener and the service can hold this object by const reference.
class AppsFlyerConversionListener final : public IAppsFlyerConversionNotifier {
 public:
  void ConversionDataSuccess(const std::string& data) const { ConversionDataReceivedSuccess.Raise(data); }
  void ConversionDataFail(const std::string& error) const { ConversionDataFailed.Raise(error); }
  void AppOpenAttribution(const std::string& data) const { AppOpenedAttribution.Raise(data); }
  void AppOpenAttributionFailure(const std::string& error) const { AppOpenedAttributionFailure.Raise(error); }
};

// The object that the SDK calls back.
class AppsflyerListener final : public Component, public IAttributionCallbacks {
 public:
  AppsflyerListener(const AppsFlyerConversionListener& conversionListener, const Logger& logger)
      : _conversionListener(conversionListener), _logger(logger) {}

  void OnConversionDataSuccess(const std::string& data) override;
  void OnConversionDataFail(const std::string& error) override;
  void OnAppOpenAttribution(const std::string& data) override;
  void OnAppOpenAttributionFailure(const std::string& error) override;

 private:
  // Not owned, so it must outlive the listener, which the SDK may call at any time after the
  // start.
  const AppsFlyerConversionListener& _conversionListener;
  Logger _logger;
};

// The way in which the SDK is started. An implementation has to start it with the given listener,
// or no conversion answers arrive.
class IAppsflyerProcessor {
 public:
  virtual ~IAppsflyerProcessor() = default;

  virtual void Initialize(AppsflyerListener& listener) = 0;
};

// Starts the SDK and does nothing about deep links.
class AppsflyerCommonProcessor final : public IAppsflyerProcessor {
 public:
  AppsflyerCommonProcessor(IAppsFlyerSdk& sdk, const AppsflyerModuleSettings& settings, const AppsflyerLogger& logger)
      : _sdk(sdk), _settings(settings), _logger(logger) {}

  void Initialize(AppsflyerListener& listener) override;

 private:
  IAppsFlyerSdk& _sdk;
  const AppsflyerModuleSettings& _settings;
  Logger _logger;
};

enum class DeeplinkType { Deferred, Direct };

struct DeeplinkInfo {
  // Replaced as a whole by each link found, so no parameter of an earlier link remains.
  ParameterMap DeepLinkParams;
};

class IDeeplinkListener {
 public:
  virtual ~IDeeplinkListener() = default;

  // Of the last link found.
  virtual const DeeplinkInfo& GetActual() const = 0;

  // Carries only the type; a handler fetches the parameters with GetActual.
  Event<DeeplinkType> DeeplinkUpdated;
};

// Starts the SDK as the common processor does, but first subscribes to its deep links.
class AppsflyerDeeplinkProcessor final : public IAppsflyerProcessor, public IDeeplinkListener, public IDisposable {
 public:
  AppsflyerDeeplinkProcessor(IAppsFlyerSdk& sdk, const AppsflyerModuleSettings& settings, const AppsflyerLogger& logger)
      : _sdk(sdk), _settings(settings), _logger(logger) {}

  void Initialize(AppsflyerListener& listener) override;
  // Empty until a link has been found. The reference is to the member itself, so a later link
  // changes what its holder sees; copy it to keep it.
  const DeeplinkInfo& GetActual() const override { return _actual; }
  // Ends the subscription, which is bound to this object and so must not outlast it. The SDK
  // itself is not stopped.
  void Dispose() override { _deepLinks.Reset(); }

 private:
  void OnDeepLink(const DeepLinkResult& result);
  void DeepLinkFound(const DeepLinkResult& result);

  IAppsFlyerSdk& _sdk;
  const AppsflyerModuleSettings& _settings;
  Logger _logger;
  DeeplinkInfo _actual;
  Subscription _deepLinks;
};

// Brings the processor and the conversion listener together, both of which belong to someone else
// and must outlive it.
class AppsflyerService final : public IAppsflyerService {
 public:
  AppsflyerService(IAppsflyerProcessor& processor, const AppsFlyerConversionListener& conversionListener,
                   const AppsflyerLogger& logger)
      : _processor(processor), _conversionListener(conversionListener), _logger(logger) {}

  void Init() override;

 private:
  IAppsflyerProcessor& _processor;
  const AppsFlyerConversionListener& _conversionListener;
  Logger _logger;
};

}  // namespace mornetta

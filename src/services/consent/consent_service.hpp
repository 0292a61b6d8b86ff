#pragma once

#include <optional>
#include <string>

#include "engine/ports/consent.hpp"
#include "engine/tasks/task.hpp"
#include "services/module_loggers.hpp"

namespace mornetta {

// How far the flow has come. `Updated`: the SDK has answered, and shows its form if one is required.
enum class ConsentStatus { NotInitialized, Pending, Updated, Canceled, Success, Error };

class IConsentService {
 public:
  virtual ~IConsentService() = default;

  virtual mornetta::ConsentStatus ConsentStatus() const = 0;
  virtual mornetta::ConsentFormStatus ConsentFormStatus() const = 0;
  virtual bool IsAdsAllowed() const = 0;
  // Runs the flow and gives the status that it ends in. While a flow is running, gives its status at once.
  virtual Task<mornetta::ConsentStatus> TryShow(bool isUserUnderAgeOfConsent, CancellationToken cancellationToken) = 0;
  virtual void Reset() = 0;
};

class ConsentService final : public IConsentService {
 public:
  ConsentService(const ConsentServiceLogger& logger, IConsentSdk& sdk) : _logger(logger), _sdk(sdk) {}

  mornetta::ConsentStatus ConsentStatus() const override { return _status; }
  mornetta::ConsentFormStatus ConsentFormStatus() const override;
  bool IsAdsAllowed() const override { return _sdk.CanRequestAds(); }
  Task<mornetta::ConsentStatus> TryShow(bool isUserUnderAgeOfConsent, CancellationToken cancellationToken) override;
  void Reset() override { _sdk.Reset(); }

 private:
  bool IsRunning() const;
  void OnConsentInfoUpdated(const std::optional<std::string>& error);
  void OnConsentDismissed(const std::optional<std::string>& error);
  void Fail(const std::string& error);
  void UpdateConsentStatus(mornetta::ConsentStatus status);

  Logger _logger;
  IConsentSdk& _sdk;
  mornetta::ConsentStatus _status = ConsentStatus::NotInitialized;
};

// Cancels a flow whose SDK is slow to give its first answer. The player may take any time over the form.
class ConsentTimeoutDecorator final : public IConsentService {
 public:
  ConsentTimeoutDecorator(const ConsentServiceLogger& logger, const ConsentSettings& settings, IConsentSdk& sdk)
      : _service(logger, sdk), _settings(settings) {}

  mornetta::ConsentStatus ConsentStatus() const override { return _service.ConsentStatus(); }
  mornetta::ConsentFormStatus ConsentFormStatus() const override { return _service.ConsentFormStatus(); }
  bool IsAdsAllowed() const override { return _service.IsAdsAllowed(); }
  Task<mornetta::ConsentStatus> TryShow(bool isUserUnderAgeOfConsent, CancellationToken cancellationToken) override;
  void Reset() override { _service.Reset(); }

 private:
  ConsentService _service;
  const ConsentSettings& _settings;
};

}  // namespace mornetta

#pragma once

#include <optional>
#include <string>

#include "engine/container/lifecycle.hpp"
#include "engine/ports/analytics_value.hpp"
#include "engine/tasks/task.hpp"
#include "services/ads/ad_records.hpp"
#include "services/module_loggers.hpp"

namespace mornetta {

class AnalyticsEventIdProvider;

// One advert unit of one format.
class IAdsElement {
 public:
  virtual ~IAdsElement() = default;

  virtual bool IsReady() const = 0;
  virtual mornetta::AdElementType AdElementType() const = 0;
  // Of the last advert that it loaded.
  virtual const std::optional<mornetta::AdElementInfo>& AdElementInfo() const = 0;
  virtual Task<bool> ShowAsync(AdsShowPayload payload, CancellationToken token) = 0;
  // Uses up a display id.
  virtual ParameterMap GetAdNeededAnalyticsParams(const std::string& placement) = 0;
  // Starts listening to the SDK.
  virtual void Init() = 0;
  virtual Task<> Load() = 0;
  virtual void Show(const AdsShowPayload& payload) = 0;
  virtual void Hide() = 0;
};

// An advert network that has to be asked before the mediation SDK is.
class IDependedNetwork {
 public:
  virtual ~IDependedNetwork() = default;

  virtual void Initialize() = 0;
  virtual void LoadNetwork() = 0;
  virtual Task<> LoadAdsElement(AdElementType type, std::string unitId, CancellationToken token) = 0;
};

class IDependedNetworkArbiter {
 public:
  virtual ~IDependedNetworkArbiter() = default;

  virtual void InitializeNetworks() = 0;
  virtual Task<> LoadAdsElements(AdElementType type, std::string unitId, CancellationToken token) = 0;
};

class IDependedNetworkCollector {
 public:
  virtual ~IDependedNetworkCollector() = default;

  virtual void AddNetwork(IDependedNetwork& network) = 0;
};

// Holds the network that was added last, if any was.
class DependedNetworkProvider final : public IDependedNetworkArbiter, public IDependedNetworkCollector {
 public:
  void AddNetwork(IDependedNetwork& network) override { _dependedNetwork = &network; }
  void InitializeNetworks() override;
  Task<> LoadAdsElements(AdElementType type, std::string unitId, CancellationToken token) override;

 private:
  IDependedNetwork* _dependedNetwork = nullptr;
};

// Waits 2 seconds after a failed load, and twice as long after each further one, up to 64.
class AdElementRetryProvider {
 public:
  explicit AdElementRetryProvider(const IAdsLogger& adsLogger) : _adsLogger(adsLogger) {}

  // False, at once, while another wait is running.
  Task<bool> TryWaitRetryLoading();
  void ResetRetry();

 private:
  IAdsLogger _adsLogger;
  int _currentLoadingTriesCount = 0;
  bool _isRetryAwaitingStarted = false;
};

// What the elements of every mediation SDK share: one load at a time, repeated until it succeeds.
class BaseAdElement : public IAdsElement, public IDisposable {
 public:
  Task<> Load() final;
  Task<bool> ShowAsync(AdsShowPayload payload, CancellationToken token) final;
  void Show(const AdsShowPayload& payload) final;
  void Hide() override {}
  void Dispose() override { _cancellationTokenSource.Cancel(); }

 protected:
  BaseAdElement(const IAdsLogger& logger, IDependedNetworkArbiter& arbiter, AnalyticsEventIdProvider& eventIdProvider)
      : _logger(logger), _dependedNetworksArbiter(arbiter), _eventIdProvider(eventIdProvider), _retryProvider(logger) {}

  virtual const std::string& UnitId() const = 0;
  virtual void InternalLoad() = 0;
  virtual void InternalShow() = 0;
  virtual Task<bool> InternalShowAsync(CancellationToken token) = 0;

  void OnLoadComplete();
  Task<> OnLoadFailed();

  const IAdsLogger& AdsLogger() const { return _logger; }
  AnalyticsEventIdProvider& EventIdProvider() const { return _eventIdProvider; }
  // Of the last request to show.
  const AdsShowPayload& Payload() const { return _payload; }

 private:
  IAdsLogger _logger;
  IDependedNetworkArbiter& _dependedNetworksArbiter;
  AnalyticsEventIdProvider& _eventIdProvider;
  AdElementRetryProvider _retryProvider;
  AdsShowPayload _payload;
  bool _isLoadingStarted = false;
  CancellationTokenSource _cancellationTokenSource;
};

}  // namespace mornetta

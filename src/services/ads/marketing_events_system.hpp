#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/container/lifecycle.hpp"
#include "engine/ports/analytics_value.hpp"
#include "engine/tasks/task.hpp"
#include "services/module_loggers.hpp"

namespace mornetta {

class AdsAnalyticsTracker;

class IBaseMarketingEventsSystem {
 public:
  virtual ~IBaseMarketingEventsSystem() = default;

  virtual void Init() = 0;
};

// Takes paid impressions from any thread, and reports them from the main loop once a second.
class BaseMarketingEventsSystem : public IBaseMarketingEventsSystem, public IDisposable {
 public:
  struct RevenueInfo {
    std::string FacebookIapEventName;
    std::string FacebookImpressionEventName;
    ParameterMap ADRevenuePaidParams;
    ParameterMap ADImpressionParams;
    ParameterMap ADImpressionIapFacebook;
    ParameterMap ADImpressionFacebook;
    double Revenue = 0;  // US dollars

    // Whether it is the same impression, told twice.
    bool IsEqual(const RevenueInfo& other) const;
  };

  BaseMarketingEventsSystem(const AdsAnalyticsTracker& tracker, const IAdsLogger& logger)
      : _tracker(tracker), _logger(logger) {}

  void Init() override { Drain(_cancellationTokenSource.Token()).Forget(); }
  void Dispose() override { _cancellationTokenSource.Cancel(); }

 protected:
  const IAdsLogger& AdsLogger() const { return _logger; }
  // From any thread. One that equals a record still waiting is dropped.
  void AddNewPaidInfo(RevenueInfo info);

 private:
  Task<> Drain(CancellationToken token);
  void ProcessNewAdInfo();

  const AdsAnalyticsTracker& _tracker;
  IAdsLogger _logger;
  CancellationTokenSource _cancellationTokenSource;
  std::mutex _lock;
  std::vector<RevenueInfo> _revenuePaidInfo;
};

}  // namespace mornetta

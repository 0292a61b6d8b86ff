#pragma once

#include "services/module_loggers.hpp"

namespace mornetta {

class IAdsElement;
class IAnalyticsService;

struct AdsElementsCompareConfig {
  // The other format stands in when it is ready and the one asked for is not.
  bool SelectActiveAds = false;
  // The other format stands in when it pays more.
  bool SelectProfitable = false;
  bool ShowSelectAnalytics = false;
};

// Decides whether the interstitial or the rewarded video serves a request.
class AdsElementsComparer {
 public:
  AdsElementsComparer(AdsElementsCompareConfig config, IAnalyticsService& analyticsService, IAdsElement& interstitial,
                      IAdsElement& rewarded, const IAdsLogger& adsLogger)
      : _config(config),
        _analyticsService(analyticsService),
        _interstitial(interstitial),
        _rewarded(rewarded),
        _adsLogger(adsLogger) {}

  void UpdateConfig(AdsElementsCompareConfig config) { _config = config; }
  IAdsElement& GetActiveAds(IAdsElement& called) const;

 private:
  IAdsElement& TakeCompareElement(const IAdsElement& called) const;
  bool PaysMore(const IAdsElement& other, const IAdsElement& called) const;
  void TrackActiveAnalytics() const;
  void TrackProfitableAnalytics() const;

  AdsElementsCompareConfig _config;
  IAnalyticsService& _analyticsService;
  IAdsElement& _interstitial;
  IAdsElement& _rewarded;
  IAdsLogger _adsLogger;
};

}  // namespace mornetta

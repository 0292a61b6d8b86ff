/*
 * Holds the names, keys and destinations of the advert events, together with the small classes
 * that send, number and filter them. AdElementsAnalytics decides whether a loaded advert is worth
 * an event and passes it to AdsAnalyticsTracker, which passes it to the analytics service.
 * AnalyticsEventIdProvider stands apart from that path: it supplies the display id that
 * ConstructAddNeeded receives as a plain number.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ports/ad_mediation.hpp"
#include "services/ads/ad_records.hpp"
#include "services/analytics/analytics_service.hpp"
#include "services/module_loggers.hpp"

namespace mornetta {

namespace EventsNames {
inline constexpr const char* InterNeeded = "inter_needed";
inline constexpr const char* RewardedNeeded = "rewarded_needed";
inline constexpr const char* ADRevenuePaid = "ad_revenue_paid";
inline constexpr const char* ADImpression = "ad_impression";
inline constexpr const char* ADCumulativeRoasValue = "ad_cumulative_roas_value";
inline constexpr const char* ADECPMValue = "ad_first_ecpm";
}  // namespace EventsNames

namespace AnalyticsKeys {
// The two inter_ names below are sent by AdsElementsComparer when an interstitial takes the place
// of a rewarded video.
inline constexpr const char* DailyIAPRevenue = "daily_iap_revenue";
inline constexpr const char* InterInsteadRewarded = "inter_instead_rewarded";
inline constexpr const char* InterWinRewarded = "inter_win_rewarded";

namespace Params {
inline constexpr const char* Placement = "placement";
inline constexpr const char* LevelId = "level_id";
}  // namespace Params

namespace Values {
inline constexpr const char* AdsRemoved = "ads_removed";
}  // namespace Values
}  // namespace AnalyticsKeys

// Where the events about requests for adverts go.
inline constexpr AnalyticsType kAdRequestDestinations = AnalyticsType::Firebase | AnalyticsType::InHouse;

// Knows the destinations of each advert event.
class AdsAnalyticsTracker {
 public:
  explicit AdsAnalyticsTracker(IAnalyticsService& analyticsService) : _analyticsService(analyticsService) {}

  void TrackInterNeeded(const ParameterMap& parameters) const;
  void TrackRewardedNeeded(const ParameterMap& parameters) const;
  void TrackAdRevenue(const ParameterMap& parameters) const;
  void TrackAdImpression(const ParameterMap& parameters) const;
  void TrackAdImpressionFacebook(const std::string& eventName, const ParameterMap& parameters) const;
  void TrackCumulativeRoas(const ParameterMap& parameters) const;
  void TrackECPM(const ParameterMap& parameters) const;

 private:
  // Held by reference, so the service must outlive the tracker.
  IAnalyticsService& _analyticsService;
};

// Numbers the full-screen shows of this installation.
class AnalyticsEventIdProvider {
 public:
  // The count is stored under this key, so renaming it would cut an installation off from its
  // earlier numbers.
  static constexpr std::string_view EventIdKey = "AdsUniqueEventId";

  void Init();
  int EventId() const { return _eventId; }
  void IncreaseId();

 private:
  // Stays 0 until Init has read the stored number.
  int _eventId = 0;
};

namespace AdElementEventParamsConstructor {

// The display id is passed by value, and advancing the counter is left to the caller.
ParameterMap ConstructAddNeeded(const std::string& placement, const std::optional<AdElementInfo>& info, int displayId);

}  // namespace AdElementEventParamsConstructor

// Reports the price of the first advert of each format that this installation loads.
class AdElementsAnalytics {
 public:
  static constexpr const char* LogTag = "[AdElementsAnalytics]";
  // Prefix of the flag keys. Changing it would make installations that have already reported a
  // format report it again.
  static constexpr const char* PlayerPrefsKey = "AdECPM";
  // These two are parameter keys of the event, not preference keys.
  static constexpr const char* AdFormat = "ad_format";
  static constexpr const char* AdECPMValue = "value";

  AdElementsAnalytics(const AdsAnalyticsTracker& adsAnalyticsTracker, const IAdsLogger& adsLogger)
      : _adsAnalyticsTracker(adsAnalyticsTracker), _adsLogger(adsLogger) {}

  // Const because the only thing that changes is the stored flag, which lives outside the object.
  void LogAdsLoaded(const std::string& internalAdFormat, const std::optional<AdInfo>& info) const;

 private:
  const AdsAnalyticsTracker& _adsAnalyticsTracker;
  IAdsLogger _adsLogger;
};

}  // namespace mornetta

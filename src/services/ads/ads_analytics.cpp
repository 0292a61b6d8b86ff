/*
 * Turns advert data into analytics events and keeps two pieces of state in the preference store: a
 * flag for each advert format and a running display number. A loaded advert passes through
 * LogAdsLoaded, which checks the flag of its format and hands the first one to the tracker. The
 * tracker binds each event to its destinations and forwards the parameters untouched.
 * ConstructAddNeeded only builds a parameter map and leaves the sending to its caller.
 */
#include "services/ads/ads_analytics.hpp"

#include "engine/core/math.hpp"
#include "engine/locale/text.hpp"
#include "engine/storage/preference_store.hpp"

namespace mornetta {
namespace {

// The format becomes part of the key, so each format has its own flag: "BANNER" gives
// "AdECPM_BANNER".
std::string GetFullKey(const std::string& adFormat) {
  return fmt::format("{}_{}", AdElementsAnalytics::PlayerPrefsKey, adFormat);
}

// A stored 0 means that nothing has been reported yet, and the check relies on an unwritten key
// reading as 0 too.
bool GetIsFirstEventFlag(const std::string& key) { return Prefs().GetInt(key) == 0; }

void UnsetIsFirstEventFlag(const std::string& key) { Prefs().SetInt(key, 1); }

}  // namespace

void AdsAnalyticsTracker::TrackInterNeeded(const ParameterMap& parameters) const {
  _analyticsService.SendEvent(EventsNames::InterNeeded, parameters, kAdRequestDestinations);
}

void AdsAnalyticsTracker::TrackRewardedNeeded(const ParameterMap& parameters) const {
  _analyticsService.SendEvent(EventsNames::RewardedNeeded, parameters, kAdRequestDestinations);
}

void AdsAnalyticsTracker::TrackAdRevenue(const ParameterMap& parameters) const {
  _analyticsService.SendEvent(EventsNames::ADRevenuePaid, parameters, AnalyticsType::Firebase);
}

void AdsAnalyticsTracker::TrackAdImpression(const ParameterMap& parameters) const {
  _analyticsService.SendEvent(EventsNames::ADImpression, parameters, AnalyticsType::Firebase);
}

// The caller names this event, unlike the others here, whose names are fixed.
void AdsAnalyticsTracker::TrackAdImpressionFacebook(const std::string& eventName,
                                                    const ParameterMap& parameters) const {
  _analyticsService.SendEvent(eventName, parameters, AnalyticsType::Facebook);
}

void AdsAnalyticsTracker::TrackCumulativeRoas(const ParameterMap& parameters) const {
  _analyticsService.SendEvent(EventsNames::ADCumulativeRoasValue, parameters, AnalyticsType::All);
}

void AdsAnalyticsTracker::TrackECPM(const ParameterMap& parameters) const {
  _analyticsService.SendEvent(EventsNames::ADECPMValue, parameters, AnalyticsType::InHouse);
}

// Must run before the first IncreaseId, which would otherwise count from 0 and overwrite the
// number kept from earlier launches.
void AnalyticsEventIdProvider::Init() { _eventId = Prefs().GetInt(EventIdKey); }

// Stores the new number at once, so a stored 41 becomes 42 and the next launch goes on from there.
void AnalyticsEventIdProvider::IncreaseId() {
  _eventId = SaturatingAdd(_eventId, 1);
  Prefs().SetInt(EventIdKey, _eventId);
}

// Without info the map holds just the placement and the display id. With it, the same revenue goes
// out under two keys, "value" and "af_revenue".
ParameterMap AdElementEventParamsConstructor::ConstructAddNeeded(const std::string& placement,
                                                                 const std::optional<AdElementInfo>& info,
                                                                 int displayId) {
  ParameterMap parameters{{AnalyticsKeys::Params::Placement, placement}};
  if (info) {
    parameters["ad_format"] = info->AdFormat;
    parameters["ad_platform"] = info->AdPlatform;
    parameters["ad_source"] = info->Network;
    parameters["ad_unit_name"] = info->AdUnitName;
    parameters["currency"] = info->Currency;
    parameters["value"] = info->Revenue;
    parameters["af_revenue"] = info->Revenue;
  }
  parameters["ad_display_id"] = displayId;
  return parameters;
}

// The flag belongs to info->AdFormat, while internalAdFormat serves the log lines alone. Missing
// info or a blank format returns before the flag is touched, so a later valid load can still be
// reported.
void AdElementsAnalytics::LogAdsLoaded(const std::string& internalAdFormat, const std::optional<AdInfo>& info) const {
  if (!info || IsBlank(info->AdFormat)) {
    return _adsLogger.LogDebug("{0} Invalid AdInfo detected for AdFormat: {1}", LogTag, internalAdFormat);
  }
  const auto key = GetFullKey(info->AdFormat);
  if (!GetIsFirstEventFlag(key))
    return _adsLogger.LogDebug("{0} Event already sent for AdFormat: {1}", LogTag, internalAdFormat);
  UnsetIsFirstEventFlag(key);
  _adsAnalyticsTracker.TrackECPM({{AdFormat, info->AdFormat}, {AdECPMValue, Decimal{info->Revenue}}});
}

}  // namespace mornetta

/*
 * Reports the player's login, the rating prompt and the user acquisition milestones. Most events
 * pair a fixed name with parameters, but the milestones carry their data in the name itself and
 * send no parameters.
 */
#include <fmt/format.h>

#include "engine/application.hpp"
#include "services/analytics/senders.hpp"

namespace mornetta {

void PlayerAnalytics::g_zero_day_playtime() { SendEvent("ua_playtime_more_60_min"); }

// Level 5 with day 3 gives the name ua_finish_level_5_d3, so each pair of level and day is an
// event of its own.
void PlayerAnalytics::g_finish_concrete_level_zero_day(const FinishLevelZeroDayParams& params) {
  SendEvent(fmt::format("ua_finish_level_{0}_d{1}", params.Level, params.Day));
}

// Copies the caller's values; only environment is looked up here, from the kind of build.
void PlayerAnalytics::SendAppLogin(const AppLoginParams& params) {
  SendEvent(AppLoginKey, {{"locale_name", params.LocaleName},
                          {"segmentTitle", params.SegmentTitle},
                          {"campaign", params.CampaignName},
                          {"trafic_type", params.TraficType},
                          {"ab_test_id", params.AbTestID},
                          {"user_id", params.UserID},
                          {"environment", Application().IsDebugBuild() ? "dev" : "prod"}});
}

void PlayerAnalytics::SendRateUsShown(const RateUsShownParams& params) {
  SendEvent(RateUsShownKey, RateUsParameters(params.LevelType, params.LevelIndex));
}

// Extends the map of SendRateUsShown with the answer, so both events describe the level in the
// same way.
void PlayerAnalytics::SendRateUsViewed(const RateUsViewedParams& params) {
  auto parameters = RateUsParameters(params.LevelType, params.LevelIndex);
  parameters["action"] = params.IsAccepted;
  SendEvent(RateUsViewedKey, parameters);
}

// level_order is computed from the index passed in, not read with GetLevelOrder, so it stays with
// the level that the caller means.
ParameterMap PlayerAnalytics::RateUsParameters(LevelType levelType, int levelIndex) const {
  return {{"level_order", OffsetIndex(levelIndex)},
          {"level_order_rare", GetRareLevelOrder()},
          {"level_type", GetLevelTypeLiteral(levelType)},
          {"ads_removed", GetAdsRemoved()}};
}

}  // namespace mornetta

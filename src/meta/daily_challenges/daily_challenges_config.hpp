/*
 * Carries the remote settings of the daily challenges: a switch for the feature and the calendar's
 * reach into the past. Describe binds each field to its JSON key, and the getters ask Data() at
 * every call, so they hold no copy of their own.
 */
#pragma once

#include <string_view>

#include "engine/json/fields.hpp"
#include "foundation/config/config.hpp"

namespace mornetta {

struct DailyChallengesRemoteConfigData {
  bool Enabled = true;
  // How many months before the current one the calendar offers.
  int MaxReviewableMonths = 2;

  void Describe(Fields& fields) {
    fields("enabled", Enabled);
    fields("max_reviewable_months", MaxReviewableMonths);
  }
};

class DailyChallengesConfig final : public SectionConfig<DailyChallengesRemoteConfigData> {
 public:
  static constexpr std::string_view kFile = "daily_challenges_settings";

  std::string_view RemoteKey() const override { return kFile; }
  bool FeatureEnabled() const { return Data().Enabled; }
  int MaxReviewableMonths() const { return Data().MaxReviewableMonths; }
};

}  // namespace mornetta

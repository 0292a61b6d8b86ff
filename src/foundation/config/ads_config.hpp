/*
 * Holds the advertising settings in two groups. Levels, intervals and the mid-level switch live in
 * `AdsRemoteConfigData`, which the getters read through `Data()` on each call; the SDK key and the
 * unit ids are fields of the config itself. Callers get a plain unit id, already chosen for their
 * device.
 */
#pragma once

#include <string>
#include <string_view>

#include "foundation/config/config.hpp"

namespace mornetta {

// These values stand for whatever the JSON does not fill: no minimum level, no interval, and no
// interstitials within a level.
struct AdsRemoteConfigData {
  int InterstitialMinLevel = 0;
  int InterstitialInterval = 0;
  int BannerMinLevel = 0;
  bool GameplayInterEnabled = false;
  int GameplayInterMinLevel = 0;
  int GameplayInterInterval = 0;

  void Describe(Fields& fields);
};

// Intervals are in seconds. The "game" interstitials are those shown in the middle of a level.
class AdsConfig final : public SectionConfig<AdsRemoteConfigData> {
 public:
  static constexpr std::string_view kFile = "ads";
  std::string_view RemoteKey() const override { return "ads_settings"; }

  int InterstitialMinLevel() const { return Data().InterstitialMinLevel; }
  int InterstitialInterval() const { return Data().InterstitialInterval; }
  int BannerMinLevel() const { return Data().BannerMinLevel; }
  bool GameInterstitialEnabled() const { return Data().GameplayInterEnabled; }
  // The same minimum as between levels: "gameplay_inter_minLevel" is read by nothing.
  int GameInterstitialMinLevel() const { return Data().InterstitialMinLevel; }
  int GameInterstitialInterval() const { return Data().GameplayInterInterval; }

  // From here on the values come from the config's own fields, not from `Data()`.
  const std::string& MaxSdkKey() const { return _maxSdkKey; }
  const std::string& BannerUnitId() const { return _bannerUnitId.ForThisDevice(); }
  const std::string& InterstitialUnitId() const { return _interstitialUnitId.ForThisDevice(); }
  const std::string& RewardedUnitId() const { return _rewardedUnitId.ForThisDevice(); }

  void Describe(Fields& fields) override;

 private:
  // One advertising unit with an id for each store system. It stays private, so that no caller has
  // to choose between them.
  struct UnitId {
    std::string android;
    std::string ios;

    const std::string& ForThisDevice() const;
    void Describe(Fields& fields);
  };

  std::string _maxSdkKey;
  UnitId _interstitialUnitId;
  UnitId _rewardedUnitId;
  UnitId _bannerUnitId;
};

}  // namespace mornetta

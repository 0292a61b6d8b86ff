/*
 * Ties the JSON names of the advertising settings to their members and picks the unit id for the
 * device's system. The names are the format of the data, so a member can be renamed freely but a
 * string cannot.
 */
#include "foundation/config/ads_config.hpp"

#include "engine/json/fields.hpp"
#include "engine/ports/device.hpp"

namespace mornetta {

void AdsRemoteConfigData::Describe(Fields& fields) {
  fields("inter_min_level", InterstitialMinLevel);
  fields("inter_timeout", InterstitialInterval);
  fields("banner_min_level", BannerMinLevel);
  fields("gameplay_inter_enabled", GameplayInterEnabled);
  fields("gameplay_inter_minLevel", GameplayInterMinLevel);
  fields("gameplay_inter_interval", GameplayInterInterval);
}

void AdsConfig::Describe(Fields& fields) {
  SectionConfig::Describe(fields);
  fields("sdk_key", _maxSdkKey);
  fields("interstitial_unit_id", _interstitialUnitId);
  fields("rewarded_unit_id", _rewardedUnitId);
  fields("banner_unit_id", _bannerUnitId);
}

const std::string& AdsConfig::UnitId::ForThisDevice() const {
  // Every system other than iOS gets the Android id.
  return Device().System() == OperatingSystem::Ios ? ios : android;
}

void AdsConfig::UnitId::Describe(Fields& fields) {
  fields("android", android);
  fields("ios", ios);
}

}  // namespace mornetta

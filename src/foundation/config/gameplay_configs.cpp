/*
 * Ties the members of the gameplay records to the JSON keys they are read from. Each section lists
 * its own members, and a nested record or a list is passed as one field. A key is part of the file
 * format, so it can differ from the member's name and must not follow a rename of it.
 */
#include "foundation/config/gameplay_configs.hpp"

#include "engine/json/fields.hpp"

namespace mornetta {

void LevelsRemoteConfigData::Describe(Fields& fields) {
  fields("hard_levels_enabled", IsHardLevelsEnabled);
  fields("rare_levels_enabled", IsRareLevelsEnabled);
  fields("rare_levels_start_level", RareLevelsStartLevel);
  fields("rare_levels_interval", RareLevelsInterval);
}

void LivesRemoteConfigData::Describe(Fields& fields) {
  fields("use_lives_system", UseLivesSystem);
  fields("lives_per_attempt", LivesPerAttempt);
  fields("lives_per_rewarded_video", LivesPerRewardedVideo);
}

void EnergyNotificationConfigData::Describe(Fields& fields) {
  fields("_title", Title);
  fields("_body", Body);
  fields("_icon", Icon);
}

// The keys in this section start with an underscore, and some differ from their members in wording
// too: _byAdsRestoreTries fills RestoreByAdsTries and _fullRestoreCost fills FullRestoreConst.
void EnergyRemoteConfigData::Describe(Fields& fields) {
  fields("_isEnabled", IsEnabled);
  fields("_enableNotify", EnableNotify);
  fields("_submitPrice", SubmitPrice);
  fields("_maxEnergy", MaxEnergy);
  fields("_restoreTimeInSeconds", RestoreInSeconds);
  fields("_restoreByAds", RestoreByAds);
  fields("_byAdsRestoreTries", RestoreByAdsTries);
  fields("_fullRestoreCost", FullRestoreConst);
  fields("_energyNotificationConfigData", EnergyNotificationConfigData);
}

void InitialCurrencyData::Describe(Fields& fields) {
  fields("currency_type", CurrencyType);
  fields("amount", Amount);
}

void CurrencyRemoteConfigData::Describe(Fields& fields) { fields("initial_currency_values", InitialCurrencyValues); }

void SizeConfig::Describe(Fields& fields) {
  fields("level_size", LevelSize);
  fields("size", Size);
}

void GameplayConfig::Describe(Fields& fields) {
  fields("cell_sizes", _cellSizes);
  fields("cell_font_sizes", _cellFontSizes);
}

}  // namespace mornetta

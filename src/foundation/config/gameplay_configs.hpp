/*
 * Holds the tunable values for levels, lives, energy, starting currency and board sizes. All but
 * the board sizes come as a pair: a plain section struct with the values, and a SectionConfig
 * class that names the file and answers from Data(). LoadConfig creates the class and reads its
 * file; a later UpdateData replaces the section whole, so the getters follow at once. The board
 * sizes have no such section and are held by their class directly.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/config/config.hpp"
#include "foundation/util/game_enums.hpp"

namespace mornetta {

// With nothing loaded, the defaults leave both kinds of level switched off.
struct LevelsRemoteConfigData {
  bool IsHardLevelsEnabled = false;
  bool IsRareLevelsEnabled = false;
  int RareLevelsStartLevel = 0;
  int RareLevelsInterval = 0;

  void Describe(Fields& fields);
};

class LevelsConfig final : public SectionConfig<LevelsRemoteConfigData> {
 public:
  static constexpr std::string_view kFile = "levels";
  std::string_view RemoteKey() const override { return "levels_settings"; }

  bool IsHardLevelsEnabled() const { return Data().IsHardLevelsEnabled; }
  bool IsRareLevelsEnabled() const { return Data().IsRareLevelsEnabled; }
  // The lowest main level index at which a rare level can be due.
  int RareLevelsStartLevel() const { return Data().RareLevelsStartLevel; }
  // Main levels between two rare ones.
  int RareLevelsInterval() const { return Data().RareLevelsInterval; }
};

// UseLivesSystem is a separate switch: the getters return the counts whether or not it is on, so
// callers must check it themselves.
struct LivesRemoteConfigData {
  bool UseLivesSystem = false;
  int LivesPerAttempt = 0;
  int LivesPerRewardedVideo = 0;

  void Describe(Fields& fields);
};

class LivesConfig final : public SectionConfig<LivesRemoteConfigData> {
 public:
  static constexpr std::string_view kFile = "lives";
  std::string_view RemoteKey() const override { return "lives_settings"; }

  bool UseLivesSystem() const { return Data().UseLivesSystem; }
  int LivesPerAttempt() const { return Data().LivesPerAttempt; }
  int LivesPerRewardedVideo() const { return Data().LivesPerRewardedVideo; }
};

// Texts as they are shown, not localisation keys.
struct EnergyNotificationConfigData {
  std::string Title;
  std::string Body;
  std::string Icon;

  void Describe(Fields& fields);
};

struct EnergyRemoteConfigData {
  bool IsEnabled = false;
  bool EnableNotify = false;
  int SubmitPrice = 0;
  int MaxEnergy = 0;
  int RestoreInSeconds = 0;
  int RestoreByAds = 0;
  int RestoreByAdsTries = 0;
  int FullRestoreConst = 0;
  // The type is qualified because the member has the same name and hides it inside this struct.
  mornetta::EnergyNotificationConfigData EnergyNotificationConfigData;

  void Describe(Fields& fields);
};

// RemoteKey is not overridden, so it stays empty: this record has no section in the remote
// document.
class EnergyConfig final : public SectionConfig<EnergyRemoteConfigData> {
 public:
  static constexpr std::string_view kFile = "energy";

  bool IsEnabled() const { return Data().IsEnabled; }
  // Whether the player is told when energy is full again.
  bool EnableNotify() const { return Data().EnableNotify; }
  int SubmitPrice() const { return Data().SubmitPrice; }
  int MaxEnergy() const { return Data().MaxEnergy; }
  // Per point.
  int RestoreInSeconds() const { return Data().RestoreInSeconds; }
  // Energy per video, and videos per day.
  int RestoreByAds() const { return Data().RestoreByAds; }
  int RestoreByAdsTries() const { return Data().RestoreByAdsTries; }
  // The price of a full refill, in coins.
  int FullRestoreConst() const { return Data().FullRestoreConst; }
  // Returns a reference into the section, so UpdateData changes the texts behind it; copy them to
  // keep the old ones.
  const mornetta::EnergyNotificationConfigData& EnergyNotificationConfigData() const {
    return Data().EnergyNotificationConfigData;
  }
};

struct InitialCurrencyData {
  mornetta::CurrencyType CurrencyType{};
  int Amount = 0;

  void Describe(Fields& fields);
};

struct CurrencyRemoteConfigData {
  std::vector<InitialCurrencyData> InitialCurrencyValues;

  void Describe(Fields& fields);
};

class CurrencyConfig final : public SectionConfig<CurrencyRemoteConfigData> {
 public:
  static constexpr std::string_view kFile = "currency";
  std::string_view RemoteKey() const override { return "currency_settings"; }

  // The list belongs to the section. UpdateData replaces its elements, so iterators and references
  // to single entries must not be kept across it.
  const std::vector<mornetta::InitialCurrencyData>& InitialCurrencyData() const { return Data().InitialCurrencyValues; }
};

// A size in reference units, for boards of one side length.
struct SizeConfig {
  int LevelSize = 0;
  int Size = 0;

  void Describe(Fields& fields);
};

// Derives from Config itself, so there is no Data() or UpdateData, and Describe fills the two
// lists straight from the file.
class GameplayConfig final : public Config {
 public:
  static constexpr std::string_view kFile = "gameplay";

  const std::vector<SizeConfig>& CellSizes() const { return _cellSizes; }
  const std::vector<SizeConfig>& CellFontSizes() const { return _cellFontSizes; }

  void Describe(Fields& fields) override;

 private:
  std::vector<SizeConfig> _cellSizes;
  std::vector<SizeConfig> _cellFontSizes;
};

}  // namespace mornetta

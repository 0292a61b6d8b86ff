#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/config/config.hpp"
#include "foundation/util/game_enums.hpp"

namespace mornetta {

enum class AchieveBoosterType { Ads, Coins };

// How more of a booster is had.
struct BoosterPriceSettings {
  BoosterName BoosterType{};
  mornetta::AchieveBoosterType AchieveBoosterType{};
  int Price = 0;

  void Describe(Fields& fields);
};

struct BoosterRemoteConfigData {
  bool EnableMultipleBoostersSystem = false;
  int ShowWordSyllablesInitial = 0;
  int ShowWordSyllablesReward = 0;
  bool ShowRandomSyllableEnabled = false;
  int ShowRandomSyllableInitial = 0;
  int ShowRandomSyllableReward = 0;
  bool MagnifierEnabled = false;
  int MagnifierInitial = 0;
  int MagnifierReward = 0;
  int MagnifierOpenLevel = 0;
  bool FireworksEnabled = false;
  int FireworksCellsCount = 0;
  int FireworksInitial = 0;
  int FireworksReward = 0;
  int FireworksOpenLevel = 0;
  std::vector<mornetta::BoosterPriceSettings> BoosterPriceSettings;

  void Describe(Fields& fields);
};

struct BoosterSettings {
  mornetta::BoosterName BoosterName{};
  int InitialCount = 0;
  int RewardedCount = 0;  // per purchase or video
  int OpenLevel = 0;      // the level number from which it is offered
};

class BoosterConfig final : public SectionConfig<BoosterRemoteConfigData> {
 public:
  static constexpr std::string_view kFile = "boosters";
  std::string_view RemoteKey() const override { return "boosters_settings"; }
  // Registers the boosters afresh; until then, `UpdateData` leaves those already registered as they were.
  void Initialize() override;

  bool EnableMultipleBoostersSystem() const { return Data().EnableMultipleBoostersSystem; }
  bool EnableShowRandomSyllablesBooster() const { return Data().ShowRandomSyllableEnabled; }
  bool EnableMagnifierBooster() const { return Data().MagnifierEnabled; }
  bool EnableFireworksBooster() const { return Data().FireworksEnabled; }
  int FireworksBoosterCellsCount() const { return Data().FireworksCellsCount; }

  // None, and -1 from the three below, for a booster that the switches leave out.
  std::optional<BoosterSettings> GetBoosterSettings(BoosterName name) const;
  int GetBoosterInitialCount(BoosterName name) const { return SettingOf(name, &BoosterSettings::InitialCount); }
  int GetBoosterRewardCount(BoosterName name) const { return SettingOf(name, &BoosterSettings::RewardedCount); }
  int GetBoosterOpenLevel(BoosterName name) const { return SettingOf(name, &BoosterSettings::OpenLevel); }
  // A booster without a price is a `KeyNotFoundException`.
  BoosterPriceSettings GetBoosterPriceSetting(BoosterName name) const;

  void RegisterBoosters() const;
  // A booster that is registered keeps its settings.
  void RegisterBooster(BoosterName name, const BoosterSettings& settings) const;
  void UnregisterBoosters() { _boosterSettings.clear(); }

 private:
  int SettingOf(BoosterName name, int BoosterSettings::* setting) const;

  mutable std::map<BoosterName, BoosterSettings> _boosterSettings;  // filled by the first lookup that misses
};

}  // namespace mornetta

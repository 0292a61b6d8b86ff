/*
 * Works out the values that the game's events have in common and sends the events. The getters
 * keep nothing: they read the user data, the level provider, the periodic event and the energy
 * figures at each call, so an event describes the moment at which it is built. Stored indexes
 * count from 0 and most reported numbers from 1. SendEvent is the way out to the destinations.
 */
#include "services/analytics/analytics.hpp"

#include "engine/application.hpp"
#include "engine/core/console.hpp"
#include "engine/json/json.hpp"
#include "engine/locale/localization.hpp"
#include "engine/locale/text.hpp"
#include "engine/signals/signal_bus.hpp"
#include "foundation/config/gameplay_configs.hpp"
#include "foundation/signals/app_signals.hpp"
#include "foundation/storage/device_data.hpp"
#include "foundation/storage/user_data.hpp"
#include "foundation/util/value_extensions.hpp"
#include "gameplay/levels/level_provider.hpp"
#include "gameplay/levels/level_sequence.hpp"
#include "services/ads/ads_removed.hpp"

namespace mornetta {

using AnalyticsLiteral::StartLevelPlacement;

Analytics::Analytics(SignalBus& signalBus, UserData& userData, const DeviceData& deviceData,
                     const IPeriodicEventFigures& periodicEvent, const LevelProvider& levelProvider,
                     IAnalyticsService& analyticsService, const EnergyConfig& energyConfig)
    : _signalBus(signalBus),
      _userData(userData),
      _deviceData(deviceData),
      _periodicEvent(periodicEvent),
      _levelProvider(levelProvider),
      _analyticsService(analyticsService),
      _energyConfig(energyConfig) {}

// The signal is fired last, so its listeners hear of an event that has already been handed over.
// If the service throws, neither the log line nor the signal follows.
void Analytics::SendEvent(const std::string& eventName, const ParameterMap& parameters,
                          AnalyticsType analyticsType) const {
  _analyticsService.SendEvent(eventName, parameters, analyticsType);
  if (Application().IsDebugBuild()) {
    Console::Log(StringExtensions::Color(eventName, Color::Rgb(0xFFA500), true) + "\n" +
                 (parameters.empty() ? "" : ParametersToJson(parameters).Indented()));
  }
  _signalBus.Fire<EventSent>();
}

// Index 0 is reported as 1. The addition saturates, so the largest int stays as it is and does not
// overflow.
int Analytics::OffsetIndex(int index) { return SaturatingAdd(index, 1); }

// Continue and restart are kept, and every other placement is reported as new.
StartLevelPlacement Analytics::GetPlacement(StartLevelPlacement placement) {
  const bool wasBegun = placement == StartLevelPlacement::continue_ || placement == StartLevelPlacement::restart;
  return wasBegun ? placement : StartLevelPlacement::new_;
}

// Two types have names of their own, and the others use the enumerator's name in lower case.
// Renaming an enumerator therefore changes what is reported.
std::string Analytics::GetLevelTypeLiteral(LevelType levelType) {
  if (levelType == LevelType::PeriodicEvent) return "postcard";
  if (levelType == LevelType::DailyChallenge) return "dc";
  return ToLower(EnumName(levelType));
}

std::string Analytics::GetAdsRemoved() { return AreAdsRemoved() ? "true" : "false"; }

std::string Analytics::GetLocaleName() { return Localization().SelectedCulture().Code(); }

int Analytics::GetLevelOrder() const { return OffsetIndex(_userData.LevelIndex()); }

int Analytics::GetRareLevelOrder() const { return OffsetIndex(_userData.RareLevelIndex()); }

// A running number over the three kinds of level. With main index 9, rare index 2 and 4 completed
// event levels it is 10 + 2 + 4 = 16. The rare index is widened to 64 bits so that the inner sum
// cannot overflow before the outer one saturates.
int Analytics::GetLevelCumNum() const {
  return SaturatingAdd(GetLevelOrder(),
                       std::int64_t{_userData.RareLevelIndex()} + _periodicEvent.CompletedLevelsCount());
}

// A daily level gives its place in the sequence, with no offset. For an event, a start with 4
// levels completed gives 5, and once that level has been counted the same 5 comes without the
// extra one. Other types give their current index plus one, and levelId plays no part.
int Analytics::GetLevelNum(std::string_view levelId, LevelType levelType, bool isStart) const {
  if (levelType == LevelType::DailyChallenge) return GetDailyLevelIndexByLevelId(levelId);
  if (levelType == LevelType::PeriodicEvent) return _periodicEvent.CompletedLevelsCount() + (isStart ? 1 : 0);
  return OffsetIndex(_userData.GetCurrentLevelIndex(levelType));
}

int Analytics::GetDailyLevelIndexByLevelId(std::string_view levelId) const {
  return _levelProvider.GetLevelSequence(LevelType::DailyChallenge).IndexOf(levelId);
}

// The main level index is what gets looked up, so other types are turned away before it is used.
bool Analytics::CheckIsHardLevel(LevelType levelType) const {
  return levelType == LevelType::Standard && _levelProvider.IsHardLevel(_userData.LevelIndex(), levelType);
}

bool Analytics::IsRoundRobin(LevelType levelType) const {
  return _levelProvider.IsRoundRobin(_userData.LevelIndex(), _userData.RareLevelIndex(), levelType);
}

bool Analytics::IsRecycledStandardOrRare(LevelType levelType) const {
  return (levelType == LevelType::Standard || levelType == LevelType::Rare) && IsRoundRobin(levelType);
}

// The total of these three boosters and no others; one that is added to the game must be added
// here to be counted.
int Analytics::GetBoosterCount() const {
  int count = 0;
  for (const auto booster : {BoosterName::show_random_syllable, BoosterName::magnifier, BoosterName::fireworks}) {
    count = SaturatingAdd(count, _userData.GetBoosterCount(booster));
  }
  return count;
}

// The texts stay empty for another type of level, for a missing index, and when the event knows no
// postcard for the index.
Analytics::PostcardTexts Analytics::GetPeriodicEventAnalyticsData(LevelType levelType,
                                                                  std::optional<int> eventLevelIndex) const {
  if (levelType != LevelType::PeriodicEvent || !eventLevelIndex) return {};
  const auto postcard = _periodicEvent.PostcardOf(*eventLevelIndex);
  if (!postcard) return {};
  return {postcard->Name, std::to_string(postcard->ElementNumber), std::to_string(postcard->Size),
          std::to_string(postcard->Solved)};
}

std::optional<int> Analytics::GetEnergyAmount() const {
  return _energyConfig.IsEnabled() ? std::optional(_deviceData.EnergyCount()) : std::nullopt;
}

// With a price of 5, an amount of 4 is out of energy and 5 is not. While the energy system is off
// this is false.
bool Analytics::IsOutOfEnergy() const {
  return _energyConfig.IsEnabled() && _deviceData.EnergyCount() < _energyConfig.SubmitPrice();
}

}  // namespace mornetta

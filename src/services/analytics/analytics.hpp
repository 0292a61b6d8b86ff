#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/util/game_enums.hpp"
#include "gameplay/ports/analytics_literal.hpp"
#include "services/analytics/analytics_service.hpp"

namespace mornetta {

class DeviceData;
class EnergyConfig;
class LevelProvider;
class SignalBus;
class UserData;

// What the game's events say about the running periodic event.
class IPeriodicEventFigures {
 public:
  // One stage of the event.
  struct Postcard {
    std::string Name;       // of its artwork
    int ElementNumber = 0;  // the level's place in the stage, from 0
    int Size = 0;           // its levels
    int Solved = 0;         // those of them that are completed
  };

  virtual ~IPeriodicEventFigures() = default;

  // While no event runs these give 0 and none.
  virtual int CompletedLevelsCount() const = 0;
  virtual std::optional<Postcard> PostcardOf(int eventLevelIndex) const = 0;
};

// The base of the game's three senders: the values that many events share, read anew for each, and the sending.
class Analytics {
 public:
  Analytics(SignalBus& signalBus, UserData& userData, const DeviceData& deviceData,
            const IPeriodicEventFigures& periodicEvent, const LevelProvider& levelProvider,
            IAnalyticsService& analyticsService, const EnergyConfig& energyConfig);

 protected:
  // All are empty outside a periodic event's levels.
  struct PostcardTexts {
    std::string name;
    std::string elementNumber;
    std::string size;
    std::string solved;
  };

  // Then fires `EventSent`.
  void SendEvent(const std::string& eventName, const ParameterMap& parameters = {},
                 AnalyticsType analyticsType = AnalyticsType::All) const;

  static int OffsetIndex(int index);
  static AnalyticsLiteral::StartLevelPlacement GetPlacement(AnalyticsLiteral::StartLevelPlacement placement);
  static std::string GetLevelTypeLiteral(LevelType levelType);
  static std::string GetAdsRemoved();
  static std::string GetLocaleName();

  // Of the main and of the rare levels, whatever is being played.
  int GetLevelOrder() const;
  int GetRareLevelOrder() const;
  int GetLevelCumNum() const;
  int GetLevelNum(std::string_view levelId, LevelType levelType, bool isStart) const;
  int GetDailyLevelIndexByLevelId(std::string_view levelId) const;
  bool CheckIsHardLevel(LevelType levelType) const;
  bool IsRoundRobin(LevelType levelType) const;
  // Never true of an event's or a day's level.
  bool IsRecycledStandardOrRare(LevelType levelType) const;
  int GetBoosterCount() const;
  PostcardTexts GetPeriodicEventAnalyticsData(LevelType levelType, std::optional<int> eventLevelIndex) const;
  // None while the energy system is off.
  std::optional<int> GetEnergyAmount() const;
  bool IsOutOfEnergy() const;

 private:
  SignalBus& _signalBus;
  UserData& _userData;
  const DeviceData& _deviceData;
  const IPeriodicEventFigures& _periodicEvent;
  const LevelProvider& _levelProvider;
  IAnalyticsService& _analyticsService;
  const EnergyConfig& _energyConfig;
};

}  // namespace mornetta

#pragma once

#include <memory>
#include <optional>
#include <string>

#include "gameplay/ports/analytics_literal.hpp"

namespace mornetta {

class AppCore;
class IGamePlayAnalytics;
class LevelProgressStorage;
class LevelProvider;
class LoadedLevelInfo;
class PeriodicEvent;

// The way into an event's level, from the event screen and from the result screen.
class EventLevelLauncher {
 public:
  EventLevelLauncher(AppCore& appCore, const LevelProvider& levelProvider, LevelProgressStorage& levelProgressStorage,
                     IGamePlayAnalytics& analytics)
      : _appCore(appCore),
        _levelProvider(levelProvider),
        _levelProgressStorage(levelProgressStorage),
        _analytics(analytics) {}

  // Null when the event does not hold the level, and when the database lacks it, which is logged.
  std::shared_ptr<LoadedLevelInfo> Prepare(const PeriodicEvent& event, const std::string& levelId,
                                           std::string eventTitle) const;
  void Launch(std::shared_ptr<LoadedLevelInfo> level, AnalyticsLiteral::StartLevelPlacement placement) const;

 private:
  AppCore& _appCore;
  const LevelProvider& _levelProvider;
  LevelProgressStorage& _levelProgressStorage;
  IGamePlayAnalytics& _analytics;
};

}  // namespace mornetta

#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/container/lifecycle.hpp"
#include "engine/core/event.hpp"
#include "gameplay/levels/level_signals.hpp"
#include "gameplay/ports/features.hpp"
#include "gameplay/ports/meta_features.hpp"
#include "meta/periodic_events/periodic_event_info.hpp"

namespace mornetta {

class AppCore;
class PeriodicEventsConfig;
class PeriodicEventsPersistentData;
class PeriodicEventsStorage;
class SignalBus;
struct LevelWon;

// Names events, counts their levels as they are won, and hooks their schedule to the main menu.
class PeriodicEventService final : public IDisposable, public ICurrentEventTitle, public IPeriodicEvents {
 public:
  PeriodicEventService(SignalBus& signalBus, const PeriodicEventsConfig& config,
                       PeriodicEventsPersistentData& persistentData, const PeriodicEventsStorage& storage,
                       AppCore& appCore);
  void Dispose() override { _levelWon.Reset(); }

  // After a change of language, in this order. The tiles that were won stay won.
  void SetLocalizedCompletedLevels();
  void SetCurrentLocalizedEventInfo();

  // Each is empty when there is no answer.
  static std::string GetEventTitle(std::string_view eventId);
  std::string GetCurrentEventTitle() const override;
  std::string GetEventNameByArtworkLiteral(std::string_view artworkLiteral) const;
  std::string GetLevelIdByIndex(int levelIndex) const override;

  bool IsFirstLaunch() const override;
  void SetFirstLaunchDate() override;
  std::shared_ptr<PeriodicEvent> CurrentEvent() const override;

 private:
  void OnInitializeFinished();
  void OnLevelWon(const LevelWon& signal);

  SignalBus& _signalBus;
  const PeriodicEventsConfig& _config;
  PeriodicEventsPersistentData& _persistentData;
  const PeriodicEventsStorage& _storage;
  AppCore& _appCore;
  Subscription _initializeFinished;
  Subscription _levelWon;
};

}  // namespace mornetta

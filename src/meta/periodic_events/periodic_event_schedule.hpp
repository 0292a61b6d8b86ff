#pragma once

#include <optional>
#include <string>
#include <vector>

#include "meta/periodic_events/periodic_event_info.hpp"

namespace mornetta {

class IDateTimeProvider;
class PeriodicEventsConfig;
class PeriodicEventsPersistentData;
class PeriodicEventsStorage;

// When events begin and end, and which comes next: plain rules over the saved record and the list of events.
class PeriodicEventSchedule {
 public:
  PeriodicEventSchedule(PeriodicEventsPersistentData& persistentData, const PeriodicEventsStorage& storage,
                        const PeriodicEventsConfig& config, const IDateTimeProvider& dateTimeProvider)
      : _persistentData(persistentData), _storage(storage), _config(config), _dateTimeProvider(dateTimeProvider) {}

  // As the main menu is entered: notes the first launch, takes the list's levels into the running event, ends it once
  // it has expired, and starts the next one when it is due. Returns the levels whose saved attempts no longer count.
  std::vector<std::string> Update();

  // Every event comes once, in the list's order. Null when none is left.
  const PeriodicEventInfo* TryGetUpcomingEvent() const;
  // Then those that were not completed come round again, starting after the one that expired last.
  const PeriodicEventInfo* TryGetUnfinishedEvent() const;
  bool CanActivateNextEvent() const;

  struct Relevelled {
    PeriodicEventInfo info;
    // The levels that the list replaced.
    std::vector<std::string> replaced;
  };
  // The running event's definition with the list's levels in place of those not yet won. None when nothing differs.
  std::optional<Relevelled> TryApplyRemoteLevelsToSavedLevels() const;

 private:
  // The expired event's levels, or none when the event has not expired.
  std::optional<std::vector<std::string>> TryFinishExpiredEvent();

  PeriodicEventsPersistentData& _persistentData;
  const PeriodicEventsStorage& _storage;
  const PeriodicEventsConfig& _config;
  const IDateTimeProvider& _dateTimeProvider;
};

}  // namespace mornetta

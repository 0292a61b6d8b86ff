/*
 * Moves the event calendar forward: it updates the levels of the saved event, closes an event
 * whose time is up and starts the next when the wait is over. `Update` runs these steps in order
 * and returns the ids of levels that were replaced or belonged to the expired event. Definitions
 * come from the storage, progress from the persistent record.
 */
#include "meta/periodic_events/periodic_event_schedule.hpp"

#include <algorithm>
#include <chrono>
#include <iterator>

#include <fmt/format.h>

#include "engine/core/console.hpp"
#include "foundation/util/date_time_provider.hpp"
#include "meta/periodic_events/periodic_events_config.hpp"
#include "meta/periodic_events/periodic_events_persistent_data.hpp"

namespace mornetta {
namespace {

const PeriodicEventInfo* Logged(std::string_view kind, const PeriodicEventInfo* info) {
  Console::Log(fmt::format("{} event {}", kind, info ? "found: " + info->Title : "not found"));
  return info;
}

}  // namespace

std::vector<std::string> PeriodicEventSchedule::Update() {
  std::vector<std::string> dropped;
  // Has to come first, because the wait for the next event may count from this date.
  if (_persistentData.IsFirstLaunch()) {
    Console::Log("First launch. Setting first launch date...");
    _persistentData.SetFirstLaunchToNow();
  }
  if (auto relevelled = TryApplyRemoteLevelsToSavedLevels()) {
    _persistentData.SetCurrentEventInfo(std::move(relevelled->info));
    dropped = std::move(relevelled->replaced);
  }
  if (_persistentData.HasOngoingEvent()) return dropped;

  if (auto levels = TryFinishExpiredEvent()) std::ranges::move(*levels, std::back_inserter(dropped));
  Console::Log("No ongoing event. Checking for upcoming or unfinished event...");
  const auto* next = TryGetUpcomingEvent();
  // Events that were never activated go first; only when none is left does an incomplete one get
  // another run.
  if (!next) next = TryGetUnfinishedEvent();
  if (next && CanActivateNextEvent()) _persistentData.ActivateEvent(*next);
  return dropped;
}

std::optional<std::vector<std::string>> PeriodicEventSchedule::TryFinishExpiredEvent() {
  PeriodicEvent* event = _persistentData.CurrentEvent().get();
  // `IsOngoingAt` may also pull a future activation back to now, so it has to run before the
  // expiry is read below.
  if (!event || event->IsFinished() || event->IsOngoingAt(_dateTimeProvider.Now())) return std::nullopt;
  // The pause before the next event counts from the expiry, however late that is noticed.
  event->Finish(event->ExpirationDateTime());
  // The event is finished before the record receives it, and saving comes last so that it covers
  // all the changes above.
  _persistentData.SetEventAsFinished(*event);
  _persistentData.SetCompletedStageCountByEventId(*event);
  _persistentData.SetLastEventFinishDateTime(event->ExpirationDateTime());
  _persistentData.Save();
  Console::Log("Expired event '" + event->Info().Title + "' finished.");
  return event->Info().LevelIds();
}

const PeriodicEventInfo* PeriodicEventSchedule::TryGetUpcomingEvent() const {
  const auto& events = _storage.GetEventInfos();
  const auto found =
      std::ranges::find_if(events, [this](const auto& info) { return _persistentData.EventIsNeverActivated(info.Id); });
  return Logged("Upcoming", found == events.end() ? nullptr : &*found);
}

const PeriodicEventInfo* PeriodicEventSchedule::TryGetUnfinishedEvent() const {
  const auto& events = _storage.GetEventInfos();
  const auto& lastId = _persistentData.LastFinishedEventId();
  const int last = lastId ? _storage.IndexOf(*lastId) : -1;
  // A full turn, which ends on the event that expired last.
  for (int step = 1; step <= std::ssize(events); ++step) {
    // With 4 events and the last one at index 2, the order is 3, 0, 1, 2. Without a last event, -1
    // makes it start at 0.
    const auto& info = events[(last + step) % std::ssize(events)];
    if (!_persistentData.EventWasComplete(info)) return Logged("Unfinished", &info);
  }
  return Logged("Unfinished", nullptr);
}

bool PeriodicEventSchedule::CanActivateNextEvent() const {
  const bool isFirst = !_persistentData.HasFinishedEvents();
  // With the end of the last event unknown, the wait counts from the first launch.
  const auto sinceLast = isFirst ? std::nullopt : _persistentData.TimeSinceLastFinishedEvent();
  const auto elapsed =
      std::chrono::floor<std::chrono::seconds>(sinceLast.value_or(_persistentData.TimeSinceFirstLaunch()));
  // A wait exactly as long as the configured one is enough.
  const bool isDue = elapsed >= (isFirst ? _config.TimeBeforeFirstEventInHours() : _config.TimeBetweenEventsInHours());
  Console::Log(fmt::format("Time since {}: {} s", isFirst ? "first launch" : "last finished event", elapsed.count()));
  Console::Log(fmt::format("Event can be activated: {}", isDue ? "True" : "False"));
  return isDue;
}

std::optional<PeriodicEventSchedule::Relevelled> PeriodicEventSchedule::TryApplyRemoteLevelsToSavedLevels() const {
  const auto& event = _persistentData.CurrentEvent();
  const auto* remote = event ? _storage.GetEventInfo(event->Info().Id) : nullptr;
  if (!remote) return std::nullopt;

  // Works on a copy of the definition, so the saved event stays as it is until `Update` stores the
  // result.
  Relevelled result{event->Info(), {}};
  PeriodicEventInfo& info = result.info;
  for (int stageIndex = 0; stageIndex < std::min(info.StageCount(), remote->StageCount()); ++stageIndex) {
    auto& stage = info.Stages[stageIndex];
    const auto& remoteStage = remote->GetStageAt(stageIndex);
    // Stages are matched by index, and equal counts make each position valid in both.
    if (!stage.LevelsEqual(remoteStage)) continue;
    for (int position = 0; position < stage.Count(); ++position) {
      // Copied, because the entry it comes from is overwritten below while the old id is still
      // needed for the list and the log.
      const std::string savedId = stage.GetLevelEntry(position).Id;
      const auto& entry = remoteStage.GetLevelEntry(position);
      // A level that was won elsewhere would uncover this tile unplayed, and could end a stage without its reward.
      if (savedId == entry.Id || event->IsLevelCompleted(savedId) || event->IsLevelCompleted(entry.Id)) continue;
      stage.SetLevelEntryAt(position, entry);
      result.replaced.push_back(savedId);
      Console::Log(
          fmt::format("Level {} was replaced with {} for event {}, stage {}", savedId, entry.Id, info.Id, stageIndex));
    }
  }
  // Nothing replaced means no result, so `Update` does not set the definition again.
  if (result.replaced.empty()) return std::nullopt;
  return result;
}

}  // namespace mornetta

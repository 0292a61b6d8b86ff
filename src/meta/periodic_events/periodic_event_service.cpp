/*
 * Connects the saved event record and the list of events to the app's signals and texts. Once the
 * app has initialised, and only if events are enabled, it hooks the main menu state and listens
 * for won levels, passing those that count on to the record. A change of language moves the
 * current event over in two calls: first its won levels, then its definition. The remaining
 * methods answer from the record, the list or the title table.
 */
#include "meta/periodic_events/periodic_event_service.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/format.h>

#include "engine/core/console.hpp"
#include "engine/locale/localization.hpp"
#include "engine/signals/signal_bus.hpp"
#include "foundation/signals/app_signals.hpp"
#include "foundation/signals/gameplay_signals.hpp"
#include "gameplay/levels/level_signals.hpp"
#include "gameplay/levels/loaded_level_info.hpp"
#include "gameplay/scene/app_core.hpp"
#include "meta/periodic_events/periodic_events_config.hpp"
#include "meta/periodic_events/periodic_events_main_menu_state_hook.hpp"
#include "meta/periodic_events/periodic_events_persistent_data.hpp"

namespace mornetta {

namespace {

// Holds localization keys rather than titles, so a title follows the language at the time of the
// call.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kTitleKeyByEventId{{
    {"ev_1", "event_name_1"},
    {"ev_2", "event_name_2"},
    {"ev_3", "event_name_3"},
    {"ev_4", "event_name_4"},
    {"ev_5", "event_name_5"},
    {"ev_6", "event_name_6"},
    {"ev_7", "event_name_7"},
}};

}  // namespace

PeriodicEventService::PeriodicEventService(SignalBus& signalBus, const PeriodicEventsConfig& config,
                                           PeriodicEventsPersistentData& persistentData,
                                           const PeriodicEventsStorage& storage, AppCore& appCore)
    : _signalBus(signalBus),
      _config(config),
      _persistentData(persistentData),
      _storage(storage),
      _appCore(appCore),
      _initializeFinished(signalBus.Subscribe<InitializeFinished>(this, &PeriodicEventService::OnInitializeFinished)) {}

void PeriodicEventService::OnInitializeFinished() {
  // Makes this run once; a second run would add the menu hook again.
  _initializeFinished.Reset();
  // When events are off there is no LevelWon subscription either, so no win reaches the record.
  if (!_config.Enabled()) return;
  _appCore.StateMachine().AddStateHook<MainMenuState, PeriodicEventsMainMenuStateHook>();
  _levelWon = _signalBus.Subscribe<LevelWon>(this, &PeriodicEventService::OnLevelWon);
}

// Saved with the last word, in its unit of work.
void PeriodicEventService::OnLevelWon(const LevelWon& signal) {
  const auto& level = signal.LoadedLevelInfo;
  if (!level || level->LevelType() != LevelType::PeriodicEvent || !_persistentData.HasOngoingEvent()) return;
  const auto& event = *_persistentData.CurrentEvent();
  // RegisterLevelAsCompleted relies on this filter: it throws for a level that no stage holds, and
  // a second win in a completed stage would raise the finished stage count again.
  if (event.IsLevelCompleted(level->Id()) || !event.Info().ContainsLevelId(level->Id())) {
    Console::LogWarning(fmt::format("Level '{}' is not open in periodic event '{}', so its win is not counted.",
                                    level->Id(), event.Info().Id));
    return;
  }
  _persistentData.RegisterLevelAsCompleted(level->Id());
}

// Must run while the event still holds the old language's definition, because the won ids are
// looked up there. After the switch they would match nothing and the wins would be lost.
void PeriodicEventService::SetLocalizedCompletedLevels() {
  const auto& event = _persistentData.CurrentEvent();
  const auto* localized = event ? _storage.GetEventInfo(event->Info().Id) : nullptr;
  if (!localized) return;

  std::vector<std::string> completed;
  // Levels are matched by place, not by id. A won level at stage 0, position 1 of the old
  // definition becomes the level at stage 0, position 1 of the new one. Wins at places that the
  // new definition lacks are dropped.
  for (const auto& levelId : event->CompletedLevels()) {
    for (int stageIndex = 0; stageIndex < std::min(event->Info().StageCount(), localized->StageCount()); ++stageIndex) {
      const auto& from = event->GetStageAt(stageIndex).Levels;
      const auto& to = localized->GetStageAt(stageIndex).Levels;
      for (std::size_t position = 0; position < std::min(from.size(), to.size()); ++position) {
        if (from[position].Id == levelId) completed.push_back(to[position].Id);
      }
    }
  }
  // Changes only the event in memory; SetCurrentLocalizedEventInfo then saves it together with the
  // new definition.
  event->SetCompletedLevels(std::move(completed));
}

void PeriodicEventService::SetCurrentLocalizedEventInfo() {
  const auto& event = _persistentData.CurrentEvent();
  if (!event) return;
  const auto* localized = _storage.GetEventInfo(event->Info().Id);
  if (!localized) {
    // This language has no event with that id, so the last one in its list takes over. The wins
    // belong to another event's levels, and are cleared before SetCurrentEventInfo saves.
    const auto& events = _storage.GetEventInfos();
    if (events.empty()) throw InvalidOperationException("There are no periodic events in this language.");
    localized = &events.back();
    event->SetCompletedLevels({});
  }
  _persistentData.SetCurrentEventInfo(*localized);
}

std::string PeriodicEventService::GetEventTitle(std::string_view eventId) {
  for (const auto& [id, key] : kTitleKeyByEventId) {
    if (id == eventId) return Localize(key);
  }
  return {};
}

std::string PeriodicEventService::GetCurrentEventTitle() const {
  const auto& event = _persistentData.CurrentEvent();
  return event ? GetEventTitle(event->Info().Id) : std::string();
}

// Takes the first event with a stage that carries this artwork. Its localized title is preferred,
// and the title from the list serves when the id has no key.
std::string PeriodicEventService::GetEventNameByArtworkLiteral(std::string_view artworkLiteral) const {
  for (const auto& info : _storage.GetDefaultEventInfos()) {
    if (std::ranges::count(info.Stages, artworkLiteral, &PeriodicEventStage::ArtworkLiteral) == 0) continue;
    const auto title = GetEventTitle(info.Id);
    return title.empty() ? info.Title : title;
  }
  return {};
}

std::string PeriodicEventService::GetLevelIdByIndex(int levelIndex) const {
  const auto& event = _persistentData.CurrentEvent();
  return event ? event->Info().GetLevelIdByLevelIndex(levelIndex) : std::string();
}

bool PeriodicEventService::IsFirstLaunch() const { return _persistentData.IsFirstLaunch(); }

void PeriodicEventService::SetFirstLaunchDate() { _persistentData.SetFirstLaunchToNow(); }

std::shared_ptr<PeriodicEvent> PeriodicEventService::CurrentEvent() const { return _persistentData.CurrentEvent(); }

}  // namespace mornetta

/*
 * Answers analytics' questions about the current event from the persistent record, with 0 levels
 * or no postcard when there is nothing to tell.
 */
#include "meta/periodic_events/periodic_event_figures.hpp"

#include "meta/periodic_events/periodic_events_persistent_data.hpp"

namespace mornetta {

int PeriodicEventFigures::CompletedLevelsCount() const {
  return _persistentData.CurrentEventCompletedLevels().value_or(0);
}

std::optional<IPeriodicEventFigures::Postcard> PeriodicEventFigures::PostcardOf(int levelIndex) const {
  const auto& event = _persistentData.CurrentEvent();
  // Without stages the lookup below would throw, as it falls back to the first stage.
  if (!event || event->Info().Stages.empty()) return std::nullopt;
  const auto [stage, position] = event->Info().GetStageByLevelIndex(levelIndex);
  return Postcard{stage.ArtworkLiteral, position, stage.Count(), event->GetStageCompletedLevelsCount(stage)};
}

}  // namespace mornetta

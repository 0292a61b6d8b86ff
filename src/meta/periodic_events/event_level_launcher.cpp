/*
 * Turns a level id of an event into a loaded level, then reports the start and enters the game.
 * `Prepare` may return null, and `Launch` dereferences its level, so the result must be checked in
 * between.
 */
#include "meta/periodic_events/event_level_launcher.hpp"

#include <utility>

#include <fmt/format.h>

#include "engine/core/console.hpp"
#include "gameplay/levels/level_progress_storage.hpp"
#include "gameplay/levels/level_provider.hpp"
#include "gameplay/levels/loaded_level_info.hpp"
#include "gameplay/ports/analytics.hpp"
#include "gameplay/scene/app_core.hpp"
#include "meta/periodic_events/periodic_event.hpp"

namespace mornetta {

std::shared_ptr<LoadedLevelInfo> EventLevelLauncher::Prepare(const PeriodicEvent& event, const std::string& levelId,
                                                             std::string eventTitle) const {
  const auto levelIndex = event.Info().TryGetLevelIndex(levelId);
  // Tests whether there is an index, not its value, so the first level, with index 0, passes.
  if (!levelIndex) return nullptr;
  if (!_levelProvider.HasLevel(levelId)) {
    Console::LogError(
        fmt::format("Level '{}' of periodic event '{}' is not in the level database.", levelId, event.Info().Id));
    return nullptr;
  }
  return LoadedLevelInfo::PeriodicEventLevel(*levelIndex, _levelProvider.GetLevelById(levelId),
                                             _levelProgressStorage.Pull(levelId), std::move(eventTitle));
}

void EventLevelLauncher::Launch(std::shared_ptr<LoadedLevelInfo> level,
                                AnalyticsLiteral::StartLevelPlacement placement) const {
  _analytics.SendStartLevel({placement, level->Id(), LevelType::PeriodicEvent,
                             _levelProvider.GetBalanceVersion(LevelType::PeriodicEvent), level->LevelIndex()});
  level->SetPlacement(placement);
  // The pointer is moved away here, so the analytics and the placement, which still use the level,
  // have to come first.
  _appCore.GoToGame(std::move(level));
}

}  // namespace mornetta

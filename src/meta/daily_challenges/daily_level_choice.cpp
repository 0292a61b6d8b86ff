/*
 * Settles which level a date plays. Of returns the level already linked to the date, or else calls
 * Link, which picks the level for the saved position and stores the pair; storing it moves the
 * position on for the next date.
 */
#include "meta/daily_challenges/daily_level_choice.hpp"

#include "gameplay/levels/level_provider.hpp"
#include "gameplay/levels/level_sequence.hpp"
#include "meta/daily_challenges/daily_challenges_persistent_data.hpp"

namespace mornetta {

LevelInfo DailyLevelChoice::GetLevelInfo(int levelIndex) const {
  const auto& sequence = _levelProvider.GetLevelSequence(LevelType::DailyChallenge);
  // With 30 playable levels, positions 0 to 29 follow the sequence and 30 draws at random. A drawn
  // level that the database lacks falls through to the lookup by position.
  if (levelIndex >= _levelProvider.CountPlayable(LevelType::DailyChallenge)) {
    const auto levelId = sequence.GetRandomLevelId({_persistentData.LastLinkedLevelId().value_or("")});
    if (_levelProvider.HasLevel(levelId)) return _levelProvider.GetLevelById(levelId);
  }
  return _levelProvider.GetLevelAt(levelIndex, LevelType::DailyChallenge);
}

DailyLevelChoice::Choice DailyLevelChoice::Link(DateTime date) {
  // Read first, because LinkLevelToDate advances it.
  const int index = _persistentData.LevelIndex();
  auto level = GetLevelInfo(index);
  _persistentData.LinkLevelToDate(date, level.Id());
  return {std::move(level), index};
}

DailyLevelChoice::Choice DailyLevelChoice::Of(DateTime date) {
  if (const auto link = _persistentData.TryGetLinkedLevelId(date)) {
    // A level that has left the database must not bar its date, and with it the month's picture, for good.
    return {_levelProvider.HasLevel(link->LevelId)
                ? _levelProvider.GetLevelById(link->LevelId)
                : _levelProvider.GetLevelAt(link->LevelIndex, LevelType::DailyChallenge),
            link->LevelIndex};
  }
  return Link(date);
}

}  // namespace mornetta

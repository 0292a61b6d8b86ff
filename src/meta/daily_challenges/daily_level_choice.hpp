#pragma once

#include "engine/locale/date_time.hpp"
#include "gameplay/levels/level_info.hpp"

namespace mornetta {

class DailyChallengesPersistentData;
class LevelProvider;

// Which level each date is given: plain rules over the saved record and the daily sequence. Dates take the sequence in
// the order in which they are played, and past its end any level but the one linked last. A date keeps its level.
class DailyLevelChoice {
 public:
  struct Choice {
    LevelInfo level;
    // The place in the sequence at which the date took it.
    int index = 0;
  };

  DailyLevelChoice(DailyChallengesPersistentData& persistentData, const LevelProvider& levelProvider)
      : _persistentData(persistentData), _levelProvider(levelProvider) {}

  // Past the end of the sequence, a random level other than the one linked last.
  LevelInfo GetLevelInfo(int levelIndex) const;
  // Gives the date the next level; a date that has one already is a `LevelAlreadyLinkedException`.
  Choice Link(DateTime date);
  // The date's level, which it is given now if need be.
  Choice Of(DateTime date);

 private:
  DailyChallengesPersistentData& _persistentData;
  const LevelProvider& _levelProvider;
};

}  // namespace mornetta

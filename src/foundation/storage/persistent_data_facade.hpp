#pragma once

#include <optional>

#include "foundation/util/game_enums.hpp"

namespace mornetta {

class UserData;

// What the lower layers need of the daily challenges' record.
class IDailyChallengesProgress {
 public:
  virtual ~IDailyChallengesProgress() = default;

  virtual int LevelIndex() const = 0;
};

// Likewise of the periodic events' record.
class IPeriodicEventsProgress {
 public:
  virtual ~IPeriodicEventsProgress() = default;

  // None while there is no current event.
  virtual std::optional<int> CurrentEventCompletedLevels() const = 0;
};

// Where the player stands, in any kind of play.
class PersistentDataFacade {
 public:
  PersistentDataFacade(const UserData& userData, const IDailyChallengesProgress& dailyChallenges,
                       const IPeriodicEventsProgress& periodicEvents)
      : _userData(userData), _dailyChallenges(dailyChallenges), _periodicEvents(periodicEvents) {}

  // A rare level counts as the main level that it comes before. -1 where there is no index.
  int GetCurrentLevelIndex(LevelType levelType) const;

 private:
  const UserData& _userData;
  const IDailyChallengesProgress& _dailyChallenges;
  const IPeriodicEventsProgress& _periodicEvents;
};

}  // namespace mornetta

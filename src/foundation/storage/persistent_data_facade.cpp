/*
 * Picks the record that answers for a level type and reads it afresh on each call; a missing
 * current event and an unlisted type both give -1.
 */
#include "foundation/storage/persistent_data_facade.hpp"

#include "foundation/storage/user_data.hpp"

namespace mornetta {

int PersistentDataFacade::GetCurrentLevelIndex(LevelType levelType) const {
  switch (levelType) {
    case LevelType::Standard:
    case LevelType::Rare:
      return _userData.LevelIndex();
    case LevelType::PeriodicEvent:
      return _periodicEvents.CurrentEventCompletedLevels().value_or(-1);
    case LevelType::DailyChallenge:
      return _dailyChallenges.LevelIndex();
  }
  return -1;
}

}  // namespace mornetta

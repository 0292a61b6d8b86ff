#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tasks/task.hpp"
#include "foundation/util/game_enums.hpp"
#include "gameplay/levels/level_info.hpp"

namespace mornetta {

class LevelDatabase;
class LevelSequence;
struct LevelSequenceEntry;
class LevelsConfig;
class UserData;

// Which level is played next, and of which kind.
class LevelProvider {
 public:
  LevelProvider(const UserData& userData, const LevelsConfig& levelsConfig, LevelDatabase& levelDatabase,
                const std::vector<std::shared_ptr<LevelSequence>>& levelSequences);

  // At start-up, and after a change of language. A remote sequence without one level of the database is logged, and
  // gives way to the built-in one.
  void InitializeLevelDatabase();
  // The same, with the database read a few levels a frame.
  Task<> InitializeLevelDatabaseAsync();

  // An entry that the database lacks is logged once and passed over: it takes no index, and the indexes of play count
  // only the entries that the database holds, so that no level is played at two of them.
  LevelInfo GetLevelAt(int index, LevelType levelType) const;
  // An unknown id is a `KeyNotFoundException`.
  LevelInfo GetLevelById(std::string_view levelId) const;
  bool HasLevel(std::string_view levelId) const;
  LevelInfo GetCurrentLevel(LevelType levelType) const;

  // Rare when one is due, else Standard.
  LevelType GetCurrentLevelType() const;
  // Whether a rare level would be due at that main index, were rare levels switched on.
  bool IsRareLevelExpected(int levelIndex) const;
  // Expected, and switched on.
  bool IsRareLevel(int levelIndex) const;
  bool IsHardLevel(int levelIndex, LevelType levelType) const;

  const LevelSequence& GetLevelSequence(LevelType levelType) const;
  // For the analytics. A periodic event has no sequence, and reports the standard one's.
  std::string GetBalanceVersion(LevelType levelType) const;
  // Whether the player has run past the end of the sequence, so that its levels come round again.
  bool IsRoundRobin(int levelIndex, int rareLevelIndex, LevelType levelType) const;
  // How many entries of the sequence the database holds.
  int CountPlayable(LevelType levelType) const;

 private:
  void CheckSequences();
  // In the order of play. The first look at an entry that the database lacks logs it; when it lacks them all, all.
  std::vector<const LevelSequenceEntry*> PlayableEntries(const LevelSequence& sequence) const;
  const LevelSequenceEntry& PlayableEntryAt(int index, LevelType levelType) const;

  const UserData& _userData;
  const LevelsConfig& _levelsConfig;
  LevelDatabase& _levelDatabase;
  std::map<LevelType, std::shared_ptr<LevelSequence>> _sequencesByLevelType;
  mutable std::set<std::string, std::less<>> _reportedUnknownLevels;
};

}  // namespace mornetta

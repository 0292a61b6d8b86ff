#pragma once

#include <optional>
#include <string>

#include "engine/core/ordered_map.hpp"
#include "foundation/util/game_enums.hpp"

namespace mornetta {

class LevelInfo;
class LevelProgress;
class LoadedLevelInfo;

// The figures of a level at the moment that it is won, left, skipped or restarted.
struct LevelFinishedResult {
  std::string LevelId;
  mornetta::LevelType LevelType{};
  int Mistakes = 0;
  int Shuffles = 0;
  int TimeSpent = 0;  // seconds
  int WordsCollected = 0;
  int Progress = 0;  // per cent of the words
  OrderedMap<BoosterName, int> BoostersUsed;
  // In the level's sequence, event or calendar.
  std::optional<int> EventLevelIndex;

  // Without a record, every figure is 0.
  static LevelFinishedResult Of(const LevelInfo& levelInfo, const LevelProgress* levelProgress,
                                mornetta::LevelType levelType, std::optional<int> eventLevelIndex);
  static LevelFinishedResult Of(const LoadedLevelInfo& level);
  static int CalculateProgress(const LevelInfo& levelInfo, const LevelProgress* levelProgress);

  int GetBoostersUsed(BoosterName boosterName) const;
};

}  // namespace mornetta

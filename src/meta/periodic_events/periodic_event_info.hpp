#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/util/game_enums.hpp"

namespace mornetta {

class Fields;

// Only colours the level's tile.
enum class EventLevelDifficulty { Easy, Normal, Hard };

struct StageLevelEntry {
  std::string Id;
  EventLevelDifficulty Difficulty{};

  void Describe(Fields& fields);
};

struct StageReward {
  mornetta::BoosterName BoosterName = mornetta::BoosterName::show_syllables;
  int Amount = 0;
  std::string ArtworkLiteral;

  bool CanBePaid() const;
  StageReward WithArtworkLiteral(std::string artworkLiteral) const;
  void Describe(Fields& fields);
};

// One postcard, cut into a square grid with a level behind every tile.
struct PeriodicEventStage {
  std::string ArtworkLiteral;
  std::vector<StageLevelEntry> Levels;  // row by row
  StageReward Reward;

  int Count() const { return static_cast<int>(Levels.size()); }
  // The side of the grid. A stage without levels has none, which is an `InvalidOperationException`.
  int GetDimension() const;
  const StageLevelEntry& GetLevelEntry(int index) const { return Levels.at(index); }
  // An index outside the stage changes nothing.
  void SetLevelEntryAt(int index, StageLevelEntry entry);
  // The first position of the level.
  std::optional<int> PositionOf(std::string_view levelId) const;
  bool ContainsLevelId(std::string_view levelId) const { return PositionOf(levelId).has_value(); }
  // The same picture in the same number of tiles, whichever levels are behind them.
  bool LevelsEqual(const PeriodicEventStage& other) const;
  void Describe(Fields& fields);
};

// The definition of an event. Its level indexes run on through all stages.
struct PeriodicEventInfo {
  struct Place {
    const PeriodicEventStage& Stage;
    int StageWiseLevelIndex;
  };

  std::string Id;
  std::string Title;  // not localised
  std::string IconLiteral;
  int DurationInHours = 0;
  std::vector<PeriodicEventStage> Stages;

  int StageCount() const { return static_cast<int>(Stages.size()); }
  int LevelCount() const;
  // It has stages, and each has levels and a reward that can be paid.
  bool CanBePlayed() const;
  const PeriodicEventStage& GetStageAt(int index) const;
  // An index that no stage holds gives the first stage, and the index less `LevelCount`.
  Place GetStageByLevelIndex(int levelIndex) const;
  // Empty when there is no such level.
  std::string GetLevelIdByLevelIndex(int levelIndex) const;
  std::optional<int> TryGetLevelIndex(std::string_view levelId) const;
  bool ContainsLevelId(std::string_view levelId) const { return TryGetLevelIndex(levelId).has_value(); }
  // In the order of their indexes.
  std::vector<std::string> LevelIds() const;
  void Describe(Fields& fields);
};

}  // namespace mornetta

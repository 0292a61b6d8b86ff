/*
 * Holds the rules of an event's definition: whether it can be played, and how level ids,
 * event-wide indexes and positions within a stage map to each other. The mapping follows the order
 * of stages and of the levels in them, so reordering either changes the indexes.
 */
#include "meta/periodic_events/periodic_event_info.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/core/enum.hpp"
#include "engine/core/errors.hpp"
#include "engine/json/fields.hpp"

namespace mornetta {

void StageLevelEntry::Describe(Fields& fields) {
  fields("id", Id);
  fields("difficulty", Difficulty);
}

// An amount of 0 is accepted; a negative one, or a booster value without a declared name, is not.
bool StageReward::CanBePaid() const { return !DeclaredEnumName(BoosterName).empty() && Amount >= 0; }

StageReward StageReward::WithArtworkLiteral(std::string artworkLiteral) const {
  return {BoosterName, Amount, std::move(artworkLiteral)};
}

void StageReward::Describe(Fields& fields) {
  fields("booster", BoosterName);
  fields("amount", Amount);
  fields("artwork_literal", ArtworkLiteral);
}

int PeriodicEventStage::GetDimension() const {
  if (Levels.empty()) throw InvalidOperationException("PeriodicEventStage: Levels is null or empty");
  // Rounded up so that all levels fit: 9 levels give a side of 3, while 10 give 4, as the root is
  // about 3.16.
  return static_cast<int>(std::ceil(std::sqrt(Count())));
}

void PeriodicEventStage::SetLevelEntryAt(int index, StageLevelEntry entry) {
  if (index >= 0 && index < Count()) Levels[index] = std::move(entry);
}

std::optional<int> PeriodicEventStage::PositionOf(std::string_view levelId) const {
  const auto found = std::ranges::find(Levels, levelId, &StageLevelEntry::Id);
  if (found == Levels.end()) return std::nullopt;
  return static_cast<int>(found - Levels.begin());
}

bool PeriodicEventStage::LevelsEqual(const PeriodicEventStage& other) const {
  return ArtworkLiteral == other.ArtworkLiteral && Count() == other.Count();
}

void PeriodicEventStage::Describe(Fields& fields) {
  fields("artwork_literal", ArtworkLiteral);
  fields("levels", Levels);
  fields("reward", Reward);
}

int PeriodicEventInfo::LevelCount() const { return static_cast<int>(LevelIds().size()); }

bool PeriodicEventInfo::CanBePlayed() const {
  const auto isSound = [](const StageLevelEntry& level) {
    return !level.Id.empty() && !DeclaredEnumName(level.Difficulty).empty();
  };
  return !Stages.empty() && std::ranges::all_of(Stages, [&](const PeriodicEventStage& stage) {
    return !stage.Levels.empty() && std::ranges::all_of(stage.Levels, isSound) && stage.Reward.CanBePaid();
  });
}

const PeriodicEventStage& PeriodicEventInfo::GetStageAt(int index) const {
  if (index >= 0 && index < StageCount()) return Stages[index];
  throw ArgumentOutOfRangeException("index", fmt::format("Index {} is out of range for periodic event {}", index, Id));
}

// With stages of 9 and 16 levels, index 12 is not below 9, becomes 3, and gives the second stage
// at position 3. The result refers to a stage of this object, so it must not outlive it or a
// change to `Stages`.
PeriodicEventInfo::Place PeriodicEventInfo::GetStageByLevelIndex(int levelIndex) const {
  for (const auto& stage : Stages) {
    if (levelIndex >= 0 && levelIndex < stage.Count()) return {stage, levelIndex};
    levelIndex -= stage.Count();
  }
  return {GetStageAt(0), levelIndex};
}

std::string PeriodicEventInfo::GetLevelIdByLevelIndex(int levelIndex) const {
  const auto ids = LevelIds();
  return levelIndex >= 0 && levelIndex < std::ssize(ids) ? ids[levelIndex] : std::string();
}

// The reverse of the lookup by index: position 3 in the second stage, after a stage of 9, gives
// 12. An id that occurs twice gives its first index.
std::optional<int> PeriodicEventInfo::TryGetLevelIndex(std::string_view levelId) const {
  int before = 0;
  for (const auto& stage : Stages) {
    if (const auto position = stage.PositionOf(levelId)) return before + *position;
    before += stage.Count();
  }
  return std::nullopt;
}

// Builds a new list on every call, which `LevelCount` and `GetLevelIdByLevelIndex` do too.
std::vector<std::string> PeriodicEventInfo::LevelIds() const {
  std::vector<std::string> ids;
  for (const auto& stage : Stages) {
    for (const auto& level : stage.Levels) ids.push_back(level.Id);
  }
  return ids;
}

void PeriodicEventInfo::Describe(Fields& fields) {
  fields("id", Id);
  fields("title", Title);
  fields("icon", IconLiteral);
  fields("duration_in_hours", DurationInHours);
  fields("stages", Stages);
}

}  // namespace mornetta

/*
 * Turns an index of play into a level: the sequence of the level type gives the entries, the
 * database decides which of them are playable, and the sequence then maps the index onto that
 * list. The database has to be initialized first, since the sequences are checked against it right
 * afterwards, and one that names no known level is put back to its built-in data. Whether a rare
 * or a standard level is due rests on the config and the user's data.
 */
#include "gameplay/levels/level_provider.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/core/console.hpp"
#include "engine/core/errors.hpp"
#include "foundation/config/gameplay_configs.hpp"
#include "foundation/storage/user_data.hpp"
#include "gameplay/levels/level_database.hpp"
#include "gameplay/levels/level_sequence.hpp"

namespace mornetta {

namespace {

std::string NoSequence(LevelType levelType) {
  return fmt::format("Sequence for level type '{0}' not found", levelType);
}

// An event's levels are balanced with the main road's.
LevelType GetRemoteLevelType(LevelType levelType) {
  return levelType == LevelType::PeriodicEvent ? LevelType::Standard : levelType;
}

}  // namespace

LevelProvider::LevelProvider(const UserData& userData, const LevelsConfig& levelsConfig, LevelDatabase& levelDatabase,
                             const std::vector<std::shared_ptr<LevelSequence>>& levelSequences)
    : _userData(userData), _levelsConfig(levelsConfig), _levelDatabase(levelDatabase) {
  // The first sequence of a type is kept; emplace ignores a later one of the same type.
  for (const auto& sequence : levelSequences) _sequencesByLevelType.emplace(sequence->LevelType(), sequence);
}

void LevelProvider::InitializeLevelDatabase() {
  _levelDatabase.Initialize();
  CheckSequences();
}

Task<> LevelProvider::InitializeLevelDatabaseAsync() {
  co_await _levelDatabase.InitializeAsync();
  CheckSequences();
}

void LevelProvider::CheckSequences() {
  for (const auto& [levelType, sequence] : _sequencesByLevelType) {
    if (sequence->HoldsBuiltInData() || (levelType == LevelType::Rare && !_levelsConfig.IsRareLevelsEnabled()))
      continue;
    const auto& entries = sequence->CurrentLevelSequenceRemoteConfigData().Entries;
    if (std::ranges::any_of(entries, [this](const auto& entry) { return HasLevel(entry.LevelId); })) continue;
    Console::LogError(fmt::format("[LevelProvider] The sequence '{}' names no known level. The built-in one is used.",
                                  sequence->RemoteKey()));
    sequence->RestoreBuiltInData();
  }
}

LevelInfo LevelProvider::GetLevelAt(int index, LevelType levelType) const {
  if (!_sequencesByLevelType.contains(levelType)) throw ArgumentException(NoSequence(levelType), "levelType");
  return GetLevelById(PlayableEntryAt(index, levelType).LevelId);
}

// The pointers lead into the sequence's own entries, so they hold only until that data is
// replaced. With entries a, b and c, and b unknown, the result is a and c, and index 1 plays c.
std::vector<const LevelSequenceEntry*> LevelProvider::PlayableEntries(const LevelSequence& sequence) const {
  sequence.RequireEntries();
  const auto& entries = sequence.CurrentLevelSequenceRemoteConfigData().Entries;
  std::vector<const LevelSequenceEntry*> all, playable;
  all.reserve(entries.size());
  playable.reserve(entries.size());
  for (const auto& entry : entries) {
    all.push_back(&entry);
    if (HasLevel(entry.LevelId)) playable.push_back(&entry);
  }
  // With none of them in the database there is nothing to pass over: a level is looked for, and not found, as named.
  if (playable.empty()) return all;
  for (const auto* entry : all) {
    // The order of the tests matters: a known level stops at the first and never enters the set.
    // The insert reports false for a pair seen before. The remote key is part of the pair, so an
    // id missing from two sequences is logged for both.
    if (HasLevel(entry->LevelId) ||
        !_reportedUnknownLevels.insert(fmt::format("{}/{}", sequence.RemoteKey(), entry->LevelId)).second) {
      continue;
    }
    Console::LogError(fmt::format("[LevelProvider] The sequence '{}' names the unknown level '{}'. It is passed over.",
                                  sequence.RemoteKey(), entry->LevelId));
  }
  return playable;
}

const LevelSequenceEntry& LevelProvider::PlayableEntryAt(int index, LevelType levelType) const {
  const auto& sequence = GetLevelSequence(levelType);
  const auto playable = PlayableEntries(sequence);
  // PositionOf gets the count of playable entries, not of all. It is at least 1, as RequireEntries
  // has thrown for an empty sequence.
  return *playable[static_cast<std::size_t>(sequence.PositionOf(index, static_cast<int>(playable.size())))];
}

int LevelProvider::CountPlayable(LevelType levelType) const {
  const auto& sequence = GetLevelSequence(levelType);
  // An empty sequence counts as 0 here, where RequireEntries would throw. When the database holds
  // none of the entries, PlayableEntries returns them all, and all are counted.
  return sequence.Count() == 0 ? 0 : static_cast<int>(PlayableEntries(sequence).size());
}

LevelInfo LevelProvider::GetLevelById(std::string_view levelId) const {
  if (auto level = _levelDatabase.TryGetLevelInfo(levelId)) return std::move(*level);
  throw KeyNotFoundException(fmt::format("The database has no level '{}'.", levelId));
}

bool LevelProvider::HasLevel(std::string_view levelId) const { return _levelDatabase.Contains(levelId); }

LevelInfo LevelProvider::GetCurrentLevel(LevelType levelType) const {
  return GetLevelAt(_userData.GetCurrentLevelIndex(levelType), levelType);
}

LevelType LevelProvider::GetCurrentLevelType() const {
  return IsRareLevel(_userData.LevelIndex()) ? LevelType::Rare : LevelType::Standard;
}

bool LevelProvider::IsRareLevel(int levelIndex) const {
  return _levelsConfig.IsRareLevelsEnabled() && IsRareLevelExpected(levelIndex);
}

bool LevelProvider::IsRareLevelExpected(int levelIndex) const {
  // Only the start level is compared with the given index; the countdown is the user's present
  // one, whatever index is asked about.
  return levelIndex >= _levelsConfig.RareLevelsStartLevel() && _userData.LevelsBeforeRareLevel() == 0;
}

bool LevelProvider::IsHardLevel(int levelIndex, LevelType levelType) const {
  // With hard levels off, no sequence is looked up, so a type without one gives false and does not
  // throw.
  return _levelsConfig.IsHardLevelsEnabled() && PlayableEntryAt(levelIndex, levelType).IsHard;
}

const LevelSequence& LevelProvider::GetLevelSequence(LevelType levelType) const {
  const auto found = _sequencesByLevelType.find(levelType);
  if (found == _sequencesByLevelType.end()) throw KeyNotFoundException(NoSequence(levelType));
  return *found->second;
}

std::string LevelProvider::GetBalanceVersion(LevelType levelType) const {
  return GetLevelSequence(GetRemoteLevelType(levelType)).CurrentLevelSequenceRemoteConfigData().BalanceVersion;
}

bool LevelProvider::IsRoundRobin(int levelIndex, int rareLevelIndex, LevelType levelType) const {
  const int index = levelType == LevelType::Rare ? rareLevelIndex : levelIndex;
  // Indexes start at 0: with 3 playable entries, index 2 is still in the first pass and 3 is the
  // first beyond it. The contains test comes first because CountPlayable throws for a type without
  // a sequence.
  return _sequencesByLevelType.contains(levelType) && index >= CountPlayable(levelType);
}

}  // namespace mornetta

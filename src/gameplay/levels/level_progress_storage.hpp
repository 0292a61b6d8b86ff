#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ordered_map.hpp"
#include "foundation/storage/persistence_handler.hpp"

namespace mornetta {

class BasePathService;
class DateTime;
class LevelDatabase;
class LevelProgress;
class LevelProgressFactory;

// The key of a daily challenge's record. Every other level's key is its id.
std::string DailyChallengeStorageKey(const DateTime& date);

// The records of the levels that the player left unfinished. A pulled record is the saved one itself, so what happens
// to it in play is written with the next save.
class LevelProgressStorage {
 public:
  // Takes in the record that the last run stashed.
  LevelProgressStorage(const LevelProgressFactory& levelProgressFactory, const LevelDatabase& levelDatabase,
                       const BasePathService& pathService);
  // Whether the texts would be read whole as the saved files of the records and of the stash.
  static bool AcceptsSaved(const std::string& text);
  static bool AcceptsStash(const std::string& text);

  // Saves the record, unless it is missing or invalid, or has no words left.
  void Push(const std::shared_ptr<LevelProgress>& progress);
  // The saved record when the level can be continued from it, else a fresh one.
  std::shared_ptr<LevelProgress> Pull(const std::string& levelId) const { return Pull(levelId, levelId); }
  std::shared_ptr<LevelProgress> Pull(const std::string& key, const std::string& levelId) const;
  std::shared_ptr<LevelProgress> PullNew(const std::string& levelId) const;
  // The share of the level's words that are found, from 0 to 1; none when there is nothing to continue.
  std::optional<float> HasProgress(const std::string& key) const;
  // A record under the key is saved or stashed, and has not been dropped since.
  bool Keeps(const std::string& key) const { return _progressByKey.contains(key) || _stashedKey == key; }

  // These drop a stash of the same records too.
  void Dump(const std::vector<std::string>& keys);
  void DumpAll();
  void Reset() { DumpAll(); }

  // Keeps the level in play for the next start, in case this run never returns to it.
  void Stash(const LevelProgress& progress);
  void Save();

 private:
  // Not invalid, and with a word left to find.
  static bool IsWorthKeeping(const LevelProgress& progress);
  void ClearStash();

  const LevelProgressFactory& _levelProgressFactory;
  const LevelDatabase& _levelDatabase;
  FilePersistenceHandler _storagePersistenceHandler;
  FilePersistenceHandler _stashPersistenceHandler;
  OrderedMap<std::string, std::shared_ptr<LevelProgress>> _progressByKey;
  std::optional<std::string> _stashedKey;
};

}  // namespace mornetta

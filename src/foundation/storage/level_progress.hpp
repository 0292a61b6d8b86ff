#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ordered_map.hpp"
#include "foundation/storage/persistence_handler.hpp"
#include "foundation/util/game_enums.hpp"

namespace mornetta {

// One tile. Its place in the list gives its layer and coordinates.
struct CellRawData {
  std::string Syllable;
  bool IsUsed = false;
  int HintOrder = 0;  // 0 for none

  void Describe(Fields& fields);
  bool operator==(const CellRawData&) const = default;
};

// One word that is still to be found.
struct WordRawData {
  std::string Syllables;  // "ba-na-na"
  std::string Clue;
  bool IsIssued = false;
  bool IsHinted = false;
  int HintOrder = 0;

  static WordRawData FromSyllables(const std::vector<std::string>& syllables, std::string clue, bool isIssued,
                                   bool isHinted, int hintOrder);

  void Describe(Fields& fields);
  bool operator==(const WordRawData&) const = default;
};

// The state of one level in play. It never saves itself: its storage decides when to write.
class LevelProgress final : public IValidate {
 public:
  using BoosterUses = OrderedMap<BoosterName, int>;

  // For reading into.
  LevelProgress() = default;
  LevelProgress(std::string storageKey, std::string levelId, int lives);

  const std::string& StorageKey() const { return _storageKey; }
  const std::string& LevelId() const { return _levelId; }
  int LevelSize() const { return _levelSize; }
  // None until the board and the dock have written theirs.
  const std::optional<std::vector<CellRawData>>& Cells() const { return _cellsRawDatas; }
  const std::optional<std::vector<WordRawData>>& Words() const { return _wordsRawDatas; }
  int Lives() const { return _lives; }
  int Mistakes() const { return _mistakes; }
  int Shuffles() const { return _shuffles; }
  BoosterUses HintsUsed() const { return _hintsUsed.value_or(BoosterUses()); }
  int ClueCount() const { return _clueCount; }
  // In seconds, rounded up.
  int TimeSpent() const;

  // Whether there is something to continue from.
  bool IsValid() const override;
  // Whether any word is on offer or hinted.
  bool HasProgress() const;

  void SetLevelSize(int levelSize) { _levelSize = levelSize; }
  void SetCells(std::vector<CellRawData> cells) { _cellsRawDatas = std::move(cells); }
  void SetWords(std::vector<WordRawData> levelWords) { _wordsRawDatas = std::move(levelWords); }
  void SetClueCount(int count) { _clueCount = count; }
  void IncrementBoosterUsageCount(BoosterName boosterName);
  void IncrementTime(float seconds) { _timeSpent += seconds; }
  void IncrementShuffles() { _shuffles = SaturatingAdd(_shuffles, 1); }
  void IncrementMistakes() { _mistakes = SaturatingAdd(_mistakes, 1); }
  void DecrementLives() { AddLives(-1); }
  void AddLives(int count) { _lives = SaturatingAdd(_lives, count); }

  void Describe(Fields& fields);

 private:
  std::string _storageKey;
  std::string _levelId;
  int _levelSize = 0;
  std::optional<std::vector<CellRawData>> _cellsRawDatas;
  std::optional<std::vector<WordRawData>> _wordsRawDatas;
  int _lives = 0;
  std::optional<BoosterUses> _hintsUsed;
  int _mistakes = 0;
  int _shuffles = 0;
  float _timeSpent = 0;
  int _clueCount = 0;
};

class LevelProgressFactory {
 public:
  static constexpr int kStartingLives = 3;

  std::shared_ptr<LevelProgress> Create(std::string key, std::string levelId) const;
};

}  // namespace mornetta

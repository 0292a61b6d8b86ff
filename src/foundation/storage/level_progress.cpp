/*
 * Keeps the state of one level while it is played: counters that grow, tests for whether a saved
 * state can be continued, and the names under which its parts are stored. The factory gives a new
 * state its key, id and starting lives. Its size is set later, and until then IsValid refuses it.
 * The keys in the Describe functions are the saved format, so renaming one cuts off what older
 * files hold under it.
 */
#include "foundation/storage/level_progress.hpp"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/json/fields.hpp"
#include "engine/locale/text.hpp"

namespace mornetta {

void CellRawData::Describe(Fields& fields) {
  fields("syllable", Syllable);
  fields("is_used", IsUsed);
  fields("hint_order", HintOrder);
}

WordRawData WordRawData::FromSyllables(const std::vector<std::string>& syllables, std::string clue, bool isIssued,
                                       bool isHinted, int hintOrder) {
  return {Join(syllables, "-"), std::move(clue), isIssued, isHinted, hintOrder};
}

void WordRawData::Describe(Fields& fields) {
  fields("syllables", Syllables);
  fields("clue", Clue);
  fields("is_issued", IsIssued);
  fields("is_hinted", IsHinted);
  fields("hint_order", HintOrder);
}

LevelProgress::LevelProgress(std::string storageKey, std::string levelId, int lives)
    : _storageKey(std::move(storageKey)), _levelId(std::move(levelId)), _lives(lives), _hintsUsed(std::in_place) {}

// A time of 12.1 gives 13. The clamp works in double because a float would round INT_MAX up to
// 2147483648, which an int can't hold.
int LevelProgress::TimeSpent() const {
  // A saved file may hold any number.
  return static_cast<int>(std::clamp<double>(std::ceil(_timeSpent), INT_MIN, INT_MAX));
}

bool LevelProgress::IsValid() const {
  if (_levelId.empty() || _levelSize < 1 || _lives < 1) return false;
  // Tiles count only together with words. With no hints and no mistakes, tiles alone give false,
  // while a single mistake is enough without either list.
  return (_hintsUsed && !_hintsUsed->empty()) || (_cellsRawDatas && _wordsRawDatas) || _mistakes > 0;
}

bool LevelProgress::HasProgress() const {
  return _wordsRawDatas &&
         std::ranges::any_of(*_wordsRawDatas, [](const WordRawData& word) { return word.IsIssued || word.IsHinted; });
}

void LevelProgress::IncrementBoosterUsageCount(BoosterName boosterName) {
  // A default-made state has no map until one is read into it.
  if (!_hintsUsed) _hintsUsed.emplace();
  int& uses = (*_hintsUsed)[boosterName];
  uses = SaturatingAdd(uses, 1);
}

void LevelProgress::Describe(Fields& fields) {
  fields("storage_key", _storageKey);
  fields("level_id", _levelId);
  fields("level_size", _levelSize);
  fields("board", _cellsRawDatas);
  fields("words", _wordsRawDatas);
  fields("lives", _lives);
  fields("hints_used", _hintsUsed);
  fields("mistakes", _mistakes);
  fields("shuffles", _shuffles);
  fields("time_spent", _timeSpent);
  fields("clue_count", _clueCount);
}

std::shared_ptr<LevelProgress> LevelProgressFactory::Create(std::string key, std::string levelId) const {
  return std::make_shared<LevelProgress>(std::move(key), std::move(levelId), kStartingLives);
}

}  // namespace mornetta

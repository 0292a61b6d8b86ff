/*
 * Keeps one level in work beside a list of finished ones, and carries out the edits on it. The
 * level in work is held three ways: as the level itself, as the dictionary entries of its words,
 * and as cards that carry the clues. New words go from the entries to the cards, and
 * SetCurrentLevelData writes the cards back into the level when it is stored or when one word is
 * exchanged. A level must be started or loaded before words or a board can be made, and its
 * changes reach the list only through AddLevelToDatabase.
 */
#include "level_generator/levels_generator.hpp"

#include <algorithm>
#include <random>
#include <utility>

#include "engine/core/errors.hpp"
#include "engine/json/fields.hpp"
#include "engine/locale/text.hpp"
#include "gameplay/levels/level_info.hpp"
#include "level_generator/draws.hpp"
#include "level_generator/placement.hpp"

namespace mornetta {

template <>
struct JsonMapping<GeneratedLevelInfo> {
  static Json Write(const GeneratedLevelInfo& level, JsonStyle) {
    // The index stands beside the entry because FromDatabaseEntry takes it as a separate argument.
    return Json::Object({{"index", level.Index}, {"level", level.ToDatabaseEntry()}});
  }
  static void Read(const Json& json, GeneratedLevelInfo& level, JsonStyle) {
    level = GeneratedLevelInfo::FromDatabaseEntry(json.At("level"), json.At("index").AsInt());
  }
};

namespace {

// From the system's entropy, not the run's seed: two runs with one seed must not make two levels of one id.
std::string NewGuid() {
  std::random_device entropy;
  std::string guid = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
  for (char& digit : guid) {
    // The dashes stay. The source spans all values of an unsigned int, whose number is a multiple
    // of 16, so the remainder favours no digit.
    if (digit == 'x') digit = "0123456789abcdef"[entropy() % 16];
  }
  return guid;
}

// A dictionary keeps the letter case of its source; a level's words are in lower case.
auto FindEntry(const WordDictionary& entries, const std::string& word) {
  return std::ranges::find(entries, ToLower(word), [](const auto& entry) { return ToLower(entry.Word); });
}

// Lowers only the word sought, and relies on the level's words being in lower case. The iterator
// points into `words`, so the caller must keep that vector alive and unchanged.
auto FindWord(const std::vector<Word>& words, const std::string& word) {
  return std::ranges::find(words, ToLower(word), &Word::GetSyllablesWord);
}

}  // namespace

void LevelsGenerator::InitializeGenerator(std::string wordsDictionaryPath,
                                          std::vector<LevelDifficultyConfig> difficulties) {
  _wordsDictionary = std::move(wordsDictionaryPath);
  // An empty list changes the dictionary only; the difficulties and the chosen one stay.
  if (difficulties.empty()) return;
  _levelDifficultyConfigs = std::move(difficulties);
  _levelDifficulty = _levelDifficultyConfigs.front().Name();
}

std::vector<std::string> LevelsGenerator::LevelDifficulties() const {
  std::vector<std::string> names;
  for (const auto& difficulty : _levelDifficultyConfigs) names.push_back(difficulty.Name());
  return names;
}

void LevelsGenerator::OnDifficultyChanged(const std::string& name) {
  _levelDifficulty = FindDifficulty(_levelDifficultyConfigs, name).Name();
}

void LevelsGenerator::SetTableSize(int tableSize) {
  if (tableSize < LevelLimits::kMinSize || tableSize > LevelLimits::kMaxSize) {
    throw ArgumentOutOfRangeException(
        "tableSize", fmt::format("A board's side is {} to {} tiles.", LevelLimits::kMinSize, LevelLimits::kMaxSize));
  }
  // Takes effect with the next draw of words or tiles; a board that exists keeps its size.
  _tableSize = tableSize;
}

void LevelsGenerator::LoadLevels(const TextFile& levelsDatabase) {
  // An empty file leaves the present list as it is.
  if (!levelsDatabase.text.empty()) _levels = ReadLevelDatabase(levelsDatabase);
}

bool LevelsGenerator::LoadLevelById(const std::string& levelId) {
  const auto level = std::ranges::find(_levels, levelId, &GeneratedLevelInfo::Id);
  // An empty id finds nothing, even if a listed level has one.
  if (levelId.empty() || level == _levels.end()) return false;
  if (level->Syllables.empty() || level->Syllables.front().Syllables.empty()) {
    throw InvalidOperationException(fmt::format("Level '{}' has no board.", levelId));
  }
  // A copy, so edits do not show in the list until the level is added again.
  _currentLevel = *level;
  // Entries first: the cards are made from them.
  SetCurrentLevelConfigs();
  SetWordDefCards();
  const auto& firstRow = level->Syllables.front().Syllables.front();
  // The side is read off the top layer's first row: "a-b-c-d" gives 4. An empty row tells nothing,
  // so 6 stands in.
  _tableSize = firstRow.empty() ? 6 : static_cast<int>(Split(firstRow, kSyllableSeparator).size());
  return true;
}

void LevelsGenerator::AddLevelToDatabase() {
  if (!_currentLevel) return;
  // The cards hold the latest words and clues, so they go into the level before it is copied to
  // the list.
  SetCurrentLevelData();
  const auto listed = std::ranges::find(_levels, _currentLevel->Id, &GeneratedLevelInfo::Id);
  if (listed != _levels.end()) {
    // A known id is replaced in place and keeps its index; a new level gets the next one, 3 when 3
    // are listed.
    _currentLevel->Index = listed->Index;
    *listed = *_currentLevel;
  } else {
    _currentLevel->Index = static_cast<int>(_levels.size());
    _levels.push_back(*_currentLevel);
  }
}

void LevelsGenerator::GenerateNewLevel() {
  auto id = NewGuid();
  while (std::ranges::find(_levels, id, &GeneratedLevelInfo::Id) != _levels.end()) id = NewGuid();
  // Discards the former level in work, with any changes not yet added to the list.
  _currentLevel.emplace().Id = std::move(id);
  _currentLevelConfigs.clear();
  _wordDefCards.clear();
}

void LevelsGenerator::GenerateLevelWords(Random& random) {
  // Called for its check alone: without a level it throws before anything is changed.
  CurrentLevel();
  _currentLevelConfigs = GetLevelWords(random);
  // The level's own Words still hold the former set here, which is how a word drawn again gets its
  // clue back.
  SetWordDefCards();
  GenerateSyllablesTable(random);
}

void LevelsGenerator::GenerateSyllablesTable(Random& random) {
  auto& level = LevelInWork();
  // Replaces all layers by a single one.
  level.Syllables = {SetSyllablesToRandomPositions(_currentLevelConfigs, _tableSize, random)};
}

void LevelsGenerator::GenerateNewWord(WordCard& card, Random& random) {
  const auto old = FindEntry(_currentLevelConfigs, card.Word());
  if (old == _currentLevelConfigs.end()) {
    throw InvalidOperationException(fmt::format("'{}' is not a word of the level in work.", card.Word()));
  }
  const bool oldShares = SharesSyllable(*old, _currentLevelConfigs);
  auto candidates = FilterWords(card);
  // The new word must share a syllable with the level if the old one did, and share none if it did
  // not.
  std::erase_if(candidates, [&](const auto& it) { return SharesSyllable(it, _currentLevelConfigs) != oldShares; });
  if (candidates.empty()) {
    throw InvalidOperationException(fmt::format("No other word of {} syllables shares {} syllable with this level.",
                                                old->SyllablesCount(), oldShares ? "a" : "no"));
  }

  const auto& newWord = DrawOne(candidates, random);
  // Must run while the card still shows the old word, since it finds the word's place through the
  // cards. It also comes before the entries change, as `old` points into them.
  UpdateSyllablesTable(card.Word(), newWord);
  _currentLevelConfigs.erase(old);
  // The entry moves to the end while the card keeps its place, so after an exchange entries and
  // cards match by word, not by position.
  _currentLevelConfigs.push_back(newWord);
  card.Initialize(newWord, "", GetWordRepeatsInLevels(newWord.Word));
}

const GeneratedLevelInfo& LevelsGenerator::CurrentLevel() const {
  if (!_currentLevel) throw InvalidOperationException("There is no level in work: start one with 'new' or 'open'.");
  return *_currentLevel;
}

// Cards count from 1. The reference holds only until the cards are next rebuilt.
WordCard& LevelsGenerator::Card(int number) {
  if (number < 1 || number > std::ssize(_wordDefCards)) {
    throw ArgumentOutOfRangeException("number", fmt::format("There is no card {}.", number));
  }
  return _wordDefCards[number - 1];
}

void LevelsGenerator::Describe(Fields& fields) {
  fields("dictionary", _wordsDictionary);
  fields("difficulties", _levelDifficultyConfigs);
  fields("difficulty", _levelDifficulty);
  fields("table_size", _tableSize);
  fields("current_level", _currentLevel);
  fields("current_entries", _currentLevelConfigs);
  fields("cards", _wordDefCards);
  fields("levels", _levels);
}

WordDictionary LevelsGenerator::Dictionary() const {
  if (_wordsDictionary.empty()) throw InvalidOperationException("There is no dictionary: name one with 'init'.");
  // Read from disk at each call, so a changed file takes effect at once; callers that need several
  // lookups keep the result.
  return ReadDictionary(TextFile::Read(_wordsDictionary));
}

GeneratedLevelInfo& LevelsGenerator::LevelInWork() {
  CurrentLevel();
  return *_currentLevel;
}

WordDictionary LevelsGenerator::GetLevelWords(Random& random) const {
  const auto dictionary = Dictionary();
  const auto& difficulty = FindDifficulty(_levelDifficultyConfigs, _levelDifficulty);
  return GetWordsByDifficulty(dictionary, _tableSize * _tableSize, difficulty, random);
}

void LevelsGenerator::SetCurrentLevelConfigs() {
  // Read before the entries are cleared, so a dictionary that cannot be read leaves them as they
  // were.
  const auto dictionary = Dictionary();
  _currentLevelConfigs.clear();
  for (const auto& word : CurrentLevel().Words) {
    auto& config = _currentLevelConfigs.emplace_back();
    config.Word = word.GetSyllablesWord();
    const auto entry = FindEntry(dictionary, config.Word);
    // A word that the dictionary lacks stays in the level, with no definitions to offer.
    if (entry != dictionary.end()) config.WordDefinitions = entry->WordDefinitions;
  }
}

// A clue follows its word, so a new word starts without one.
void LevelsGenerator::SetWordDefCards() {
  // A copy, because each match is struck off below: if a word stands twice, the second card gets
  // the second clue.
  auto oldWords = CurrentLevel().Words;
  _wordDefCards.clear();
  for (const auto& config : _currentLevelConfigs) {
    std::string clue;
    if (const auto old = FindWord(oldWords, config.Word); old != oldWords.end()) {
      clue = old->Clue();
      oldWords.erase(old);
    }
    _wordDefCards.emplace_back().Initialize(config, clue, GetWordRepeatsInLevels(config.Word));
  }
}

void LevelsGenerator::SetCurrentLevelData() {
  auto& words = LevelInWork().Words;
  // Rebuilt in the order of the cards, which thereby becomes the order of the level's words.
  words.clear();
  for (const auto& card : _wordDefCards) words.push_back(Word::FromString(card.Word(), card.FinalDefinition()));
}

// Levels are told apart by id: one that is not listed yet has the index 0 too.
std::string LevelsGenerator::GetWordRepeatsInLevels(const std::string& word) const {
  std::vector<int> indexes;
  for (const auto& level : _levels) {
    // The result reads like "0,4": the indexes of the other levels that use the word.
    if (level.Id != CurrentLevel().Id && FindWord(level.Words, word) != level.Words.end()) {
      indexes.push_back(level.Index);
    }
  }
  return Join(indexes, ",");
}

WordDictionary LevelsGenerator::FilterWords(const WordCard& card) const {
  const auto count = std::ssize(Split(card.Word(), kSyllableSeparator));
  auto candidates = Dictionary();
  std::erase_if(candidates, [&](const WordDefinitionConfig& entry) {
    // Words already in the level are barred, and the one to be replaced is among them, so it
    // cannot be drawn as its own successor.
    return entry.SyllablesCount() != count || FindEntry(_currentLevelConfigs, entry.Word) != _currentLevelConfigs.end();
  });
  return candidates;
}

void LevelsGenerator::UpdateSyllablesTable(const std::string& oldWord, const WordDefinitionConfig& newWord) {
  // Brings Words in line with the cards, so that the old word is found below and its index is
  // current.
  SetCurrentLevelData();
  auto& level = LevelInWork();
  const auto index = static_cast<int>(FindWord(level.Words, oldWord) - level.Words.cbegin());
  // Made before the board is touched, so that if the new word is refused with an exception, the
  // tiles stay as they were.
  auto replacement = Word::FromString(newWord.Word, "");
  // Runs while Words still holds the old word at `index`; the word itself is exchanged only
  // afterwards.
  ReplaceTiles(level, index, newWord.Syllables());
  level.Words[index] = std::move(replacement);
}

}  // namespace mornetta

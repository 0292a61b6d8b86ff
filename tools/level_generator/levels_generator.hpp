#pragma once

#include <optional>
#include <string>
#include <vector>

#include "level_generator/generated_level_info.hpp"
#include "level_generator/word_card.hpp"
#include "level_generator/word_choice.hpp"

namespace mornetta {

// The designer's desk: a list of levels, the one in work and its word cards. All of it is kept in the workspace file.
// The list changes only through `LoadLevels` and `AddLevelToDatabase`.
class LevelsGenerator {
 public:
  // Chooses the first difficulty.
  void InitializeGenerator(std::string wordsDictionaryPath, std::vector<LevelDifficultyConfig> difficulties);
  const std::string& LevelDifficulty() const { return _levelDifficulty; }
  std::vector<std::string> LevelDifficulties() const;
  // These two take effect with the next words that are generated.
  void OnDifficultyChanged(const std::string& name);
  void SetTableSize(int tableSize);
  int TableSize() const { return _tableSize; }

  // An empty file changes nothing.
  void LoadLevels(const TextFile& levelsDatabase);
  // False, and no change, when no level has that id.
  bool LoadLevelById(const std::string& levelId);
  // Takes the clues from the cards, and replaces the listed level with the same id or appends this one.
  void AddLevelToDatabase();

  // Its id is new whatever the seed, so that adding it never replaces a listed level.
  void GenerateNewLevel();
  void GenerateLevelWords(Random& random);
  // Lays the same words out anew, on one layer.
  void GenerateSyllablesTable(Random& random);
  // Another word of as many syllables takes the tiles of the card's word.
  void GenerateNewWord(WordCard& card, Random& random);

  const std::vector<GeneratedLevelInfo>& Levels() const { return _levels; }
  const GeneratedLevelInfo& CurrentLevel() const;
  const std::vector<WordCard>& Cards() const { return _wordDefCards; }
  // Cards are counted from 1.
  WordCard& Card(int number);

  void Describe(Fields& fields);

 private:
  WordDictionary Dictionary() const;
  GeneratedLevelInfo& LevelInWork();
  WordDictionary GetLevelWords(Random& random) const;
  void SetCurrentLevelConfigs();
  void SetWordDefCards();
  void SetCurrentLevelData();
  std::string GetWordRepeatsInLevels(const std::string& word) const;
  WordDictionary FilterWords(const WordCard& card) const;
  void UpdateSyllablesTable(const std::string& oldWord, const WordDefinitionConfig& newWord);

  std::string _wordsDictionary;
  std::vector<LevelDifficultyConfig> _levelDifficultyConfigs;
  std::string _levelDifficulty;
  int _tableSize = 6;
  std::vector<GeneratedLevelInfo> _levels;
  std::optional<GeneratedLevelInfo> _currentLevel;
  WordDictionary _currentLevelConfigs;
  std::vector<WordCard> _wordDefCards;
};

}  // namespace mornetta

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "level_generator/word_dictionary.hpp"

namespace mornetta {

class Random;

class LevelDifficultyConfig {
 public:
  LevelDifficultyConfig() = default;
  LevelDifficultyConfig(std::string name, int syllablesCountMin, int syllablesCountMax, float syllablesDuplicates);

  const std::string& Name() const { return _name; }
  int SyllablesCountMin() const { return _syllablesCountMin; }
  int SyllablesCountMax() const { return _syllablesCountMax; }
  // The share of the tiles that is left to words which share a syllable with earlier ones.
  float SyllablesDuplicates() const { return _syllablesDuplicates; }

  void Describe(Fields& fields);

 private:
  std::string _name;
  int _syllablesCountMin = 0;
  int _syllablesCountMax = 0;
  float _syllablesDuplicates = 0;
};

std::vector<LevelDifficultyConfig> ReadDifficulties(const TextFile& file);
const LevelDifficultyConfig& FindDifficulty(const std::vector<LevelDifficultyConfig>& difficulties,
                                            std::string_view name);

// How often a word that breaks the sharing rule is drawn again before it is taken anyway.
inline constexpr int CheckDupsIterations = 100;

// Words whose syllables fill exactly that many tiles.
WordDictionary GetWordsByDifficulty(const WordDictionary& wordDefs, int cells, const LevelDifficultyConfig& difficulty,
                                    Random& random);
// One word for each count: first words that share no syllable, then, for the share `dups` of the tiles, words that do.
WordDictionary GetWordsWithDupsParameter(const WordDictionary& wordDefs, const std::vector<int>& syllableCounts,
                                         float dups, Random& random);

// Whether another word of the list has one of this word's syllables.
bool SharesSyllable(const WordDefinitionConfig& word, const WordDictionary& words);

}  // namespace mornetta

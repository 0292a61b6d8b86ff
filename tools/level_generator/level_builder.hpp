#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/random.hpp"
#include "level_generator/generated_level_info.hpp"
#include "level_generator/recipe.hpp"

namespace mornetta {

// Makes the levels of one language, one after the other, from the words that have been used least so far.
class LevelBuilder {
 public:
  // The dictionary lists its easiest words first, and a word's first meaning is its clue.
  LevelBuilder(WordDictionary dictionary, std::vector<LevelDifficultyConfig> difficulties, int levelsBeforeRepeat,
               Random random);

  GeneratedLevelInfo Build(std::string id, const LevelPlan& plan);
  // Counts a hand-made level as the next one.
  void Remember(const GeneratedLevelInfo& level);

 private:
  struct Usage {
    int uses = 0;
    // The first level that may use it again.
    int nextLevel = 0;
  };

  WordDictionary Pool(const LevelPlan& plan, const LevelDifficultyConfig& difficulty, int wordsPerLength);
  // Adds one layer's worth of words to the level, and returns their entries.
  WordDictionary AddWords(GeneratedLevelInfo& level, const LevelPlan& plan, int side);
  void LayOut(GeneratedLevelInfo& level, const std::vector<WordDictionary>& wordsByLayer, const LevelPlan& plan);
  void CountUse(const std::string& word);

  WordDictionary _dictionary;
  std::vector<Usage> _usage;  // beside the dictionary
  std::map<int, std::vector<int>> _entriesByLength;
  std::vector<LevelDifficultyConfig> _difficulties;
  int _levelsBeforeRepeat;
  int _level = 0;
  Random _random;
};

}  // namespace mornetta

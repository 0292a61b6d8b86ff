#pragma once

#include <string>
#include <utility>
#include <vector>

#include "level_generator/word_dictionary.hpp"

namespace mornetta {

// One word of the level in work, with its meanings and the clue that the designer writes for it.
class WordCard {
 public:
  void Initialize(const WordDefinitionConfig& config, std::string finalDef, std::string repeats);

  const std::string& Word() const { return _word; }
  // The clue that the level will use.
  const std::string& FinalDefinition() const { return _final; }
  void SetFinalDefinition(std::string clue) { _final = std::move(clue); }
  // The numbers of the other levels that use this word, joined by ",".
  const std::string& RepeatIndexes() const { return _repeatIndexes; }

  // Meanings are counted from 1.
  int MeaningVariant() const { return _meaningVariant; }
  int MeaningVariants() const { return static_cast<int>(_wordDefinitions.size()); }
  void OnVariantChanged(int variant);

  // The card as it is printed, a label a line.
  std::vector<std::string> Labels() const;

  // Hides the answer, with its hyphens or without, behind "...".
  static std::string SetExample(const std::string& example, const std::string& answer);

  void Describe(Fields& fields);

 private:
  std::string _word;
  std::string _final;
  std::string _repeatIndexes;
  int _meaningVariant = 1;
  std::vector<WordDefinition> _wordDefinitions;
};

}  // namespace mornetta

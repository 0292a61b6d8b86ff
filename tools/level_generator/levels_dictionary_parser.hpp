#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "level_generator/word_dictionary.hpp"

namespace mornetta {

// Turns raw word lists into the dictionary that the generator draws from. docs/levels.md describes their formats.
class LevelsDictionaryParser {
 public:
  // The words of the syllable lists that have a meaning: first by the per-letter dictionaries, then by the plain list.
  const WordDictionary& Parse(const std::vector<TextFile>& wordSyllablesDictionaries,
                              const std::vector<TextFile>& wordsDictionaries,
                              const std::optional<TextFile>& altWordsDictionary);
  // The words of two to five syllables of a dictionary that carries its own syllables.
  const WordDictionary& ParseFull(const TextFile& fullDictionary);

  void SaveFinalDictionary(const std::filesystem::path& path) const;
  void SaveFullFinalDictionary(const std::filesystem::path& path) const;

 private:
  using Definitions = std::map<std::string, std::string>;

  void LoadWordSyllablesDictionary(const TextFile& file, const Definitions& altDefinitions);
  WordDictionary MatchWordDefsWithSyllableDictionary(const Definitions& definitions) const;
  WordDictionary LoadLetterDictionary(const TextFile& file) const;

  std::vector<std::string> _pureSyllableWords;
  WordDictionary _finalDictionaryWords;
  WordDictionary _finalDictionaryWordsFull;
};

}  // namespace mornetta

#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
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

  // What the last `Parse` left out, and the clues it doubts, one line each: a list may drop a word, but never unseen.
  const std::vector<std::string>& Notes() const { return _notes; }

 private:
  // A line of a list, with its number.
  struct Line {
    std::string text;
    int number = 0;
  };
  // A definition of the plain list, and the line that gave it.
  struct AltDefinition {
    std::string text;
    int line = 0;
  };

  std::vector<Line> LoadWordSyllablesDictionary(const TextFile& file);
  std::vector<Line> FilterSyllableDictionary(const TextFile& file, std::vector<Line> words);
  std::map<std::string, AltDefinition> LoadAltDictionary(const TextFile& file);
  std::vector<std::pair<std::string, std::string>> MatchWordDefsWithSyllableDictionary(
      const std::map<std::string, AltDefinition>& definitions) const;
  WordDictionary LoadLetterDictionary(const TextFile& file) const;
  std::pair<std::vector<std::string>, std::vector<std::string>> MatchWordsWithSyllableDictionary(
      const std::vector<std::string>& names) const;
  void CombineDictionaries();
  void NoteWordsLeftOut(const std::vector<TextFile>& wordSyllablesDictionaries,
                        const std::vector<std::vector<Line>>& keptLines, const TextFile* altWordsDictionary,
                        const std::map<std::string, AltDefinition>& definitions);

  std::map<int, std::vector<std::string>> _wordSyllablesDictionary;
  std::vector<std::string> _pureSyllableWords;
  // Where each of `_pureSyllableWords` stands, as "name:line".
  std::vector<std::string> _pureSyllableWordPlaces;
  // In the order of `_pureSyllableWords`.
  std::vector<std::pair<std::string, std::string>> _altDictionaryWords;
  WordDictionary _wordDefinitionConfigs;
  WordDictionary _finalDictionaryWords;
  WordDictionary _finalDictionaryWordsFull;
  std::vector<std::string> _notes;
};

}  // namespace mornetta

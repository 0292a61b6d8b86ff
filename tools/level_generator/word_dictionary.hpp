#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "level_generator/text_file.hpp"

namespace mornetta {

class Fields;

// One meaning of a word.
struct WordDefinition {
  std::optional<std::string> Definition;
  // Joined by ",".
  std::optional<std::string> Synonyms;
  std::optional<std::string> Example;

  void Describe(Fields& fields);
  bool operator==(const WordDefinition&) const = default;
};

// One entry of the dictionary.
struct WordDefinitionConfig {
  // "ba-na-na", in the letter case of its source.
  std::string Word;
  std::vector<WordDefinition> WordDefinitions;

  std::vector<std::string> Syllables() const;
  int SyllablesCount() const;

  void Describe(Fields& fields);
  bool operator==(const WordDefinitionConfig&) const = default;
};

using WordDictionary = std::vector<WordDefinitionConfig>;

WordDictionary ReadDictionary(const TextFile& file);
std::string DictionaryText(const WordDictionary& dictionary);

// "Ba-na-na" is "banana".
std::string PlainForm(std::string_view syllableWord);

// What a clue may be: a `FormatException` that says which rule it breaks.
inline constexpr std::size_t kMaxClueLength = 60;
void CheckClue(std::string_view clue);

}  // namespace mornetta

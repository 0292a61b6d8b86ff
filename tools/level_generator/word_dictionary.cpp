/*
 * Converts the dictionary between JSON text and entries, and holds the rules for a word's
 * syllables, its plain spelling and a clue's length.
 */
#include "level_generator/word_dictionary.hpp"

#include <algorithm>

#include "engine/core/errors.hpp"
#include "engine/json/fields.hpp"
#include "engine/locale/text.hpp"
#include "gameplay/levels/word.hpp"

namespace mornetta {

void WordDefinition::Describe(Fields& fields) {
  fields("Definition", Definition);
  fields("Synonyms", Synonyms);
  fields("Example", Example);
}

std::vector<std::string> WordDefinitionConfig::Syllables() const { return Split(Word, kSyllableSeparator); }

int WordDefinitionConfig::SyllablesCount() const {
  // Two separators in "ba-na-na" make three syllables, with no need to build the list. Only the
  // separator's first character is looked for, so this agrees with Syllables while the separator
  // is one character long.
  return static_cast<int>(std::ranges::count(Word, kSyllableSeparator.front())) + 1;
}

void WordDefinitionConfig::Describe(Fields& fields) {
  fields("Word", Word);
  fields("WordDefinitions", WordDefinitions);
}

WordDictionary ReadDictionary(const TextFile& file) {
  WordDictionary dictionary;
  file.ReadJson([&](const Json& document) { ReadJson(document, dictionary); });
  return dictionary;
}

std::string DictionaryText(const WordDictionary& dictionary) {
  return OneItemPerLine(WriteJson(dictionary).Items()) + "\n";
}

std::string PlainForm(std::string_view syllableWord) {
  return ToLower(ReplaceAll(Trim(syllableWord), kSyllableSeparator, ""));
}

void CheckClue(std::string_view clue) {
  if (IsBlank(clue)) throw FormatException("Every word needs a clue.");
  // Code points are counted, not bytes, so a letter that takes two bytes in UTF-8 counts once.
  if (const auto length = CodePointCount(clue); length > kMaxClueLength) {
    throw FormatException(
        fmt::format("A clue has at most {} characters, and this one has {}.", kMaxClueLength, length));
  }
}

}  // namespace mornetta

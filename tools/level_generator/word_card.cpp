/*
 * Holds one word with its meanings and clue, and turns them into lines of text. Initialize fills
 * the card, OnVariantChanged picks the meaning, and Labels prints that meaning with the word
 * hidden in its example. SetExample hides it by running MaskWhole once for each of three
 * spellings, each pass working on the result of the one before.
 */
#include "level_generator/word_card.hpp"

#include <cctype>

#include "engine/core/errors.hpp"
#include "engine/json/fields.hpp"
#include "engine/locale/culture.hpp"
#include "engine/locale/text.hpp"

namespace mornetta {

void WordCard::Initialize(const WordDefinitionConfig& config, std::string finalDef, std::string repeats) {
  _word = config.Word;
  _final = std::move(finalDef);
  _repeatIndexes = std::move(repeats);
  // A number kept from an earlier word could lie beyond the new list of meanings.
  _meaningVariant = 1;
  _wordDefinitions = config.WordDefinitions;
}

void WordCard::OnVariantChanged(int variant) {
  if (variant < 1 || variant > MeaningVariants()) {
    throw ArgumentOutOfRangeException("variant", fmt::format("'{}' has no meaning {}.", _word, variant));
  }
  _meaningVariant = variant;
}

std::vector<std::string> WordCard::Labels() const {
  std::vector labels{_word};
  const auto show = [&](std::string_view name, const std::string& text) {
    if (!text.empty()) labels.push_back(fmt::format("{}: {}", name, Trim(text)));
  };
  // A word without meanings still has variant 1, so the range is checked before the list is
  // indexed.
  if (_meaningVariant >= 1 && _meaningVariant <= MeaningVariants()) {
    const auto& meaning = _wordDefinitions[_meaningVariant - 1];
    show(fmt::format("meaning {} of {}", _meaningVariant, MeaningVariants()), meaning.Definition.value_or(""));
    show("synonyms", meaning.Synonyms.value_or(""));
    show("example", SetExample(meaning.Example.value_or(""), _word));
  }
  show("clue", _final.empty() ? "(none yet)" : _final);
  show("also in levels", _repeatIndexes);
  return labels;
}

namespace {

// Any letter beyond ASCII counts as a letter, and so does a syllable mark: "lem" does not stand whole in "lem-on".
bool IsWordByte(char byte) {
  // A plain char may be negative, which would fail the test against 0x80 and is not a valid
  // argument for isalnum.
  const auto code = static_cast<unsigned char>(byte);
  return code >= 0x80 || code == '-' || std::isalnum(code) != 0;
}

// Only where the spelling stands whole: "cat" is left alone in "category".
std::string MaskWhole(std::string text, const std::string& spelling) {
  for (auto at = text.find(spelling); at != std::string::npos; at = text.find(spelling, at + 1)) {
    const auto end = at + spelling.size();
    if ((at > 0 && IsWordByte(text[at - 1])) || (end < text.size() && IsWordByte(text[end]))) continue;
    text.replace(at, spelling.size(), "...");
  }
  return text;
}

}  // namespace

std::string WordCard::SetExample(const std::string& example, const std::string& answer) {
  const auto plain = PlainForm(answer);
  // An empty spelling is found at every position, and each "..." put in makes the text longer, so
  // the loop in MaskWhole might not end.
  if (plain.empty()) return example;
  auto masked = example;
  // The search minds letter case: "ba-na-na" is tried as "ba-na-na", "banana" and "Banana".
  for (const auto& spelling : {answer, plain, Culture::Invariant().Capitalize(plain)}) {
    masked = MaskWhole(std::move(masked), spelling);
  }
  return masked;
}

void WordCard::Describe(Fields& fields) {
  fields("word", _word);
  fields("final", _final);
  fields("repeat_indexes", _repeatIndexes);
  fields("meaning_variant", _meaningVariant);
  fields("meanings", _wordDefinitions);
}

}  // namespace mornetta

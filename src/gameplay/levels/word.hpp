#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace mornetta {

struct WordRawData;

// Joins the syllables of a word, and the tiles of a board row, wherever they are written as one text.
inline constexpr std::string_view kSyllableSeparator = "-";

// The text of one tile, in lower case.
class Syllable {
 public:
  Syllable() = default;
  // Empty text is an `InvalidSyllableInputException`.
  Syllable(std::string_view text);
  // So that a string converts to a syllable where it is passed as one, in a single step.
  Syllable(const std::string& text) : Syllable(std::string_view(text)) {}
  Syllable(const char* text) : Syllable(std::string_view(text)) {}

  const std::string& ToString() const { return _value ? *_value : None(); }
  // The same for equal texts, and for no other.
  const std::string* Kept() const { return _value ? _value : &None(); }
  operator const std::string&() const { return ToString(); }

  // Equal texts are one kept text.
  friend bool operator==(const Syllable& a, const Syllable& b) { return a._value == b._value; }
  friend std::strong_ordering operator<=>(const Syllable& a, const Syllable& b) {
    return a.ToString() <=> b.ToString();
  }

 private:
  // Each text is kept once while the program runs, as the database's levels spell their tiles and words with the few
  // thousand syllables of a language: a tile takes a pointer rather than a string.
  const std::string* _value = nullptr;

  static const std::string& None();
};

// "ba-na-na" is three syllables.
std::vector<Syllable> SplitSyllables(std::string_view text);

// One answer of a level. It has no equality: two words of a level may read the same and still be two words.
class Word {
 public:
  Word() = default;
  Word(std::vector<Syllable> syllables, std::string clue, int hintOrder = 0);
  explicit Word(const WordRawData& saved);
  static Word FromString(std::string_view word, std::string clue, int hintOrder = 0);

  const std::vector<Syllable>& Syllables() const { return _syllables; }
  const std::string& Clue() const { return _clue; }
  // 0 while the word is not hinted, else its hint colour.
  int HintOrder() const { return _hintOrder; }
  void SetHintOrder(int hintOrder) { _hintOrder = hintOrder; }

  std::vector<std::string> GetSyllableStrings() const;
  // "ca-sa"
  std::string GetSyllablesWord() const;
  // "ca-sa: a house"
  std::string ToString() const;

 private:
  std::vector<Syllable> _syllables;
  std::string _clue;
  int _hintOrder = 0;
};

}  // namespace mornetta

template <>
struct fmt::formatter<mornetta::Syllable> : fmt::formatter<std::string_view> {
  auto format(const mornetta::Syllable& syllable, auto& context) const {
    return fmt::formatter<std::string_view>::format(syllable.ToString(), context);
  }
};

/*
 * Checks the words of a level in two passes and returns the first problem it meets. The first pass
 * collects the tiles by their unaccented letters and compares those of different words; the second
 * needs all the tiles, because it looks for other ways to spell an answer.
 */
#include "level_generator/fairness.hpp"

#include <functional>
#include <map>
#include <string_view>

#include "engine/locale/text.hpp"

namespace mornetta {

namespace {

// A tile's text by its letters without accents.
using Tiles = std::map<std::string, std::string, std::less<>>;

// The two strings are matched by position, so they must stay equally long. Only small letters are
// listed, which is why a clue is lowered before it comes here.
std::string WithoutAccents(std::string_view text) {
  static constexpr std::u32string_view kAccented = U"áéíóúü";
  static constexpr std::u32string_view kPlain = U"aeiouu";
  auto letters = ToCodePoints(text);
  for (auto& letter : letters) {
    if (const auto at = kAccented.find(letter); at != kAccented.npos) letter = kPlain[at];
  }
  return FromCodePoints(letters);
}

// Tries each tile that starts the text and counts the ways to spell the rest; an empty rest
// completes one spelling. With the tiles ba, na and bana, "bana" counts 2. A tile is not used up,
// so it may serve repeatedly.
int CountSpellings(std::string_view letters, const Tiles& tiles) {
  if (letters.empty()) return 1;
  int spellings = 0;
  for (std::size_t length = 1; length <= letters.size(); ++length) {
    if (tiles.contains(letters.substr(0, length))) spellings += CountSpellings(letters.substr(length), tiles);
  }
  return spellings;
}

}  // namespace

std::optional<std::string> FindUnfairness(const std::vector<Word>& words) {
  Tiles tiles;
  std::vector<std::string> answers;
  for (const auto& word : words) {
    auto& answer = answers.emplace_back();
    Tiles own;  // kept apart, because "be-bé" may differ from itself
    for (const auto& syllable : word.Syllables()) {
      const auto letters = WithoutAccents(syllable.ToString());
      if (const auto twin = tiles.find(letters); twin != tiles.end() && twin->second != syllable.ToString()) {
        return fmt::format("'{}' and '{}' differ only by an accent", twin->second, syllable);
      }
      own.emplace(letters, syllable);
      answer += letters;
    }
    // Merging skips letters that are already present, which loses nothing: the test above made
    // sure that their texts agree.
    tiles.merge(own);
  }

  for (std::size_t index = 0; index < words.size(); ++index) {
    const auto& answer = answers[index];
    // The word's own syllables account for one spelling, so a second one uses other tiles.
    if (CountSpellings(answer, tiles) > 1) return fmt::format("'{}' can be spelled with other tiles", answer);
    const auto clue = WithoutAccents(ToLower(words[index].Clue()));
    for (const auto& other : answers) {
      // Compared by address and not by text, so an answer that occurs twice is still reported, as
      // each holds the other.
      if (&other == &answer) continue;
      if (answer.find(other) != std::string::npos) return fmt::format("'{}' holds '{}'", answer, other);
      if (clue.find(other) != std::string::npos) return fmt::format("the clue of '{}' holds '{}'", answer, other);
    }
  }
  return std::nullopt;
}

}  // namespace mornetta

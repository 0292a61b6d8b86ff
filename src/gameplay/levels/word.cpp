/*
 * Turns text such as "ca-sa" into words made of syllables, and back. Each syllable is put in lower
 * case and then looked up in one table shared by the whole program, so it holds just a pointer to
 * the kept text, and equal syllables hold the same pointer.
 */
#include "gameplay/levels/word.hpp"

#include <algorithm>
#include <mutex>
#include <unordered_set>
#include <utility>

#include "engine/core/console.hpp"
#include "engine/locale/culture.hpp"
#include "engine/locale/text.hpp"
#include "foundation/storage/level_progress.hpp"
#include "foundation/util/exceptions.hpp"

namespace mornetta {

namespace {

// Found by its letters, so that a text kept already costs no copy.
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

const std::string* KeepText(std::string_view text) {
  static std::mutex mutex;
  // Never destroyed, so that a syllable stays readable to the end.
  static auto& texts = *new std::unordered_set<std::string, TextHash, std::equal_to<>>();
  // The table is shared by all threads. The pointer stays good after the lock is released, because
  // an unordered set does not move its elements when it grows.
  const std::scoped_lock lock(mutex);
  const auto found = texts.find(text);
  return &*(found != texts.end() ? found : texts.emplace(text).first);
}

}  // namespace

const std::string& Syllable::None() {
  static const std::string none;
  return none;
}

Syllable::Syllable(std::string_view text) {
  if (text.empty()) throw InvalidSyllableInputException(std::string(text));
  // Nearly every syllable is in lower case already, and a database has too many to ask the culture about each.
  const bool lower = std::ranges::all_of(text, [](char letter) { return letter >= 'a' && letter <= 'z'; });
  // Lower case comes before keeping, so "Ca" and "ca" get one pointer and compare equal. A letter
  // outside a to z, such as "ñ", takes the slower way through the culture.
  _value = lower ? KeepText(text) : KeepText(Culture::Current().ToLower(std::string(text)));
}

std::vector<Syllable> SplitSyllables(std::string_view text) {
  std::vector<Syllable> syllables;
  syllables.reserve(std::ranges::count(text, kSyllableSeparator[0]) + 1);
  for (auto end = text.find(kSyllableSeparator); end != std::string_view::npos; end = text.find(kSyllableSeparator)) {
    syllables.emplace_back(text.substr(0, end));
    text.remove_prefix(end + kSyllableSeparator.size());
  }
  // What follows the last separator, or the whole text when there is none. Empty text, or an empty
  // part as in "ca--sa", makes the `Syllable` constructor throw.
  syllables.emplace_back(text);
  return syllables;
}

Word::Word(std::vector<Syllable> syllables, std::string clue, int hintOrder)
    : _syllables(std::move(syllables)), _clue(std::move(clue)), _hintOrder(hintOrder) {
  // Only logged: the word is still built, with no syllables.
  if (_syllables.empty()) Console::LogError("syllables.Length == 0");
}

Word::Word(const WordRawData& saved) : Word(FromString(saved.Syllables, saved.Clue, saved.HintOrder)) {}

Word Word::FromString(std::string_view word, std::string clue, int hintOrder) {
  return {SplitSyllables(word), std::move(clue), hintOrder};
}

std::vector<std::string> Word::GetSyllableStrings() const { return {_syllables.begin(), _syllables.end()}; }

std::string Word::GetSyllablesWord() const { return Join(_syllables, kSyllableSeparator); }

std::string Word::ToString() const { return GetSyllablesWord() + ": " + _clue; }

}  // namespace mornetta

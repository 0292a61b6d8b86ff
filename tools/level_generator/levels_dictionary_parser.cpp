/*
 * Joins lists of words split into syllables with dictionaries that give meanings, and keeps an
 * account of what falls out on the way. Parse first gathers the syllable words of all lists into
 * one sequence, which the later steps match by plain form against the plain list and the
 * per-letter dictionaries. It then merges both results, and last compares the merged dictionary
 * with its sources to write the notes. The steps pass their results through members, so their
 * order in Parse matters. ParseFull is a separate path for a dictionary that brings its own
 * syllables, and writes no notes.
 */
#include "level_generator/levels_dictionary_parser.hpp"

#include <algorithm>
#include <iterator>
#include <ranges>
#include <set>
#include <utility>

#include "engine/core/errors.hpp"
#include "engine/locale/text.hpp"
#include "engine/storage/atomic_write.hpp"
#include "gameplay/levels/word.hpp"

namespace mornetta {

namespace {

constexpr std::size_t kMaxSyllableLength = 4;
constexpr int kMinSyllables = 2;
constexpr int kMaxSyllables = 5;
// A name with any of these is skipped by LoadFullDictionary, so "ice cream" and "x-ray" stay out.
constexpr std::string_view kNotInWords = "!@#$%^&*()- 1234567890";

// A syllable word is kept when each of its syllables has 1 to 4 letters.
bool CheckWordSyllablesSuitable(std::string_view word) {
  // Counts code points, not bytes, so an accented letter stored as one code point counts once. The
  // test for empty syllables refuses doubled, leading and trailing separators, such as "ba--na".
  return std::ranges::all_of(Split(word, kSyllableSeparator), [](const std::string& syllable) {
    return !syllable.empty() && CodePointCount(syllable) <= kMaxSyllableLength;
  });
}

// A word, then a tab or, with none, a blank, then its definition as it stands.
std::pair<std::string, std::string> SplitByFirstSpace(const std::string& line) {
  // A tab wins wherever it stands, so a word that is followed by a tab may itself hold blanks; the
  // first blank cuts only a line without tabs.
  auto cut = line.find('\t');
  if (cut == std::string::npos) cut = line.find(' ');
  if (cut == std::string::npos) {
    throw FormatException(line == "\r" ? "Expected a word and its definition, and found a carriage return only: a "
                                         "file with CR LF line ends may hold no empty line."
                                       : "Expected a word, then a tab or a blank, then its definition.");
  }
  // The word becomes a key in LoadAltDictionary, where "Cat" and "cat" must meet as one. The
  // definition keeps its blanks and its letter case.
  return {ToLower(Trim(line.substr(0, cut))), line.substr(cut + 1)};
}

// A clue that a level could not show whole is kept, and named.
void NoteDoubtfulClue(const std::string& place, const std::string& word, const std::string& definition,
                      std::vector<std::string>& notes) {
  // Trimmed for the test only; the definition is stored as the list gives it.
  const auto clue = Trim(definition);
  if (clue.empty()) notes.push_back(fmt::format("{}: '{}' has no clue.", place, word));
  if (const auto length = CodePointCount(clue); length > kMaxClueLength) {
    notes.push_back(fmt::format("{}: the clue of '{}' has {} characters, and a level shows at most {}.", place, word,
                                length, kMaxClueLength));
  }
}

// "3 words left out, as ...: a (line 1), b (line 4)".
std::string Account(const TextFile& file, std::string_view why, const std::vector<std::pair<std::string, int>>& words) {
  const auto listed = words | std::views::transform([](const auto& word) {
                        return fmt::format("{} (line {})", word.first, word.second);
                      });
  return fmt::format("{}: {} {} left out, as {}: {}", file.name, words.size(), words.size() == 1 ? "word" : "words",
                     why, Join(listed, ", "));
}

// Treats a member that is null like one that is absent, so callers have a single case to handle.
std::optional<Json> FindValue(const Json& object, std::string_view name) {
  auto value = object.Find(name);
  return value && !value->IsNull() ? value : std::nullopt;
}

std::string JoinTexts(const Json& array, std::string_view separator) {
  return Join(array.Items() | std::views::transform(&Json::AsText), separator);
}

// The two JSON formats differ only in what they call the definition.
std::vector<WordDefinition> ReadMeanings(const Json& meanings, std::string_view definitionKey) {
  std::vector<WordDefinition> result;
  for (const auto& meaning : meanings.Items()) {
    // Added before its fields are read, so a meaning without a definition still takes its place in
    // the list, with that field unset.
    auto& read = result.emplace_back();
    if (const auto definition = FindValue(meaning, definitionKey)) read.Definition = definition->AsText();
    if (const auto example = FindValue(meaning, "example")) read.Example = example->AsText();
    if (const auto synonyms = FindValue(meaning, "synonyms")) {
      // Empty synonyms at the end leave bare commas, which are cut: "a", "" and "" join to "a,,"
      // and end as "a". An empty one in the middle stays, as in "a,,b".
      read.Synonyms = JoinTexts(*synonyms, ",");
      while (read.Synonyms->ends_with(',')) read.Synonyms->pop_back();
    }
  }
  return result;
}

std::optional<WordDefinitionConfig> ReadFullEntry(const Json& entry) {
  const auto syllables = FindValue(entry, "syllables");
  const auto definitions = FindValue(entry, "definitions");
  if (!syllables || !definitions) return std::nullopt;
  // The range is tested on the stated count; the list supplies only the text.
  const int count = syllables->At("count").AsInt();
  if (count < kMinSyllables || count > kMaxSyllables) return std::nullopt;
  return {{JoinTexts(syllables->At("list"), kSyllableSeparator), ReadMeanings(*definitions, "definition")}};
}

WordDictionary LoadFullDictionary(const TextFile& file) {
  WordDictionary entries;
  file.ReadJson([&](const Json& document) {
    for (const auto& [name, value] : document.Members()) {
      // Tested before ReadFullEntry, which looks up members and so needs an object.
      if (name.find_first_of(kNotInWords) != std::string::npos || !value.IsObject()) continue;
      Within(name, [&] {
        if (auto entry = ReadFullEntry(value)) entries.push_back(std::move(*entry));
      });
    }
  });
  return entries;
}

}  // namespace

const WordDictionary& LevelsDictionaryParser::Parse(const std::vector<TextFile>& wordSyllablesDictionaries,
                                                    const std::vector<TextFile>& wordsDictionaries,
                                                    const std::optional<TextFile>& altWordsDictionary) {
  // Cleared at the start because the loading steps below append to it. _finalDictionaryWords is
  // not touched until CombineDictionaries, so a parse that throws earlier leaves the former
  // dictionary in place beside the new notes.
  _notes.clear();
  _wordSyllablesDictionary.clear();
  std::vector<std::vector<Line>> keptLines;
  // Keys count from 1, while the files and keptLines count from 0; hence the `key - 1` further
  // down.
  for (int key = 1; const auto& file : wordSyllablesDictionaries) {
    keptLines.push_back(LoadWordSyllablesDictionary(file));
    auto& words = _wordSyllablesDictionary[key++];
    for (const auto& word : keptLines.back()) words.push_back(word.text);
  }

  _pureSyllableWords.clear();
  _pureSyllableWordPlaces.clear();
  // The map runs through its keys in ascending order, which is the order of the files. Words and
  // places are appended in step, so one index serves both vectors.
  for (const auto& [key, words] : _wordSyllablesDictionary) {
    std::ranges::copy(words, std::back_inserter(_pureSyllableWords));
    const auto& file = wordSyllablesDictionaries[key - 1];
    for (const auto& word : keptLines[key - 1]) _pureSyllableWordPlaces.push_back(file.Place(word.number));
  }

  const auto definitions =
      altWordsDictionary ? LoadAltDictionary(*altWordsDictionary) : std::map<std::string, AltDefinition>();
  // Needs _pureSyllableWords and their places, which were filled just above.
  _altDictionaryWords = MatchWordDefsWithSyllableDictionary(definitions);

  _wordDefinitionConfigs.clear();
  for (const auto& file : wordsDictionaries)
    std::ranges::move(LoadLetterDictionary(file), std::back_inserter(_wordDefinitionConfigs));

  CombineDictionaries();
  // Comes last, as it compares the sources with the combined dictionary.
  NoteWordsLeftOut(wordSyllablesDictionaries, keptLines, altWordsDictionary ? &*altWordsDictionary : nullptr,
                   definitions);
  return _finalDictionaryWords;
}

// Leaves the result and the notes of Parse alone. The reference stays bound to the member, so the
// next call changes what it shows.
const WordDictionary& LevelsDictionaryParser::ParseFull(const TextFile& fullDictionary) {
  _wordDefinitionConfigs.clear();
  return _finalDictionaryWordsFull = LoadFullDictionary(fullDictionary);
}

void LevelsDictionaryParser::SaveFinalDictionary(const std::filesystem::path& path) const {
  WriteAtomically(path, DictionaryText(_finalDictionaryWords));
}

void LevelsDictionaryParser::SaveFullFinalDictionary(const std::filesystem::path& path) const {
  WriteAtomically(path, DictionaryText(_finalDictionaryWordsFull));
}

std::vector<LevelsDictionaryParser::Line> LevelsDictionaryParser::LoadWordSyllablesDictionary(const TextFile& file) {
  std::vector<Line> words;
  file.ReadNumberedLines([&](const std::string& line, int number) {
    // Lists may use either sign: "ba;na;na" becomes "ba-na-na".
    words.push_back({ReplaceAll(line, ";", kSyllableSeparator), number});
  });
  return FilterSyllableDictionary(file, std::move(words));
}

std::vector<LevelsDictionaryParser::Line> LevelsDictionaryParser::FilterSyllableDictionary(const TextFile& file,
                                                                                           std::vector<Line> words) {
  std::vector<Line> kept;
  std::vector<std::pair<std::string, int>> dropped;
  for (auto& word : words) {
    // Trimmed before the check, or a blank at the end of a line would count as a letter of the
    // last syllable.
    word.text = Trim(word.text);
    if (CheckWordSyllablesSuitable(word.text)) {
      kept.push_back(std::move(word));
    } else if (!word.text.empty()) {  // a line of blanks holds no word to lose
      dropped.emplace_back(word.text, word.number);
    }
  }
  // One note for the whole file, however many words it lost.
  if (!dropped.empty()) _notes.push_back(Account(file, "a syllable has 1 to 4 letters", dropped));
  return kept;
}

std::map<std::string, LevelsDictionaryParser::AltDefinition> LevelsDictionaryParser::LoadAltDictionary(
    const TextFile& file) {
  std::map<std::string, AltDefinition> definitions;
  file.ReadNumberedLines([&](const std::string& line, int number) {
    auto [word, definition] = SplitByFirstSpace(line);
    // Must come before the next statement, which moves both strings away.
    NoteDoubtfulClue(file.Place(number), word, definition, _notes);
    // The first definition stays when the word is known already. The message reads the word from
    // the map entry, as `word` itself may have been moved from.
    const auto [entry, isNew] = definitions.try_emplace(std::move(word), AltDefinition{std::move(definition), number});
    if (!isNew) throw FormatException(fmt::format("'{}' is defined twice.", entry->first));
  });
  return definitions;
}

std::vector<std::pair<std::string, std::string>> LevelsDictionaryParser::MatchWordDefsWithSyllableDictionary(
    const std::map<std::string, AltDefinition>& definitions) const {
  std::vector<std::pair<std::string, std::string>> matched;
  std::set<std::string> added;
  for (std::size_t index = 0; index < _pureSyllableWords.size(); ++index) {
    const auto& word = _pureSyllableWords[index];
    // Two entries that differ but share a plain form both match, and get the same definition.
    const auto found = definitions.find(PlainForm(word));
    if (found == definitions.end()) continue;
    // Only the same syllable word twice is an error, and only once a definition is found for it; a
    // repeated word without one passes by here.
    if (!added.insert(word).second) {
      throw FormatException(fmt::format("{}: '{}' is listed twice.", _pureSyllableWordPlaces[index], word));
    }
    matched.emplace_back(word, found->second.text);
  }
  return matched;
}

WordDictionary LevelsDictionaryParser::LoadLetterDictionary(const TextFile& file) const {
  WordDictionary entries;
  file.ReadJson([&](const Json& document) {
    std::vector<std::string> names;
    for (const auto& [name, value] : document.Members()) names.push_back(name);
    // The two lists run side by side: the name to look up in the document, and the syllable word
    // to store for it.
    const auto [matchedWords, syllableWords] = MatchWordsWithSyllableDictionary(names);
    for (std::size_t index = 0; index < matchedWords.size(); ++index) {
      const auto value = document.At(matchedWords[index]);
      if (!value.IsObject()) continue;
      Within(matchedWords[index],
             [&] { entries.push_back({syllableWords[index], ReadMeanings(value.At("meanings"), "def")}); });
    }
  });
  return entries;
}

std::pair<std::vector<std::string>, std::vector<std::string>> LevelsDictionaryParser::MatchWordsWithSyllableDictionary(
    const std::vector<std::string>& names) const {
  // Views into `names`, which outlives this set.
  const std::set<std::string_view> byName(names.begin(), names.end());
  std::pair<std::vector<std::string>, std::vector<std::string>> matched;
  // Walks the syllable words, not the names, so the result follows the order of the lists, and a
  // name that no list holds drops out.
  for (const auto& word : _pureSyllableWords) {
    auto plain = PlainForm(word);
    if (!byName.contains(plain)) continue;
    // Moved only after the lookup above has used it.
    matched.first.push_back(std::move(plain));
    matched.second.push_back(word);
  }
  return matched;
}

void LevelsDictionaryParser::CombineDictionaries() {
  _finalDictionaryWords = _wordDefinitionConfigs;
  // The views point into _wordDefinitionConfigs, not into the final dictionary: that one grows in
  // the loop below, which may move its strings and leave views into it dangling.
  std::set<std::string_view> byLetter;
  for (const auto& entry : _wordDefinitionConfigs) byLetter.insert(entry.Word);
  for (const auto& [word, definition] : _altDictionaryWords) {
    // The per-letter dictionaries win: a plain definition is added only for a word that they do
    // not have.
    if (!byLetter.contains(word)) _finalDictionaryWords.push_back({word, {{definition, std::nullopt, std::nullopt}}});
  }
}

void LevelsDictionaryParser::NoteWordsLeftOut(const std::vector<TextFile>& wordSyllablesDictionaries,
                                              const std::vector<std::vector<Line>>& keptLines,
                                              const TextFile* altWordsDictionary,
                                              const std::map<std::string, AltDefinition>& definitions) {
  std::set<std::string_view> entered;
  // Holds plain forms, to compare with the words of the plain list, while `entered` holds syllable
  // words. PlainForm's results are stored as strings because views of them would outlive the
  // temporaries.
  std::set<std::string> listed;
  for (const auto& entry : _finalDictionaryWords) entered.insert(entry.Word);
  for (std::size_t list = 0; list < keptLines.size(); ++list) {
    // Begun anew for each list, so that a note names only its own file's words.
    std::vector<std::pair<std::string, int>> unmeant;
    for (const auto& word : keptLines[list]) {
      listed.insert(PlainForm(word.text));
      if (!entered.contains(word.text)) unmeant.emplace_back(word.text, word.number);
    }
    if (!unmeant.empty()) {
      _notes.push_back(Account(wordSyllablesDictionaries[list], "no dictionary gives a meaning", unmeant));
    }
  }
  if (altWordsDictionary == nullptr) return;
  std::vector<std::pair<std::string, int>> unlisted;
  for (const auto& [word, definition] : definitions) {
    if (!listed.contains(word)) unlisted.emplace_back(word, definition.line);
  }
  // The map yields the words by alphabet; a reader with the file open wants them by line.
  std::ranges::sort(unlisted, {}, &std::pair<std::string, int>::second);
  if (!unlisted.empty()) _notes.push_back(Account(*altWordsDictionary, "no syllable list keeps it", unlisted));
}

}  // namespace mornetta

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
constexpr std::string_view kNotInWords = "!@#$%^&*()- 1234567890";

// A word that breaks a rule is refused rather than left out, so that a list never loses a word unseen.
void CheckWordSyllablesSuitable(std::string_view word) {
  for (const auto& syllable : Split(word, kSyllableSeparator)) {
    if (syllable.empty()) throw FormatException(fmt::format("'{}': a syllable cannot be empty.", word));
    if (CodePointCount(syllable) > kMaxSyllableLength) {
      throw FormatException(fmt::format("'{}': a syllable has at most {} letters, and '{}' has more.", word,
                                        kMaxSyllableLength, syllable));
    }
  }
}

// A word, a tab, and its clue. A blank cannot stand for the tab: it would cut "ice cream" after "ice".
std::pair<std::string, std::string> SplitByTab(const std::string& line) {
  const auto cut = line.find('\t');
  if (cut == std::string::npos) throw FormatException("Expected a word, a tab, and its clue.");
  auto clue = line.substr(cut + 1);
  if (clue.ends_with('\r')) clue.pop_back();
  CheckClue(clue);
  return {ToLower(Trim(line.substr(0, cut))), std::move(clue)};
}

std::map<std::string, std::string> LoadAltDictionary(const TextFile& file) {
  std::map<std::string, std::string> definitions;
  file.ReadLines([&](const std::string& line) {
    const auto [entry, isNew] = definitions.insert(SplitByTab(line));
    if (!isNew) throw FormatException(fmt::format("'{}' is defined twice.", entry->first));
  });
  return definitions;
}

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
    auto& read = result.emplace_back();
    if (const auto definition = FindValue(meaning, definitionKey)) read.Definition = definition->AsText();
    if (const auto example = FindValue(meaning, "example")) read.Example = example->AsText();
    if (const auto synonyms = FindValue(meaning, "synonyms")) {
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
  const int count = syllables->At("count").AsInt();
  if (count < kMinSyllables || count > kMaxSyllables) return std::nullopt;
  return {{JoinTexts(syllables->At("list"), kSyllableSeparator), ReadMeanings(*definitions, "definition")}};
}

WordDictionary LoadFullDictionary(const TextFile& file) {
  WordDictionary entries;
  file.ReadJson([&](const Json& document) {
    for (const auto& [name, value] : document.Members()) {
      if (name.find_first_of(kNotInWords) != std::string::npos || !value.IsObject()) continue;
      Within(name, [&] {
        if (auto entry = ReadFullEntry(value)) entries.push_back(std::move(*entry));
      });
    }
  });
  return entries;
}

WordDictionary CombineDictionaries(WordDictionary preferred, const WordDictionary& others) {
  std::set<std::string> known;
  for (const auto& entry : preferred) known.insert(entry.Word);
  std::ranges::copy_if(others, std::back_inserter(preferred),
                       [&](const WordDefinitionConfig& entry) { return !known.contains(entry.Word); });
  return preferred;
}

}  // namespace

const WordDictionary& LevelsDictionaryParser::Parse(const std::vector<TextFile>& wordSyllablesDictionaries,
                                                    const std::vector<TextFile>& wordsDictionaries,
                                                    const std::optional<TextFile>& altWordsDictionary) {
  const auto altDefinitions = altWordsDictionary ? LoadAltDictionary(*altWordsDictionary) : Definitions();
  _pureSyllableWords.clear();
  for (const auto& file : wordSyllablesDictionaries) LoadWordSyllablesDictionary(file, altDefinitions);

  WordDictionary byLetter;
  for (const auto& file : wordsDictionaries) {
    std::ranges::move(LoadLetterDictionary(file), std::back_inserter(byLetter));
  }
  return _finalDictionaryWords =
             CombineDictionaries(std::move(byLetter), MatchWordDefsWithSyllableDictionary(altDefinitions));
}

const WordDictionary& LevelsDictionaryParser::ParseFull(const TextFile& fullDictionary) {
  return _finalDictionaryWordsFull = LoadFullDictionary(fullDictionary);
}

void LevelsDictionaryParser::SaveFinalDictionary(const std::filesystem::path& path) const {
  WriteAtomically(path, DictionaryText(_finalDictionaryWords));
}

void LevelsDictionaryParser::SaveFullFinalDictionary(const std::filesystem::path& path) const {
  WriteAtomically(path, DictionaryText(_finalDictionaryWordsFull));
}

// A repeated word is refused here, while its line is still known.
void LevelsDictionaryParser::LoadWordSyllablesDictionary(const TextFile& file, const Definitions& altDefinitions) {
  std::set<std::string> listed(_pureSyllableWords.begin(), _pureSyllableWords.end());
  file.ReadLines([&](const std::string& line) {
    auto word = Trim(ReplaceAll(line, ";", kSyllableSeparator));
    CheckWordSyllablesSuitable(word);
    if (!listed.insert(word).second && altDefinitions.contains(PlainForm(word))) {
      throw FormatException(fmt::format("'{}' is listed twice.", word));
    }
    _pureSyllableWords.push_back(std::move(word));
  });
}

WordDictionary LevelsDictionaryParser::MatchWordDefsWithSyllableDictionary(const Definitions& definitions) const {
  WordDictionary entries;
  for (const auto& word : _pureSyllableWords) {
    const auto found = definitions.find(PlainForm(word));
    if (found != definitions.end()) entries.push_back({word, {{found->second, std::nullopt, std::nullopt}}});
  }
  return entries;
}

WordDictionary LevelsDictionaryParser::LoadLetterDictionary(const TextFile& file) const {
  WordDictionary entries;
  file.ReadJson([&](const Json& document) {
    const auto members = document.Members();
    const std::map<std::string, Json> byName(members.begin(), members.end());
    for (const auto& word : _pureSyllableWords) {
      const auto found = byName.find(PlainForm(word));
      if (found == byName.end() || !found->second.IsObject()) continue;
      Within(found->first, [&] { entries.push_back({word, ReadMeanings(found->second.At("meanings"), "def")}); });
    }
  });
  return entries;
}

}  // namespace mornetta

/*
 * Converts levels between the JSON of a level database and GeneratedLevelInfo. Members are read by
 * position and not by name, so the writing side has to keep the same order. A level's index is its
 * place in the list and is not written out. Before a text is returned, each level is tried with
 * the factory that makes playable levels.
 */
#include "level_generator/generated_level_info.hpp"

#include "engine/core/errors.hpp"
#include "engine/json/fields.hpp"
#include "engine/locale/text.hpp"
#include "gameplay/levels/level_info_factory.hpp"

namespace mornetta {

namespace {

// Further members are let through and ignored. Names are not compared: a word that lists its clue
// first has the clue read as its syllables.
std::vector<Json::Member> ThreeMembers(const Json& object, std::string_view expected) {
  auto members = object.Members();
  if (members.size() < 3) throw FormatException(fmt::format("Expected the members {}, in this order.", expected));
  return members;
}

int ReadHintOrder(const Json& value) {
  // A number may also come as text: 2 and " 2 " both give 2.
  if (!value.IsText()) return value.AsInt();
  if (const auto number = ParseNumber<int>(Trim(value.AsText()))) return *number;
  throw FormatException(fmt::format("The hint order {} is not a whole number.", value.Compact()));
}

Word ReadWord(const Json& word) {
  const auto members = ThreeMembers(word, "syllables, clue and hint_order");
  return Word::FromString(members[0].second.AsText(), members[1].second.AsText(), ReadHintOrder(members[2].second));
}

}  // namespace

SyllablesList SyllablesList::FromTable(const Table& table) {
  SyllablesList layer;
  // A row of three syllables becomes one string with two separators. A syllable must not contain
  // the separator itself, or ToTable would split it into two cells.
  for (const auto& row : table) layer.Syllables.push_back(Join(row, kSyllableSeparator));
  return layer;
}

SyllablesList::Table SyllablesList::ToTable() const {
  Table table;
  for (const auto& row : Syllables) table.push_back(Split(row, kSyllableSeparator));
  return table;
}

GeneratedLevelInfo GeneratedLevelInfo::FromDatabaseEntry(const Json& entry, int index) {
  GeneratedLevelInfo level;
  level.Index = index;
  // An empty entry is a valid level with nothing but its index; without this return ThreeMembers
  // would refuse it.
  if (entry.Members().empty()) return level;

  const auto members = ThreeMembers(entry, "id, syllables and words");
  level.Id = members[0].second.AsText();
  for (const auto& layer : members[1].second.Items()) ReadJson(layer, level.Syllables.emplace_back().Syllables);
  for (const auto& word : members[2].second.Items()) level.Words.push_back(ReadWord(word));
  return level;
}

Json GeneratedLevelInfo::ToDatabaseEntry() const {
  auto layers = Json::Array();
  for (const auto& layer : Syllables) layers.Add(WriteJson(layer.Syllables));
  auto words = Json::Array();
  for (const auto& word : Words) {
    words.Add(Json::Object(
        {{"syllables", word.GetSyllablesWord()}, {"clue", word.Clue()}, {"hint_order", word.HintOrder()}}));
  }
  return Json::Object({{"id", Id}, {"syllables", layers}, {"words", words}});
}

std::vector<GeneratedLevelInfo> ReadLevelDatabase(const TextFile& file) {
  std::vector<GeneratedLevelInfo> levels;
  file.ReadJson([&](const Json& document) {
    for (const auto& entry : document.Items()) {
      // Taken before the push, so the first entry gets 0. Empty entries add a level too, which
      // keeps indexes and places in step, and the same number names the entry in an error.
      const int index = static_cast<int>(levels.size());
      Within(fmt::format("level {}", index),
             [&] { levels.push_back(GeneratedLevelInfo::FromDatabaseEntry(entry, index)); });
    }
  });
  return levels;
}

std::string LevelDatabaseText(const std::vector<GeneratedLevelInfo>& levels) {
  std::vector<Json> entries;
  for (const auto& level : levels) {
    // The entry is tested in the very form in which it is written, so the test covers the
    // conversion as well.
    if (!LevelInfoFactory::TryCreate(entries.emplace_back(level.ToDatabaseEntry()))) {
      throw InvalidOperationException(fmt::format("Level {} ('{}') cannot be played.", level.Index, level.Id));
    }
  }
  return OneItemPerLine(entries) + "\n";
}

}  // namespace mornetta

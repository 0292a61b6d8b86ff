#pragma once

#include <string>
#include <vector>

#include "gameplay/levels/word.hpp"
#include "level_generator/text_file.hpp"

namespace mornetta {

// One layer of a board.
struct SyllablesList {
  // The rows, each its tiles joined by "-".
  std::vector<std::string> Syllables;

  using Table = std::vector<std::vector<std::string>>;
  static SyllablesList FromTable(const Table& table);
  Table ToTable() const;

  bool operator==(const SyllablesList&) const = default;
};

// A level in work. It may still lack its words or its board.
struct GeneratedLevelInfo {
  std::string Id;
  // Its number in the tool's list.
  int Index = 0;
  std::vector<Word> Words;
  // The first layer is the top one.
  std::vector<SyllablesList> Syllables;

  // An element of a level database. Reading takes the members by position, whatever their names.
  static GeneratedLevelInfo FromDatabaseEntry(const Json& entry, int index);
  Json ToDatabaseEntry() const;
};

std::vector<GeneratedLevelInfo> ReadLevelDatabase(const TextFile& file);
// Refuses a level that the game would skip.
std::string LevelDatabaseText(const std::vector<GeneratedLevelInfo>& levels);

}  // namespace mornetta

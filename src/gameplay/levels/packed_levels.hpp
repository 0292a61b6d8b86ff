#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "gameplay/levels/level_info.hpp"

namespace mornetta {

// Levels kept as bytes, a few hundred a level where a `LevelInfo` and its map entry took three thousand: a level is
// its id, its layers and words, where a tile or a syllable is the number of its text in a table of the texts seen, and
// a clue is its length and its letters. A level is unpacked when it is asked for.
class PackedLevels {
 public:
  void Clear();

  // Packs a level, to be found once `Publish` is called.
  void Add(const LevelInfo& level);
  // The levels added since the last call become findable; a level whose id was kept replaces that level. Gives the ids
  // that replaced another, in the order added.
  std::vector<std::string> Publish();
  // Forgets the levels added since `Publish`.
  void Discard();

  bool Contains(std::string_view id) const { return Locate(id).has_value(); }
  std::optional<LevelInfo> Find(std::string_view id) const;
  std::size_t Count() const { return _index.size(); }

 private:
  // Where a level's bytes begin.
  struct Place {
    std::uint32_t block;
    std::uint32_t offset;
  };

  std::string_view Bytes(Place place) const;
  std::string_view IdAt(Place place) const;
  std::optional<Place> Locate(std::string_view id) const;
  std::uint32_t Number(const Syllable& syllable);

  // A level's bytes never cross from one block into the next, and a block never moves once it is full, so that the
  // storage grows without copying what it holds.
  std::vector<std::string> _blocks;
  std::vector<Syllable> _syllables;
  // By the address of a syllable's kept text, which is one for equal texts.
  std::unordered_map<const std::string*, std::uint32_t> _numbers;
  // Sorted by id.
  std::vector<Place> _index;
  std::vector<Place> _added;
  std::size_t _blocksBeforeAdding = 0;
  std::size_t _lastBlockSizeBeforeAdding = 0;
};

}  // namespace mornetta

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "gameplay/levels/word.hpp"

namespace mornetta {

class LevelProgress;

// What the board and the dock can hold.
namespace LevelLimits {
inline constexpr int kMinSize = 3;
inline constexpr int kMaxSize = 7;
inline constexpr int kMinSmoothSize = 4;
inline constexpr int kMaxSmoothSize = 6;
inline constexpr int kMaxLayers = 3;
inline constexpr int kDockSlots = 6;
inline constexpr int kMaxHintOrder = 3;
}  // namespace LevelLimits

// The side of a square layer of that many tiles.
int LayerSide(std::size_t tileCount);

// One level of the database.
class LevelInfo {
 public:
  // The tiles of one layer, row by row.
  using Layer = std::vector<Syllable>;

  LevelInfo() = default;
  // The first layer is the top one.
  LevelInfo(std::string id, std::vector<Layer> syllables, std::vector<Word> words);

  const std::string& Id() const { return _id; }
  // The side of the bottom layer.
  int Size() const { return _syllables.empty() ? 0 : LayerSide(_syllables.back().size()); }
  // The layers narrow towards the top.
  bool SmoothLevel() const { return _syllables.size() >= 2 && _syllables[0].size() != _syllables[1].size(); }
  int LayersCount() const { return static_cast<int>(_syllables.size()); }
  int TilesCount() const;
  int WordsCount() const { return static_cast<int>(_words.size()); }
  const std::vector<Layer>& Syllables() const { return _syllables; }
  const std::vector<Word>& Words() const { return _words; }

  // Why the level cannot be played; none when it can.
  std::optional<std::string> FindFlaw() const;
  // The record is valid, fits this level's board, and has words left that its remaining tiles spell exactly.
  bool CanContinueFrom(const LevelProgress& progress) const;

 private:
  std::string _id;
  std::vector<Layer> _syllables;
  std::vector<Word> _words;
};

}  // namespace mornetta

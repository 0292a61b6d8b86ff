/*
 * Decides whether a level can be played and whether a saved game can go on in it. `FindFlaw`
 * checks the shape of the layers first, then that words and tiles match. `CanContinueFrom` reuses
 * the second check on what is left of the game, so a fresh level and a resumed one obey the same
 * rule: the tiles are used up exactly when the last word is spelled.
 */
#include "gameplay/levels/level_info.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "foundation/storage/level_progress.hpp"
#include "foundation/util/exceptions.hpp"

namespace mornetta {

using namespace LevelLimits;

namespace {

std::optional<std::string> FindShapeFlaw(const LevelInfo& level) {
  if (level.LayersCount() < 1 || level.LayersCount() > kMaxLayers) {
    return fmt::format("it has {} layers", level.LayersCount());
  }
  const bool smooth = level.SmoothLevel();
  if (level.Size() < (smooth ? kMinSmoothSize : kMinSize) || level.Size() > (smooth ? kMaxSmoothSize : kMaxSize)) {
    return fmt::format("there is no {}board of side {}", smooth ? "smooth " : "", level.Size());
  }
  // Layers come top first. In a smooth level each is one narrower than the one below: with three
  // layers on a board of side 5 the sides are 3, 4 and 5, so 9, 16 and 25 tiles. Otherwise all
  // have the full side.
  for (int layersBelow = level.LayersCount(); const auto& layer : level.Syllables()) {
    --layersBelow;
    const int side = level.Size() - (smooth ? layersBelow : 0);
    // Also catches a bottom layer that is not square, as `Size` rounds down: 10 tiles give side 3,
    // which wants 9.
    if (std::ssize(layer) != side * side) return "its layers do not fit one another";
  }
  return std::nullopt;
}

bool IsHintOrder(int order) { return order >= 0 && order <= kMaxHintOrder; }

std::optional<std::string> FindWordsFlaw(const std::vector<Word>& words, const std::vector<LevelInfo::Layer>& layers) {
  if (words.empty()) return "it has no words";
  // Equal syllables are one kept text, which compares quicker than its letters.
  std::vector<const std::string*> needed;
  for (const auto& word : words) {
    if (word.Syllables().empty() || word.Syllables().size() > kDockSlots) {
      return fmt::format("the word '{}' does not fit the dock", word.GetSyllablesWord());
    }
    if (!IsHintOrder(word.HintOrder())) return fmt::format("there is no hint order {}", word.HintOrder());
    for (const auto& syllable : word.Syllables()) needed.push_back(syllable.Kept());
  }
  std::vector<const std::string*> tiles;
  tiles.reserve(needed.size());
  for (const auto& layer : layers) {
    for (const auto& syllable : layer) tiles.push_back(syllable.Kept());
  }
  // Sorting by address gives no meaningful order, but the same one on both sides, so equal lists
  // mean the same syllables, each as many times.
  std::ranges::sort(needed);
  std::ranges::sort(tiles);
  if (needed != tiles) return "its tiles are not exactly the syllables of its words";
  return std::nullopt;
}

}  // namespace

// Rounds down, so the result is exact only for a square number of tiles.
int LayerSide(std::size_t tileCount) { return static_cast<int>(std::sqrt(static_cast<double>(tileCount))); }

LevelInfo::LevelInfo(std::string id, std::vector<Layer> syllables, std::vector<Word> words)
    : _id(std::move(id)), _syllables(std::move(syllables)), _words(std::move(words)) {}

int LevelInfo::TilesCount() const {
  std::size_t count = 0;
  for (const auto& layer : _syllables) count += layer.size();
  return static_cast<int>(count);
}

std::optional<std::string> LevelInfo::FindFlaw() const {
  if (auto flaw = FindShapeFlaw(*this)) return flaw;
  return FindWordsFlaw(_words, _syllables);
}

bool LevelInfo::CanContinueFrom(const LevelProgress& progress) const {
  if (!progress.IsValid() || !progress.Cells() || !progress.Words()) return false;
  const auto& cells = *progress.Cells();
  const auto& words = *progress.Words();
  // The record keeps used cells too, so their number must equal all the level's tiles, while its
  // words can only have become fewer.
  if (progress.LevelSize() != Size() || std::ssize(cells) != TilesCount() || words.size() > _words.size()) return false;
  if (!std::ranges::all_of(cells, IsHintOrder, &CellRawData::HintOrder)) return false;

  try {
    Layer tilesLeft;
    for (const auto& cell : cells) {
      // Built before the test for use, so that a bad syllable refuses the record even in a used
      // cell.
      Syllable syllable(cell.Syllable);
      if (!cell.IsUsed) tilesLeft.push_back(syllable);
    }
    // The tiles go in as a single layer, since only their syllables count here. A record with no
    // words left is refused as well, because the check wants at least one.
    return !FindWordsFlaw(std::vector<Word>(words.begin(), words.end()), {tilesLeft});
  } catch (const InvalidSyllableInputException&) {
    return false;
  }
}

}  // namespace mornetta

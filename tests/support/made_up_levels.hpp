#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/random.hpp"
#include "gameplay/levels/level_info.hpp"

namespace mornetta {

// A level of nonsense words whose tiles lie anywhere, with no care for whether it can be played without shuffles. The
// sides are those of its layers, top first. Syllables are few, so words share and repeat them.
inline LevelInfo MadeUpLevel(const std::vector<int>& sides, Random& random, int longestWord = 4) {
  static const std::vector<Syllable> syllables{"ba",  "na",  "ti",   "ger",  "lem", "on",  "worm", "ro",  "bot", "ción",
                                               "pen", "cil", "wood", "ment", "a",   "fly", "mum",  "dow", "ze",  "bra"};
  const auto any = [&](const auto& items) { return random.Range(0, static_cast<int>(items.size())); };

  int left = 0;
  for (const int side : sides) left += side * side;
  std::vector<Word> words;
  std::vector<Syllable> tiles;
  while (left > 0) {
    int length = std::min(random.Range(2, longestWord + 1), left);
    if (left - length == 1) length += length > 2 ? -1 : 1;
    std::vector<Syllable> word;
    for (; length > 0; --length, --left) word.push_back(syllables[any(syllables)]);
    tiles.insert(tiles.end(), word.begin(), word.end());
    words.emplace_back(word, "Clue " + std::to_string(words.size()));
  }

  std::vector<LevelInfo::Layer> layers;
  for (const int side : sides) {
    auto& layer = layers.emplace_back();
    while (std::ssize(layer) < side * side) {
      const auto tile = tiles.begin() + any(tiles);
      layer.push_back(*tile);
      tiles.erase(tile);
    }
  }
  return {"made up", layers, words};
}

}  // namespace mornetta

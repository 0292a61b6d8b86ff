#pragma once

#include <string>
#include <vector>

#include "foundation/util/coords.hpp"
#include "level_generator/generated_level_info.hpp"
#include "level_generator/word_dictionary.hpp"

// A layer is filled from its border inward, the way that a player clears it. Here x is the row and y the place in it.

namespace mornetta {

class Random;

// One placed syllable.
struct SyllableCoords {
  std::string Syllable;
  int WordIndex = 0;
  mornetta::Coords Coords;
};

// A position on the border, or beside a used one.
bool CheckCoordIsAvailable(Coords coord, const std::vector<Coords>& used, int tableSize);
// The available positions that are not used, row by row.
std::vector<Coords> GetAvailableSyllableCoords(const std::vector<Coords>& used, int tableSize);

// Each syllable goes to a random available position.
SyllablesList SetSyllablesToRandomPositions(const WordDictionary& words, int tableSize, Random& random);
// Each word goes whole to positions that open at least one word, and where there is room three words, before its turn.
// The layer can then be cleared in the order of the list, with other words to choose from on the way.
SyllablesList PlaceWithChoices(const WordDictionary& words, int tableSize, Random& random);

// Puts the syllables of `newWord` on the tiles of the level's word with that index, found by replaying the fill.
void ReplaceTiles(GeneratedLevelInfo& level, int wordIndex, const std::vector<std::string>& newWord);

}  // namespace mornetta

/*
 * Lays the syllables of words out on square layers and finds a word's tiles again later. Both
 * directions rest on one rule, `GetAvailableSyllableCoords`: a tile is open on the border or
 * beside a used tile. `Place` fills a layer word by word under that rule, and its two public
 * callers differ only in the order of the words and in how far ahead a word's tiles must be open.
 * `ReplaceTiles` runs the rule over finished layers through `Replay`, so a change to the rule
 * changes what can be found as well as what is laid out.
 */
#include "level_generator/placement.hpp"

#include <algorithm>
#include <numeric>
#include <optional>

#include "engine/core/errors.hpp"
#include "engine/locale/text.hpp"
#include "level_generator/draws.hpp"

namespace mornetta {

namespace {

// The lead that `PlaceWithChoices` gives to `Place`. The word at index 4 gets `openedBy` 4 + 1 - 3
// = 2, so it goes to the border or beside tiles of words 0 and 1, while words 2 and 3 open nothing
// for it yet.
constexpr int kChoices = 3;

bool Holds(const std::vector<Coords>& positions, Coords position) {
  return std::ranges::find(positions, position) != positions.end();
}

// The positions taken by the first `wordCount` words.
std::vector<Coords> TakenBy(const std::vector<SyllableCoords>& placed, int wordCount) {
  std::vector<Coords> positions;
  for (const auto& tile : placed) {
    if (tile.WordIndex < wordCount) positions.push_back(tile.Coords);
  }
  return positions;
}

// `PlaceWord` depends on this check: with more syllables than tiles, its search for a free
// position would never end, and with fewer, some tiles would stay without a syllable.
void RequireExactFill(const WordDictionary& words, int tableSize) {
  int syllables = 0;
  for (const auto& word : words) syllables += word.SyllablesCount();
  if (syllables != tableSize * tableSize) {
    throw InvalidOperationException(
        fmt::format("The words have {0} syllables, which do not fill a board of {1} x {1}.", syllables, tableSize));
  }
}

// Each goes to a position that is available once the words before `openedBy` are placed.
void PlaceWord(const WordDefinitionConfig& word, int wordIndex, int openedBy, std::vector<SyllableCoords>& placed,
               int tableSize, Random& random) {
  for (const auto& syllable : word.Syllables()) {
    // Everything placed so far, the earlier syllables of this same word included. It is taken anew
    // for each syllable so that two of them never land on one tile.
    const auto taken = TakenBy(placed, wordIndex + 1);
    std::vector<Coords> free;
    // When those are all taken, a later word's neighbours must do; the word's own come last.
    for (int before = openedBy; free.empty(); ++before) {
      free = GetAvailableSyllableCoords(TakenBy(placed, before), tableSize);
      std::erase_if(free, [&](Coords position) { return Holds(taken, position); });
    }
    placed.push_back({syllable, wordIndex, DrawOne(free, random)});
  }
}

// The order of `words` is the order of the fill, so a word's index is also its turn. A `lead` of 0
// lets the word's own tiles open positions for its next syllables from the start; a larger one
// holds back the word itself and the `lead` - 1 words before it.
SyllablesList Place(const WordDictionary& words, int lead, int tableSize, Random& random) {
  RequireExactFill(words, tableSize);
  std::vector<SyllableCoords> placed;
  for (int index = 0; index < std::ssize(words); ++index) {
    PlaceWord(words[index], index, index + 1 - lead, placed, tableSize, random);
  }
  SyllablesList::Table table(tableSize, std::vector<std::string>(tableSize));
  for (const auto& tile : placed) table[tile.Coords.x][tile.Coords.y] = tile.Syllable;
  return SyllablesList::FromTable(table);
}

// Finds the tiles of a level's words again, in the order in which a fill could have placed them.
class Replay {
 public:
  struct Tile {
    std::size_t layer;
    Coords at;
  };

  // Keeps a reference to the layers, which must outlive this object. Each layer has its own list
  // of located tiles, since a tile opens its neighbours on its own layer only.
  explicit Replay(const std::vector<SyllablesList::Table>& layers) : _layers(layers), _located(layers.size()) {}

  // None, and no change, while one of the word's syllables is on no available tile.
  std::optional<std::vector<Tile>> Locate(const Word& word) {
    // The syllables are recorded as they are found, because each may open the tile of the next.
    // When a later one is missing, this copy takes the earlier ones back, so that a half-found
    // word opens nothing for other words.
    const auto before = _located;
    std::vector<Tile> tiles;
    for (const auto& syllable : word.Syllables()) {
      const auto tile = Find(syllable);
      if (!tile) {
        _located = before;
        return std::nullopt;
      }
      _located[tile->layer].push_back(tile->at);
      tiles.push_back(*tile);
    }
    return tiles;
  }

 private:
  // Takes the first match, from the first layer on and row by row. A syllable that occurs on
  // several open tiles may therefore be found on a tile that was laid for another word. The text
  // of the tile is lowered before it is compared.
  std::optional<Tile> Find(const Syllable& syllable) const {
    for (std::size_t layer = 0; layer < _layers.size(); ++layer) {
      const auto& table = _layers[layer];
      for (const auto at : GetAvailableSyllableCoords(_located[layer], static_cast<int>(table.size()))) {
        const auto& row = table[at.x];
        if (at.y < std::ssize(row) && ToLower(row[at.y]) == syllable.ToString()) return Tile{layer, at};
      }
    }
    return std::nullopt;
  }

  const std::vector<SyllablesList::Table>& _layers;
  std::vector<std::vector<Coords>> _located;
};

// Goes over the words again and again, since a word that is found opens tiles for words that were
// passed over before. Each further pass needs at least one new word, so the search ends; it fails
// when a whole pass finds none. Words found on the way stay located, which keeps their tiles from
// being given to the wanted word.
std::vector<Replay::Tile> LocateWord(const std::vector<SyllablesList::Table>& layers, const std::vector<Word>& words,
                                     int wordIndex) {
  Replay replay(layers);
  std::vector<bool> done(words.size());
  for (bool advanced = true; advanced;) {
    advanced = false;
    for (int index = 0; index < std::ssize(words); ++index) {
      const auto tiles = done[index] ? std::nullopt : replay.Locate(words[index]);
      if (!tiles) continue;
      if (index == wordIndex) return *tiles;
      done[index] = advanced = true;
    }
  }
  throw InvalidOperationException(
      fmt::format("The syllables of '{}' cannot be found on free tiles.", words[wordIndex].GetSyllablesWord()));
}

}  // namespace

// On a board of side 4, (0, 2) has the neighbour (-1, 2) off the board and is available even when
// nothing is used, while (1, 1) has to wait for a used neighbour.
bool CheckCoordIsAvailable(Coords coord, const std::vector<Coords>& used, int tableSize) {
  return std::ranges::any_of(coord.GetNeighbors(), [&](Coords side) {
    return !side.IsInRange(0, 0, tableSize, tableSize, false) || Holds(used, side);
  });
}

std::vector<Coords> GetAvailableSyllableCoords(const std::vector<Coords>& used, int tableSize) {
  auto positions = Coords::GetAllPositionsWithin({0, 0}, {tableSize, tableSize});
  std::erase_if(positions, [&](Coords at) { return Holds(used, at) || !CheckCoordIsAvailable(at, used, tableSize); });
  return positions;
}

// The words are shuffled first because the fill works inward: without it, the words at the head of
// the list would tend to take the border.
SyllablesList SetSyllablesToRandomPositions(const WordDictionary& words, int tableSize, Random& random) {
  return Place(InRandomOrder(words, random), 0, tableSize, random);
}

SyllablesList PlaceWithChoices(const WordDictionary& words, int tableSize, Random& random) {
  return Place(words, kChoices, tableSize, random);
}

// `level.Words` must still hold the old word, as the search goes by its syllables. The work is
// done on copies of the tables, so the level stays as it was when the word is not found, or when
// `newWord` has fewer syllables than the old one and `at` throws. The first new syllable goes to
// the tile of the first old one, and so on.
void ReplaceTiles(GeneratedLevelInfo& level, int wordIndex, const std::vector<std::string>& newWord) {
  std::vector<SyllablesList::Table> layers;
  for (const auto& layer : level.Syllables) layers.push_back(layer.ToTable());
  for (std::size_t place = 0; const auto& [layer, at] : LocateWord(layers, level.Words, wordIndex)) {
    layers[layer][at.x][at.y] = newWord.at(place++);
  }
  std::ranges::transform(layers, level.Syllables.begin(), SyllablesList::FromTable);
}

}  // namespace mornetta

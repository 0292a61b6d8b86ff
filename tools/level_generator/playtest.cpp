/*
 * Estimates how a level plays by playing it at random many times. `Model` turns the tiles and
 * syllables into numbers once, and each `Play` then only resets the used marks and repeats the
 * same turn: find the free tiles, list the words they spell, take one. `Playtest` adds up the
 * counts that the games return and divides them into averages.
 */
#include "level_generator/playtest.hpp"

#include <algorithm>
#include <map>

#include "foundation/util/coords.hpp"
#include "level_generator/draws.hpp"

namespace mornetta {

namespace {

constexpr int kMostClues = 3;

// A level reduced to numbers, because building the shipped levels plays about a hundred thousand games.
class Model {
 public:
  // The layers come from the top down, so the side of the one before is at hand when a layer is
  // added. A layer narrower than the last one counts as raised, and its tiles are never hemmed in.
  explicit Model(const GeneratedLevelInfo& level) {
    for (int sideAbove = 0; const auto& layer : level.Syllables) {
      const auto table = layer.ToTable();
      const bool isRaised = table.size() < level.Syllables.back().Syllables.size();
      AddLayer(table, sideAbove, !isRaised);
      sideAbove = static_cast<int>(table.size());
    }
    for (const auto& word : level.Words) {
      auto& syllables = _words.emplace_back();
      for (const auto& syllable : word.Syllables()) syllables.push_back(NumberOf(syllable));
    }
  }

  // The number of words to choose from at each turn. A game that stalls ends with 0.
  std::vector<int> Play(Random& random) {
    for (auto& tile : _tiles) tile.used = false;
    // Points into `_words`, which must not change while a game runs.
    std::vector<const std::vector<int>*> left;
    for (const auto& word : _words) left.push_back(&word);

    std::vector<int> choices;
    while (!left.empty()) {
      // Done once a turn: tiles that open while a word is being taken can be used from the next
      // turn on.
      FindFreeTiles();
      auto buildable = left;
      std::erase_if(buildable, [&](const auto* word) { return !CanBuild(*word); });
      // Only the count is capped. The word is drawn from all the buildable ones, so with five of
      // them each can come up although 3 is noted.
      choices.push_back(std::min(static_cast<int>(buildable.size()), kMostClues));
      if (buildable.empty()) break;
      const auto* word = DrawOne(buildable, random);
      for (const int syllable : *word) {
        // `CanBuild` has made sure that there are enough tiles for each syllable, so the draw
        // never meets an empty list. The tile is removed at once, or a word with a repeated
        // syllable could take it twice.
        const int tile = DrawOne(_free[syllable], random);
        _tiles[tile].used = true;
        std::erase(_free[syllable], tile);
      }
      std::erase(left, word);
    }
    return choices;
  }

 private:
  struct Tile {
    // Tiles of the layer above that must all be used before this one is free.
    int syllable = 0;
    std::vector<int> covers;
    // Empty for a tile that cannot be hemmed in.
    std::vector<int> sides;
    bool used = false;
  };

  // A syllable seen before keeps its number and a new one gets the next, from 0. `_free` grows
  // along with the numbers, so every number given out is a valid index into it, even for a
  // syllable that is on no tile.
  int NumberOf(const std::string& syllable) {
    const int number = _numbers.try_emplace(syllable, static_cast<int>(_numbers.size())).first->second;
    _free.resize(_numbers.size());
    return number;
  }

  // Tiles are numbered row by row and layer after layer, so the layer above occupies the sideAbove
  // * sideAbove numbers just before `first`.
  void AddLayer(const SyllablesList::Table& table, int sideAbove, bool canHem) {
    const int side = static_cast<int>(table.size());
    const int first = static_cast<int>(_tiles.size());
    const int firstAbove = first - sideAbove * sideAbove;
    // A narrower layer sits on the corners of this one's tiles.
    const int reach = side - sideAbove;
    for (const auto at : Coords::GetAllPositionsWithin({0, 0}, {side, side})) {
      auto& tile = _tiles.emplace_back();
      tile.syllable = NumberOf(table[at.x].at(at.y));
      for (const auto above : Coords::GetAllPositionsWithin({0, 0}, {sideAbove, sideAbove})) {
        if (above.IsInRange(at.x - reach, at.y - reach, at.x, at.y)) {
          tile.covers.push_back(firstAbove + above.x * sideAbove + above.y);
        }
      }
      // Border tiles keep `sides` empty and so need no used neighbour. For the inner ones, every
      // neighbour is on the board and its number is valid.
      if (!canHem || !at.IsInRange(1, 1, side - 2, side - 2)) continue;
      for (const auto beside : at.GetNeighbors()) tile.sides.push_back(first + beside.x * side + beside.y);
    }
  }

  void FindFreeTiles() {
    for (auto& tiles : _free) tiles.clear();
    const auto isUsed = [&](int tile) { return _tiles[tile].used; };
    for (int number = 0; const auto& tile : _tiles) {
      if (!tile.used && std::all_of(tile.covers.begin(), tile.covers.end(), isUsed) &&
          (tile.sides.empty() || std::any_of(tile.sides.begin(), tile.sides.end(), isUsed))) {
        _free[tile.syllable].push_back(number);
      }
      ++number;
    }
  }

  // Counts repeats: a word that has one syllable twice needs two free tiles of it.
  bool CanBuild(const std::vector<int>& word) const {
    return std::all_of(word.begin(), word.end(), [&](int syllable) {
      return std::count(word.begin(), word.end(), syllable) <= std::ssize(_free[syllable]);
    });
  }

  std::map<std::string, int> _numbers;
  std::vector<Tile> _tiles;
  std::vector<std::vector<int>> _words;
  std::vector<std::vector<int>> _free;  // the free tiles of each syllable
};

}  // namespace

PlaytestResult Playtest(const GeneratedLevelInfo& level, int games, Random& random) {
  Model model(level);
  PlaytestResult result;
  int turns = 0;
  for (int game = 0; game < games && !level.Words.empty(); ++game) {
    const auto choices = model.Play(random);
    // The same in every game, because each starts with no tile used. There is always a first turn
    // here, as levels without words do not enter the loop.
    result.choicesAtStart = choices.front();
    for (const int count : choices) result.choicesPerTurn += count;
    turns += static_cast<int>(choices.size());
    // A game that finishes ends with at least 1, so a last count of 0 marks a stall. That turn
    // counts in the average too: games of 3, 2, 1 and 3, 0 give 9 / 5 = 1.8 choices a turn and 0.5
    // stalls.
    if (choices.back() == 0) ++result.stalls;
  }
  // No games or no words: the zeros are returned before anything is divided by them.
  if (turns == 0) return result;
  result.choicesPerTurn /= turns;
  result.stalls /= games;
  return result;
}

}  // namespace mornetta

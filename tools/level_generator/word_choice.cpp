/*
 * Chooses the words of a level so that their syllables fill a given number of tiles.
 * GetWordsByDifficulty first splits the tiles into syllable counts, and GetWordsWithDupsParameter
 * then finds one word for each count. The words chosen so far steer the next draw: Candidates
 * avoids repeating them, and SharesSyllable compares syllables with them. ReadDifficulties checks
 * the limits that both steps work with, and FindDifficulty picks one set by name.
 */
#include "level_generator/word_choice.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <ranges>
#include <utility>

#include "engine/core/errors.hpp"
#include "engine/json/fields.hpp"
#include "engine/locale/text.hpp"
#include "gameplay/levels/level_info.hpp"
#include "level_generator/draws.hpp"

namespace mornetta {

namespace {

// With 7 tiles and words of 2 to 3 syllables, the first draw may take 2 or 3, leaving 5 or 4. From
// 4 only 2 is accepted, since 3 would leave a single tile that no word fits.
std::vector<int> DrawSyllableCounts(int cells, int min, int max, Random& random) {
  // A count is only drawn when words can still fill what it leaves, so the draw never has to start again.
  const auto canFill = [&](int tiles) { return tiles == 0 || (tiles >= min && tiles <= tiles / min * max); };
  // `tiles / min` is the largest number of words that fit, and each covers at most `max` tiles:
  // with 3 to 4 syllables, 5 tiles allow one word, which covers only 4. Testing `min` first keeps
  // zero out of the division.
  if (min < 1 || !canFill(cells)) {
    throw InvalidOperationException(fmt::format("Words of {} to {} syllables cannot fill {} tiles.", min, max, cells));
  }
  std::vector<int> counts;
  for (int left = cells; left > 0; left -= counts.back()) {
    std::vector<int> acceptable;
    for (int count = min; count <= std::min(max, left); ++count) {
      // What is left can be filled on each round, so at least one count passes and DrawOne gets a
      // list that is not empty.
      if (canFill(left - count)) acceptable.push_back(count);
    }
    counts.push_back(DrawOne(acceptable, random));
  }
  return counts;
}

// A word is offered a second time only when no other has that many syllables.
std::vector<const WordDefinitionConfig*> Candidates(const WordDictionary& wordDefs, int count,
                                                    const WordDictionary& chosen) {
  // These point into `wordDefs`, so they hold only while that dictionary stays unchanged.
  std::vector<const WordDefinitionConfig*> unused;
  std::vector<const WordDefinitionConfig*> used;
  for (const auto& entry : wordDefs) {
    if (entry.SyllablesCount() != count) continue;
    const bool isChosen = std::ranges::find(chosen, entry.Word, &WordDefinitionConfig::Word) != chosen.end();
    (isChosen ? used : unused).push_back(&entry);
  }
  if (unused.empty() && used.empty()) {
    throw InvalidOperationException(fmt::format("The dictionary has no word of {} syllables.", count));
  }
  return unused.empty() ? used : unused;
}

}  // namespace

LevelDifficultyConfig::LevelDifficultyConfig(std::string name, int syllablesCountMin, int syllablesCountMax,
                                             float syllablesDuplicates)
    : _name(std::move(name)),
      _syllablesCountMin(syllablesCountMin),
      _syllablesCountMax(syllablesCountMax),
      _syllablesDuplicates(syllablesDuplicates) {}

void LevelDifficultyConfig::Describe(Fields& fields) {
  fields("name", _name);
  fields("syllables_count_min", _syllablesCountMin);
  fields("syllables_count_max", _syllablesCountMax);
  fields("syllables_duplicates", _syllablesDuplicates);
}

std::vector<LevelDifficultyConfig> ReadDifficulties(const TextFile& file) {
  std::vector<LevelDifficultyConfig> difficulties;
  file.ReadJson([&](const Json& document) {
    ReadJson(document, difficulties);
    // Checked inside the callback, so a failure here also gains the file's name.
    for (const auto& it : difficulties) {
      if (it.SyllablesCountMin() < 1 || it.SyllablesCountMin() > it.SyllablesCountMax() ||
          it.SyllablesCountMax() > LevelLimits::kDockSlots) {
        throw FormatException(fmt::format("'{}' needs syllable counts from 1 to {}, the smaller first.", it.Name(),
                                          LevelLimits::kDockSlots));
      }
      if (it.SyllablesDuplicates() < 0 || it.SyllablesDuplicates() > 1) {
        throw FormatException(fmt::format("'{}' needs a share of duplicates from 0 to 1.", it.Name()));
      }
    }
  });
  return difficulties;
}

// The result refers into `difficulties`, which must outlive it. When a name occurs twice, the
// first entry wins.
const LevelDifficultyConfig& FindDifficulty(const std::vector<LevelDifficultyConfig>& difficulties,
                                            std::string_view name) {
  const auto found = std::ranges::find(difficulties, name, &LevelDifficultyConfig::Name);
  if (found != difficulties.end()) return *found;
  throw KeyNotFoundException(
      fmt::format("There is no difficulty '{}'; there are: {}.", name,
                  Join(difficulties | std::views::transform(&LevelDifficultyConfig::Name), ", ")));
}

WordDictionary GetWordsByDifficulty(const WordDictionary& wordDefs, int cells, const LevelDifficultyConfig& difficulty,
                                    Random& random) {
  const auto counts = DrawSyllableCounts(cells, difficulty.SyllablesCountMin(), difficulty.SyllablesCountMax(), random);
  return GetWordsWithDupsParameter(wordDefs, counts, difficulty.SyllablesDuplicates(), random);
}

WordDictionary GetWordsWithDupsParameter(const WordDictionary& wordDefs, const std::vector<int>& syllableCounts,
                                         float dups, Random& random) {
  const int cells = std::accumulate(syllableCounts.begin(), syllableCounts.end(), 0);
  const int dupCells = static_cast<int>(std::nearbyint(static_cast<float>(cells) * dups));  // halves go to even

  WordDictionary chosen;
  for (int filled = 0; const int count : syllableCounts) {
    // For 10 tiles and a share of 0.5, `dupCells` is 5: counts 3, 3, 2, 2 start at 0, 3, 6 and 8,
    // so the last two words should share. A word that starts before the border and crosses it
    // counts as not sharing.
    const bool shouldShare = filled >= cells - dupCells;
    const auto candidates = Candidates(wordDefs, count, chosen);
    const auto* word = DrawOne(candidates, random);
    // With a share of 1 even the first word should share, but nothing is chosen yet, so it uses up
    // the redraws and is then taken.
    for (int redraws = 0; redraws < CheckDupsIterations && SharesSyllable(*word, chosen) != shouldShare; ++redraws) {
      word = DrawOne(candidates, random);
    }
    chosen.push_back(*word);
    filled += count;
  }
  return chosen;
}

bool SharesSyllable(const WordDefinitionConfig& word, const WordDictionary& words) {
  const auto syllables = word.Syllables();
  return std::ranges::any_of(words, [&](const WordDefinitionConfig& other) {
    // A word drawn a second time does not count as sharing with its own earlier copy.
    if (other.Word == word.Word) return false;
    const auto others = other.Syllables();
    return std::ranges::find_first_of(others, syllables) != others.end();
  });
}

}  // namespace mornetta

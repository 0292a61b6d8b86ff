/*
 * Draws the words of each level and then searches for a board that plays well, while counting uses
 * so that words come round evenly. Build adds words one layer at a time, from a pool of
 * little-used entries, and takes a draw only when the whole level so far is fair. LayOut then
 * places those words and improves the placement by playtests. The usage counts, the level counter
 * and the random generator carry over between calls, so the order of Build and Remember calls
 * shapes the levels that follow.
 */
#include "level_generator/level_builder.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <utility>

#include "engine/core/errors.hpp"
#include "engine/locale/text.hpp"
#include "level_generator/fairness.hpp"
#include "level_generator/placement.hpp"
#include "level_generator/playtest.hpp"

namespace mornetta {

namespace {

constexpr int kWordAttempts = 500;
constexpr int kLayoutAttemptsPerLayer = 12;
constexpr int kGamesPerLayout = 8;
// A rest level keeps to this per cent of its vocabulary.
constexpr int kRestVocabulary = 70;
// Chance weighs a little more than one use, so that new words come mixed with known ones.
constexpr int kWeightOfUse = 100;
constexpr int kWeightOfChance = 130;

// A good start counts most, then never needing a shuffle, then having a choice along the way.
long Score(const PlaytestResult& result) {
  // With 2 choices at the start, 0.25 stalls and 1.5 choices per turn, this gives 4000 - 1000 +
  // 1500 = 4500.
  return 2000L * result.choicesAtStart - std::lround(4000 * result.stalls) + std::lround(1000 * result.choicesPerTurn);
}

// Needs an entry with a first meaning that has a definition: both at(0) and value() throw
// otherwise.
Word WithClue(const WordDefinitionConfig& entry) {
  return Word::FromString(entry.Word, Trim(entry.WordDefinitions.at(0).Definition.value()));
}

}  // namespace

// _usage takes its size from the member, as the parameter is already moved from; this rests on
// _dictionary being declared before _usage.
LevelBuilder::LevelBuilder(WordDictionary dictionary, std::vector<LevelDifficultyConfig> difficulties,
                           int levelsBeforeRepeat, Random random)
    : _dictionary(std::move(dictionary)),
      _usage(_dictionary.size()),
      _difficulties(std::move(difficulties)),
      _levelsBeforeRepeat(levelsBeforeRepeat),
      _random(random) {
  // Indexes go in ascending, so each length keeps the dictionary's order, and Pool can take the
  // easiest words as a leading share.
  for (int index = 0; const auto& entry : _dictionary) _entriesByLength[entry.SyllablesCount()].push_back(index++);
}

GeneratedLevelInfo LevelBuilder::Build(std::string id, const LevelPlan& plan) {
  GeneratedLevelInfo level;
  level.Id = std::move(id);
  Within(level.Id, [&] {
    std::vector<WordDictionary> wordsByLayer;
    for (const int side : plan.sides) wordsByLayer.push_back(AddWords(level, plan, side));
    LayOut(level, wordsByLayer, plan);
  });
  // Reached only when nothing threw, so a failed build uses up no level number.
  ++_level;
  return level;
}

void LevelBuilder::Remember(const GeneratedLevelInfo& level) {
  for (const auto& word : level.Words) CountUse(word.GetSyllablesWord());
  ++_level;
}

WordDictionary LevelBuilder::Pool(const LevelPlan& plan, const LevelDifficultyConfig& difficulty, int wordsPerLength) {
  // A rest level with a vocabulary of 50 draws from 50 * 70 / 100 = 35 per cent.
  const int percent = plan.mark == LevelMark::rest ? plan.vocabulary * kRestVocabulary / 100 : plan.vocabulary;

  WordDictionary pool;
  for (int length = difficulty.SyllablesCountMin(); length <= difficulty.SyllablesCountMax(); ++length) {
    std::vector<std::pair<int, int>> ranked;  // weight and index, so no two are equal
    const auto& entries = _entriesByLength[length];
    // Rounds down: 35 per cent of 10 entries is the first 3.
    for (const int index : std::span(entries).first(entries.size() * percent / 100)) {
      const auto& usage = _usage[index];
      if (usage.nextLevel > _level) continue;
      // A known word can overtake a new one, but only just: one use and a draw of 5 weigh 105,
      // against 120 for an unused word that drew 120. Two uses weigh at least 200, more than an
      // unused word can reach.
      ranked.emplace_back(usage.uses * kWeightOfUse + _random.Range(0, kWeightOfChance), index);
    }
    const auto end = ranked.begin() + std::min(wordsPerLength, static_cast<int>(ranked.size()));
    std::partial_sort(ranked.begin(), end, ranked.end());
    for (auto it = ranked.begin(); it != end; ++it) pool.push_back(_dictionary[it->second]);
  }
  return pool;
}

WordDictionary LevelBuilder::AddWords(GeneratedLevelInfo& level, const LevelPlan& plan, int side) {
  const auto& difficulty = FindDifficulty(_difficulties, plan.difficulty);
  std::optional<std::string> unfairness;
  for (int attempt = 0; attempt < kWordAttempts; ++attempt) {
    // Just enough to choose from at first, and more with every failure.
    const int wordsPerLength = side * side / 2 + attempt;
    auto entries = GetWordsByDifficulty(Pool(plan, difficulty, wordsPerLength), side * side, difficulty, _random);
    // Starts from the words of the layers before, so that fairness is judged over the whole level,
    // and works on a copy, so that a refused draw leaves the level as it was.
    auto words = level.Words;
    for (const auto& entry : entries) words.push_back(WithClue(entry));
    unfairness = FindUnfairness(words);
    if (unfairness) continue;

    level.Words = std::move(words);
    // Counts only the accepted draw. It also bars these words from the pools of this level's later
    // layers.
    for (const auto& entry : entries) CountUse(entry.Word);
    return entries;
  }
  throw InvalidOperationException(
      fmt::format("No fair set of words in {} draws; in the last, {}.", kWordAttempts, *unfairness));
}

// Lays one layer out anew at a time, and keeps the change when the level plays better for it.
void LevelBuilder::LayOut(GeneratedLevelInfo& level, const std::vector<WordDictionary>& wordsByLayer,
                          const LevelPlan& plan) {
  const auto layers = wordsByLayer.size();
  const auto place = [&](std::size_t layer) {
    return PlaceWithChoices(wordsByLayer[layer], plan.sides[layer], _random);
  };
  const auto score = [&] { return Score(Playtest(level, kGamesPerLayout, _random)); };

  // Each layer needs a first placement before the level can be scored as a whole.
  for (std::size_t layer = 0; layer < layers; ++layer) level.Syllables.push_back(place(layer));
  auto best = score();
  for (std::size_t attempt = 0; attempt < kLayoutAttemptsPerLayer * layers; ++attempt) {
    auto& layer = level.Syllables[attempt % layers];
    auto before = std::exchange(layer, place(attempt % layers));
    // A tie goes back to the earlier layout. The games are random, so `best` is the score once
    // measured, not a fixed property of the board.
    if (const auto now = score(); now > best) {
      best = now;
    } else {
      layer = std::move(before);
    }
  }
}

void LevelBuilder::CountUse(const std::string& word) {
  const auto entry = std::ranges::find(_dictionary, word, &WordDefinitionConfig::Word);
  // A hand-made level may use words that the dictionary lacks; they have no count to keep.
  if (entry == _dictionary.end()) return;
  auto& usage = _usage[entry - _dictionary.begin()];
  ++usage.uses;
  // With _level at 4 and 3 levels before a repeat this gives 8: levels 5, 6 and 7 go without the
  // word.
  usage.nextLevel = _level + _levelsBeforeRepeat + 1;
}

}  // namespace mornetta

/*
 * Turns levels into text for the console: `LevelText` shows the level in work with its cards, and
 * `ListText` sums up each level of a list in a line. The summaries play the levels with one shared
 * `Random`, so a level's figures also depend on the levels listed before it.
 */
#include "level_generator/printing.hpp"

#include "engine/locale/text.hpp"
#include "gameplay/levels/level_info_factory.hpp"
#include "level_generator/levels_generator.hpp"
#include "level_generator/playtest.hpp"

namespace mornetta {

namespace {

// Enough for whole per cents: one stalled game in the hundred shows as 1%.
constexpr int kGames = 100;

std::string Summary(const GeneratedLevelInfo& level, Random& random) {
  // A level that the game's own factory turns down is not played at all, and so draws nothing from
  // `random`.
  if (!LevelInfoFactory::TryCreate(level.ToDatabaseEntry())) return "cannot be played";
  std::vector<std::size_t> sides;
  for (const auto& layer : level.Syllables) sides.push_back(layer.Syllables.size());
  const auto result = Playtest(level, kGames, random);
  return fmt::format("{:<5}  {:2} words  {} clues at the start  {:.1f} a turn  {:3.0f}% of games shuffle",
                     Join(sides, "/"), level.Words.size(), result.choicesAtStart, result.choicesPerTurn,
                     result.stalls * 100);
}

}  // namespace

std::string LevelText(const LevelsGenerator& generator) {
  const auto& level = generator.CurrentLevel();
  auto text = fmt::format("Level {}\n", level.Id);
  for (const auto& layer : level.Syllables) {
    text += '\n';
    // The width applies to each syllable, not to the row, which keeps the columns in line for
    // syllables of up to five characters.
    for (const auto& row : layer.ToTable()) text += fmt::format("  {:<5}\n", fmt::join(row, " "));
  }
  // Counts from 1, so the number shown is the one that `LevelsGenerator::Card` takes.
  for (int number = 0; const auto& card : generator.Cards()) {
    text += fmt::format("\n{:2}. {}\n", ++number, Join(card.Labels(), "\n    "));
  }
  return text;
}

std::string ListText(const std::vector<GeneratedLevelInfo>& levels, Random& random) {
  std::string text;
  for (const auto& level : levels)
    text += fmt::format("{:4}  {:<14}  {}\n", level.Index, level.Id, Summary(level, random));
  return text;
}

}  // namespace mornetta

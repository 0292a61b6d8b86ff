#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/util/game_enums.hpp"
#include "level_generator/word_choice.hpp"

namespace mornetta {

// The numbers are those of an event level's difficulty.
enum class LevelMark { rest, none, hard };

// What one level is to be, written "4/5 long hard": the sides of its layers from the top, a difficulty, and a mark.
struct LevelPlan {
  std::vector<int> sides;
  std::string difficulty;
  LevelMark mark = LevelMark::none;
  // The per cent of the words of each length, from the easy end of the list, that the level draws from.
  int vocabulary = 100;

  static LevelPlan Parse(std::string_view text);
};

// A run of levels, repeated.
struct RecipeBlock {
  int times = 1;
  // At the block's first and last level.
  int vocabularyFrom = 100;
  int vocabularyTo = 100;
  std::vector<LevelPlan> levels;

  std::vector<LevelPlan> Expand() const;
  void Describe(Fields& fields);
};

std::vector<LevelPlan> Expand(const std::vector<RecipeBlock>& blocks);

struct EventRecipe {
  struct Reward {
    BoosterName booster{};
    int amount = 0;

    void Describe(Fields& fields);
  };

  std::string id;
  std::map<std::string, std::string> titleByLanguage;
  int durationInHours = 0;
  // One for each stage.
  std::vector<Reward> rewards;

  void Describe(Fields& fields);
};

// How the shipped levels are made; see content/recipe.json.
struct Recipe {
  std::uint64_t seed = 0;
  std::string balanceVersion;
  std::vector<std::string> languages;
  // A word sits out at least this many levels of a list.
  int levelsBeforeRepeat = 0;
  // The tutorial level comes before these.
  std::vector<RecipeBlock> main;
  std::vector<RecipeBlock> rare;
  std::vector<RecipeBlock> daily;
  // Every event has these stages.
  std::vector<RecipeBlock> eventStages;
  std::vector<EventRecipe> events;

  static Recipe Read(const TextFile& file);
  void Describe(Fields& fields);
};

}  // namespace mornetta

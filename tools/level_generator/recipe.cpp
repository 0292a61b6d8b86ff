/*
 * Reads the recipe and unrolls its blocks into one plan for each level. The `Describe` methods tie
 * the fields to their JSON keys, while a level plan is kept as a short text that
 * `LevelPlan::Parse` takes apart. `Recipe::Read` also checks the events against the stages and
 * languages, which the code that builds them relies on.
 */
#include "level_generator/recipe.hpp"

#include <algorithm>
#include <iterator>

#include "engine/core/errors.hpp"
#include "engine/json/fields.hpp"
#include "engine/locale/text.hpp"
#include "gameplay/levels/level_info.hpp"

namespace mornetta {

// Stores a plan as a single string. The vocabulary is not part of it: a plan that is read has the
// default of 100 until `RecipeBlock::Expand` sets its share.
template <>
struct JsonMapping<LevelPlan> {
  static Json Write(const LevelPlan& plan, JsonStyle) {
    return fmt::format("{} {} {}", Join(plan.sides, "/"), plan.difficulty, plan.mark);
  }
  static void Read(const Json& json, LevelPlan& plan, JsonStyle) { plan = LevelPlan::Parse(json.AsText()); }
};

LevelPlan LevelPlan::Parse(std::string_view text) {
  // Made up front so that both checks below throw the same message with the whole text in it.
  const FormatException mistake(fmt::format("'{}' is not a level like '4 easy' or '4/5 long hard'.", text));
  const auto terms = Split(text, ' ', EmptyPieces::Drop);
  // '4/5 long hard' gives the sides 4 and 5, the difficulty 'long' and the mark `hard`; '4 easy'
  // has no third term and gets `none`. The mark is empty only for a third term that names no mark.
  const auto mark = terms.size() == 3 ? ParseEnum<LevelMark>(terms[2]) : LevelMark::none;
  if (terms.size() < 2 || terms.size() > 3 || !mark) throw FormatException(mistake);

  LevelPlan plan{.sides = {}, .difficulty = terms[1], .mark = *mark};
  for (const auto& number : Split(terms[0], '/')) {
    // Text that is not a number becomes 0, which the lower limit then rejects.
    const int side = ParseNumber<int>(number).value_or(0);
    if (side < 2 || side > LevelLimits::kMaxSize) throw FormatException(mistake);
    plan.sides.push_back(side);
  }
  return plan;
}

std::vector<LevelPlan> RecipeBlock::Expand() const {
  std::vector<LevelPlan> plans;
  for (int round = 0; round < times; ++round) plans.insert(plans.end(), levels.begin(), levels.end());
  // The index of the last plan, but at least 1, so that a block with a single level does not
  // divide by zero; that level gets `vocabularyFrom`.
  const int last = std::max(static_cast<int>(plans.size()) - 1, 1);
  for (int index = 0; auto& plan : plans) {
    // Goes in even steps over all the rounds together, not anew in each. Two rounds of three
    // levels from 20 to 50 get 20, 26, 32, 38, 44 and 50. The division drops fractions, and the
    // clamp keeps the result a per cent.
    plan.vocabulary = std::clamp(vocabularyFrom + (vocabularyTo - vocabularyFrom) * index++ / last, 0, 100);
  }
  return plans;
}

void RecipeBlock::Describe(Fields& fields) {
  fields("times", times);
  fields("vocabulary_from", vocabularyFrom);
  fields("vocabulary_to", vocabularyTo);
  fields("levels", levels);
}

// Each block runs through its own vocabulary range, so the share can jump where one block ends and
// the next begins.
std::vector<LevelPlan> Expand(const std::vector<RecipeBlock>& blocks) {
  std::vector<LevelPlan> plans;
  for (const auto& block : blocks) std::ranges::move(block.Expand(), std::back_inserter(plans));
  return plans;
}

void EventRecipe::Reward::Describe(Fields& fields) {
  fields("booster", booster);
  fields("amount", amount);
}

void EventRecipe::Describe(Fields& fields) {
  fields("id", id);
  fields("title", titleByLanguage);
  fields("duration_in_hours", durationInHours);
  fields("rewards", rewards);
}

Recipe Recipe::Read(const TextFile& file) {
  Recipe recipe;
  file.ReadJson([&](const Json& document) {
    ReadJson(document, recipe);
    // Checked after the whole document is read, since the stages and languages may come after the
    // events in it. `BuildEvent` takes a reward by the stage's index and a title by the language
    // without checks of its own for a mismatch.
    for (const auto& event : recipe.events) {
      const auto hasTitle = [&](const std::string& language) { return event.titleByLanguage.contains(language); };
      if (event.rewards.size() != recipe.eventStages.size() || !std::ranges::all_of(recipe.languages, hasTitle)) {
        throw FormatException(
            fmt::format("'{}' needs a reward for each stage and a title in each language.", event.id));
      }
    }
  });
  return recipe;
}

void Recipe::Describe(Fields& fields) {
  fields("seed", seed);
  fields("balance_version", balanceVersion);
  fields("languages", languages);
  fields("levels_before_repeat", levelsBeforeRepeat);
  fields("main", main);
  fields("rare", rare);
  fields("daily", daily);
  fields("event_stages", eventStages);
  fields("events", events);
}

}  // namespace mornetta

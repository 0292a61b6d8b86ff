/*
 * Builds the level assets of every language from the content folder. `BuildShippedContent` reads
 * the recipe and difficulties once, then gives each language an `Edition` with its own
 * `LevelBuilder`. An edition builds its lists one after the other with that same builder, collects
 * the levels, and writes sequences, events and databases into the shared map under keys that carry
 * the language. The databases come last because the lists before them are what fills them.
 */
#include "level_generator/shipped_content.hpp"

#include <utility>

#include "engine/core/errors.hpp"
#include "engine/json/fields.hpp"
#include "engine/locale/text.hpp"
#include "gameplay/levels/level_database.hpp"
#include "gameplay/levels/level_sequence.hpp"
#include "level_generator/level_builder.hpp"
#include "level_generator/levels_dictionary_parser.hpp"

namespace mornetta {

namespace {

using AssetTexts = std::map<std::string, std::string>;

// Everything that is shipped for one language.
class Edition {
 public:
  // Keeps references to the recipe and the asset map, which must outlive the edition.
  Edition(const Recipe& recipe, std::string language, LevelBuilder builder, AssetTexts& assets)
      : _recipe(recipe), _language(std::move(language)), _builder(std::move(builder)), _assets(assets) {}

  // To be called once, as the levels pile up in the members. The order of the lists matters: they
  // share the builder, so each depends on the ones built before it.
  void Build(GeneratedLevelInfo tutorial) {
    tutorial.Id = LevelId("main", 1);
    // The tutorial is not made by the builder, which has to be told of it to take its words into
    // account.
    _builder.Remember(tutorial);
    _levels.push_back(tutorial);
    // The tutorial goes in as the first entry, so the recipe's first main level is number 2.
    BuildSequence(LevelSequence::kMainKey, "main", _recipe.main, _levels, {{tutorial.Id, false}});
    BuildSequence(LevelSequence::kRareKey, "rare", _recipe.rare, _rareLevels, {});
    // Daily levels, like those of the events below, go into the same database as the main ones;
    // only the rare levels have their own.
    BuildSequence(LevelSequence::kDailyChallengeKey, "daily", _recipe.daily, _levels, {});

    auto events = Json::Array();
    for (const auto& event : _recipe.events) events.Add(BuildEvent(event));
    _assets[GeneratedSectionKey("periodic_events", _language)] = Json::Object({{"events", events}}).Indented() + "\n";

    // Not before `BuildEvent` has run for each event, or the event levels would have ids in the
    // event list and no data in the database.
    _assets[DatabaseKey(LevelDatabase::LevelDatabaseAssetKey)] = LevelDatabaseText(_levels);
    _assets[DatabaseKey(LevelDatabase::RareLevelDatabaseAssetKey)] = LevelDatabaseText(_rareLevels);
  }

 private:
  // For the language 'en', the second main level is 'en_main_002'. The zeros keep ids up to 999 in
  // order when sorted as text; larger numbers just get longer.
  std::string LevelId(std::string_view list, std::size_t number) const {
    return fmt::format("{}_{}_{:03}", _language, list, number);
  }

  std::string DatabaseKey(std::string_view pattern) const {
    return fmt::format("{}{}", LevelDatabase::kAssetFolder, Format(pattern, ToUpper(_language)));
  }

  // `entries` holds what comes before the recipe's levels, and its size gives the next number, so
  // the numbering goes on from there without a gap.
  void BuildSequence(std::string_view remoteKey, std::string_view list, const std::vector<RecipeBlock>& blocks,
                     std::vector<GeneratedLevelInfo>& database, std::vector<LevelSequenceEntry> entries) {
    for (const auto& plan : Expand(blocks)) {
      database.push_back(_builder.Build(LevelId(list, entries.size() + 1), plan));
      // Of the marks, only `hard` reaches the sequence; `rest` and `none` come out the same.
      entries.push_back({database.back().Id, plan.mark == LevelMark::hard});
    }
    // The outer object is put together by hand to control its line breaks. The version still
    // passes through `Json`, which quotes and escapes it.
    _assets[GeneratedSectionKey(remoteKey, _language)] =
        fmt::format("{{\"balance_version\":{},\"entries\":{}}}\n", Json(_recipe.balanceVersion).Compact(),
                    OneItemPerLine(WriteJson(entries).Items()));
  }

  Json BuildEvent(const EventRecipe& event) {
    auto stages = Json::Array();
    // Runs on through the stages, so that ids stay unique within the event: after a first stage of
    // three levels, the second starts at 004.
    std::size_t levelNumber = 0;
    for (std::size_t stage = 0; stage < _recipe.eventStages.size(); ++stage) {
      auto levels = Json::Array();
      for (const auto& plan : _recipe.eventStages[stage].Expand()) {
        _levels.push_back(_builder.Build(LevelId(event.id, ++levelNumber), plan));
        levels.Add(Json::Object({{"id", _levels.back().Id}, {"difficulty", WriteJson(plan.mark)}}));
      }
      // Stages are numbered from 1 here. The stage and its reward get the same name.
      const auto artwork = fmt::format("{}_{}", event.id, stage + 1);
      const auto reward = WriteJson(event.rewards[stage]).Set("artwork_literal", artwork);
      stages.Add(Json::Object({{"artwork_literal", artwork}, {"levels", levels}, {"reward", reward}}));
    }
    // `at` finds a title for each language of the recipe, because `Recipe::Read` turns down an
    // event that lacks one.
    return Json::Object({{"id", event.id},
                         {"title", event.titleByLanguage.at(_language)},
                         {"icon", event.id},
                         {"duration_in_hours", event.durationInHours},
                         {"stages", stages}});
  }

  const Recipe& _recipe;
  std::string _language;
  LevelBuilder _builder;
  AssetTexts& _assets;
  std::vector<GeneratedLevelInfo> _levels;
  std::vector<GeneratedLevelInfo> _rareLevels;
};

// `Build` gives the level a new id, so the id in the file does not matter. A file with no level or
// several is an error, not a case for taking the first.
GeneratedLevelInfo ReadTutorial(const std::filesystem::path& path) {
  auto levels = ReadLevelDatabase(TextFile::Read(path));
  if (levels.size() != 1) throw FormatException(fmt::format("{}: Expected exactly one level.", path.string()));
  return std::move(levels.front());
}

}  // namespace

WordDictionary ReadWordLists(const std::filesystem::path& languageFolder) {
  return LevelsDictionaryParser().Parse({TextFile::Read(languageFolder / "syllables.txt")}, {},
                                        TextFile::Read(languageFolder / "definitions.txt"));
}

AssetTexts BuildShippedContent(const std::filesystem::path& contentFolder) {
  const auto recipe = Recipe::Read(TextFile::Read(contentFolder / "recipe.json"));
  const auto difficulties = ReadDifficulties(TextFile::Read(contentFolder / "difficulties.json"));

  AssetTexts assets;
  // A generator for each language, so that a change to one word list leaves the other languages as they are.
  Random seeds(recipe.seed);
  // The forks are handed out in the order of the recipe's languages. A language added at the end
  // leaves the others alone, but one put in before them shifts the generators of those that
  // follow.
  for (const auto& language : recipe.languages) {
    const auto folder = contentFolder / language;
    LevelBuilder builder(ReadWordLists(folder), difficulties, recipe.levelsBeforeRepeat, seeds.Fork());
    Edition(recipe, language, std::move(builder), assets).Build(ReadTutorial(folder / "tutorial.json"));
  }
  return assets;
}

}  // namespace mornetta

/*
 * Checks the content that ships with the game: first that rebuilding it from the content folder
 * gives the stored assets, then that the levels and word lists keep the rules of play. The
 * Language fixture runs once for each language and gathers the ordinary and rare levels by id. The
 * tests follow the ids from the sequences, daily challenges and events into that map, and read the
 * word lists from the content folder.
 */
#include "level_generator/shipped_content.hpp"

#include <map>
#include <set>

#include <gmock/gmock.h>

#include "engine/assets/asset_store.hpp"
#include "engine/core/random.hpp"
#include "engine/json/fields.hpp"
#include "engine/locale/text.hpp"
#include "gameplay/levels/level_info_factory.hpp"
#include "gameplay/levels/level_sequence.hpp"
#include "level_generator/fairness.hpp"
#include "level_generator/generated_level_info.hpp"
#include "level_generator/playtest.hpp"
#include "support/test_engine.hpp"

namespace mornetta {
namespace {

const std::filesystem::path kContent = MORNETTA_CONTENT;

std::vector<GeneratedLevelInfo> ShippedLevels(std::string_view kind, std::string_view language) {
  return ReadLevelDatabase(
      TextFile::Read(Assets().File(fmt::format("levels/{}Level Database {}.json", kind, ToUpper(language)))));
}

TEST(ShippedContent, IsWhatTheRecipeMakes) {
  TestEngine engine;
  const auto built = BuildShippedContent(kContent);
  // The loop below looks at the built keys alone, so an asset that the recipe no longer makes
  // would pass it. Comparing the counts catches such a leftover.
  EXPECT_EQ(built.size(), Assets().Keys("levels/").size() + Assets().Keys("config/generated/").size());
  for (const auto& [key, text] : built) {
    EXPECT_TRUE(Assets().Text(key) == text) << key << " is out of date: run 'mornetta-levels build'.";
  }
}

// The tutorial points at tiles by their coordinates.
TEST(ShippedContent, TheTutorialLevelHasTheSameLayoutInEveryLanguage) {
  TestEngine engine;
  // Indices into the first list of tiles, in spelling order. The seven words use each of the 16
  // tiles from 0 to 15 once, so moving a tile in either language breaks a word here.
  const std::vector<std::vector<int>> tilesByWord{{0, 1, 7}, {8, 5, 13}, {4, 3}, {11, 12}, {2, 6}, {14, 9}, {10, 15}};
  for (const auto* language : {"en", "es"}) {
    const auto level = LevelInfoFactory::TryCreate(ShippedLevels("", language).front().ToDatabaseEntry()).value();
    ASSERT_EQ(level.WordsCount(), std::ssize(tilesByWord));
    for (std::size_t word = 0; word < tilesByWord.size(); ++word) {
      std::vector<Syllable> spelled;
      for (const int tile : tilesByWord[word]) spelled.push_back(level.Syllables().at(0).at(tile));
      EXPECT_EQ(Join(spelled, "-"), level.Words()[word].GetSyllablesWord());
    }
  }
}

class Language : public testing::TestWithParam<std::string> {
 protected:
  Language() {
    for (const auto* kind : {"", "Rare "}) {
      for (const auto& level : ShippedLevels(kind, GetParam())) EXPECT_TRUE(levels.emplace(level.Id, level).second);
    }
  }

  static Json Section(std::string_view key) { return Json::Parse(Assets().Text(GeneratedSectionKey(key, GetParam()))); }
  static std::vector<LevelSequenceEntry> Entries(std::string_view key) {
    std::vector<LevelSequenceEntry> entries;
    ReadJson(Section(key).At("entries"), entries);
    return entries;
  }

  TestEngine engine;
  std::map<std::string, GeneratedLevelInfo> levels;
};

TEST_P(Language, EveryLevelIsInExactlyOneList) {
  std::vector<std::string> listed;
  for (const auto& [key, count] : {std::pair(LevelSequence::kMainKey, 300U), std::pair(LevelSequence::kRareKey, 30U),
                                   std::pair(LevelSequence::kDailyChallengeKey, 120U)}) {
    EXPECT_EQ(Entries(key).size(), count);
    for (const auto& entry : Entries(key)) listed.push_back(entry.LevelId);
  }
  const auto events = Section("periodic_events").At("events").Items();
  EXPECT_EQ(events.size(), 7U);
  for (const auto& event : events) {
    std::vector<int> stageSizes;
    for (const auto& stage : event.At("stages").Items()) {
      EXPECT_TRUE(Assets().HasSprite("postcards/" + stage.At("artwork_literal").AsText()));
      const auto entries = stage.At("levels").Items();
      stageSizes.push_back(static_cast<int>(entries.size()));
      for (const auto& entry : entries) listed.push_back(entry.At("id").AsText());
    }
    EXPECT_THAT(stageSizes, testing::ElementsAre(4, 9, 4));
  }

  // Equal counts and one successful erase for each id prove a one-to-one match: a repeated id
  // would erase nothing the second time, and an unlisted level would upset the count. With 300 +
  // 30 + 120 levels and 7 events of 4 + 9 + 4, that makes 569. Erasing is harmless to other tests,
  // as each has a fixture of its own.
  EXPECT_EQ(listed.size(), levels.size());
  for (const auto& id : listed) {
    EXPECT_EQ(levels.erase(id), 1U) << id;
    EXPECT_TRUE(id.starts_with(GetParam())) << id << " could be another language's id too";
  }
}

TEST_P(Language, TheMainLevelsFollowTheCurve) {
  const auto entries = Entries(LevelSequence::kMainKey);
  const auto wordsAt = [&](int index) { return levels.at(entries.at(index).LevelId).Words; };
  std::map<std::string, int> lastSeen;
  int hardLevels = 0;
  for (int index = 0; index < std::ssize(entries); ++index) {
    SCOPED_TRACE(entries[index].LevelId);
    for (const auto& word : wordsAt(index)) {
      // For a new word emplace has already stored the index. For a known one, exchange stores the
      // new index and returns the old, so the gap runs from the latest use: a word in level 3 may
      // return in level 19, but not in 18, where the gap is 15.
      const auto [seen, isNew] = lastSeen.emplace(word.GetSyllablesWord(), index);
      EXPECT_TRUE(isNew || index - std::exchange(seen->second, index) > 15) << seen->first;
    }
    if (index < 11) EXPECT_EQ(levels.at(entries[index].LevelId).Syllables.size(), 1U);
    if (!entries[index].IsHard) continue;
    ++hardLevels;
    // A hard level has more words than the one after it. It can't be the last entry, since the
    // lookup of index + 1 would then throw.
    EXPECT_GT(wordsAt(index).size(), wordsAt(index + 1).size());
  }
  EXPECT_NEAR(hardLevels, 30, 2);
}

TEST_P(Language, EveryLevelIsFairOffersAChoiceAndSeldomNeedsAShuffle) {
  constexpr int kGames = 20;
  Random random(1);
  double stalls = 0;
  for (const auto& [id, level] : levels) {
    EXPECT_EQ(FindUnfairness(level.Words), std::nullopt) << id;
    const auto result = Playtest(level, kGames, random);
    EXPECT_GE(result.choicesAtStart, 2) << id;
    stalls += result.stalls;
  }
  // The limit holds for the average over the levels, so a single level may stall more often as
  // long as the others make up for it.
  EXPECT_LT(stalls / static_cast<double>(levels.size()), 0.03);
}

TEST_P(Language, EveryWordHasAShortClueOfItsOwnThatKeepsTheSecret) {
  const auto dictionary = ReadWordLists(kContent / GetParam());
  EXPECT_GE(dictionary.size(), GetParam() == "en" ? 2000U : 1500U);
  // The lists hold no word that the dictionary builder would silently drop.
  std::vector<std::string> words;
  TextFile::Read(kContent / GetParam() / "words.txt").ReadLines([&](const auto& word) { words.push_back(word); });
  // The loop below walks both lists in step and indexes words without a check, so unequal lengths
  // have to end the test here. The lists must also agree in order.
  ASSERT_EQ(words.size(), dictionary.size());

  std::set<std::string> clues;
  for (std::size_t index = 0; const auto& entry : dictionary) {
    SCOPED_TRACE(entry.Word);
    const auto clue = ToLower(entry.WordDefinitions.at(0).Definition.value());
    EXPECT_EQ(PlainForm(entry.Word), words[index++]);
    EXPECT_TRUE(entry.SyllablesCount() >= 2 && entry.SyllablesCount() <= 5);
    EXPECT_LE(CodePointCount(clue), 60U);
    EXPECT_THAT(clue, testing::Not(testing::HasSubstr(PlainForm(entry.Word))));
    EXPECT_TRUE(clues.insert(clue).second);
  }
}

INSTANTIATE_TEST_SUITE_P(ShippedContent, Language, testing::Values("en", "es"),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace mornetta

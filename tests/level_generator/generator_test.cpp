/*
 * Tests the level generator from its parts up to the whole command line tool. The first tests hand
 * small literal inputs straight to the parsers, the word choice, the placement, the playtest, the
 * fairness check and the card masking. The Tool fixture then drives RunLevelsTool on a workspace
 * file in a scratch folder, so state passes from one command to the next through that file and the
 * order of the Run calls matters. Random choices come from fixed seeds, which makes a failure
 * repeatable.
 */
#include <set>
#include <sstream>

#include <gmock/gmock.h>

#include "engine/core/random.hpp"
#include "engine/json/fields.hpp"
#include "engine/locale/text.hpp"
#include "gameplay/levels/level_info_factory.hpp"
#include "level_generator/command_line.hpp"
#include "level_generator/fairness.hpp"
#include "level_generator/levels_dictionary_parser.hpp"
#include "level_generator/levels_generator.hpp"
#include "level_generator/placement.hpp"
#include "level_generator/playtest.hpp"
#include "support/test_engine.hpp"
#include "support/test_levels.hpp"

namespace mornetta {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

template <class Action>
void ExpectFailure(const Action& action, const std::string& message) {
  EXPECT_THAT(action, ThrowsMessage<Exception>(HasSubstr(message)));
}

GeneratedLevelInfo Level(std::string_view text) { return GeneratedLevelInfo::FromDatabaseEntry(Json::Parse(text), 0); }

// Words of 2 to 4 syllables. Every other one starts with "x"; they share nothing else.
WordDictionary MadeUpWords() {
  // Number 6 gives "a6-b6", and number 7 gives 2 + 7 % 3 = 3 syllables, "x-b7-c7". The number
  // inside the syllables keeps the words apart, so "x" is the one syllable that two words can have
  // in common. There are 60 words of each length, and the second meaning gives the meaning command
  // something to switch to.
  WordDictionary words;
  for (int number = 0; number < 180; ++number) {
    std::vector<std::string> syllables;
    for (int place = 0; place < 2 + number % 3; ++place)
      syllables.push_back(fmt::format("{}{}", "abcd"[place], number));
    if (number % 2) syllables.front() = "x";
    words.push_back({Join(syllables, "-"), {{"A meaning", {}, {}}, {"Another meaning", {}, {}}}});
  }
  return words;
}

TEST(LevelsDictionaryParser, JoinsTheSyllableListsWithBothSourcesOfMeanings) {
  const TextFile first{"first", "Ap-ple\r\n\r\n ba;na;na \r\n"};
  const TextFile second{"second", "can-ción\nun-seen"};
  const TextFile letters{"b", R"({"Apple": {"meanings": []}, "unknown": 3,
    "banana": {"meanings": [{"def": "Fruit", "synonyms": ["a", "b", ""]}, {"example": "Go bananas"}]}})"};
  const TextFile plain{"plain", "APPLE A fruit\r\ncanción\tSe canta. Sola\nbanana\tLoses\nstrawberry\tUnused\n"};

  // Apple has no meanings in the JSON text and falls back on its plain line, which has no tab and
  // is cut at its first blank, carriage return included. For banana the JSON meanings win over
  // "Loses". un-seen has no meaning and strawberry no syllables, so both drop out. The JSON word
  // comes first in the result, although Ap-ple is listed earlier.
  EXPECT_EQ(LevelsDictionaryParser().Parse({first, second}, {letters}, plain),
            (WordDictionary{{"ba-na-na", {{"Fruit", "a,b", {}}, {{}, {}, "Go bananas"}}},
                            {"Ap-ple", {{"A fruit\r", {}, {}}}},
                            {"can-ción", {{"Se canta. Sola", {}, {}}}}}));
}

TEST(LevelsDictionaryParser, KeepsThePlainWordsOfTwoToFiveSyllablesOfAFullDictionary) {
  // The list holds two syllables whatever the count says, which shows that the filter goes by the
  // count: "kept" claims 3 and still comes out as Straw-berry. Doubled braces are how fmt prints a
  // single one.
  const auto entry = [](const char* name, int count) {
    return fmt::format(R"("{}": {{"syllables": {{"count": {}, "list": ["Straw", "berry"]}},
                                  "definitions": [{{"definition": "{}"}}]}}, )",
                       name, count, name);
  };
  const auto text = "{" + entry("one", 1) + entry("kept", 3) + entry("six", 6) + entry("a b", 2) + entry("a-b", 2) +
                    entry("b2b", 2) + R"("bare": {"definitions": []}, "odd": 7})";
  EXPECT_EQ(LevelsDictionaryParser().ParseFull({"full", text}), (WordDictionary{{"Straw-berry", {{"kept", {}, {}}}}}));
}

TEST(LevelsDictionaryParser, SaysWhereTheBadInputIs) {
  const auto parse = [](std::string syllables, std::string letters, std::string plain) {
    return [=] { LevelsDictionaryParser().Parse({{"s.txt", syllables}}, {{"l.json", letters}}, {{"d.txt", plain}}); };
  };
  ExpectFailure(parse("a-b", "{}", "ab\tx\n\nlonely"), "d.txt:3: Expected a word, then a tab or a blank");
  ExpectFailure(parse("a-b", "{}", "ab\tx\r\n\r\n"),
                "d.txt:2: Expected a word and its definition, and found a "
                "carriage return only");
  ExpectFailure(parse("a-b", "{}", "ab\tx\nAB\ty"), "d.txt:2: 'ab' is defined twice");
  ExpectFailure(parse("a-b\nstraw-berry\na;b", "{}", "ab\tx"), "s.txt:3: 'a-b' is listed twice");
  ExpectFailure(parse("a-b\nni-\xF1o", "{}", "ab\tx"), "s.txt:2: The text is not UTF-8");
  ExpectFailure(parse("a-b", R"({"ab": {}})", ""), "l.json: ab: ");
  ExpectFailure(parse("a-b", "{\n\n!", ""), "line 3");
}

TEST(WordChoice, FillsTheBoardExactlyOrSaysWhyItCannot) {
  const auto dictionary = MadeUpWords();
  Random random(1);
  for (int round = 0; round < 30; ++round) {
    std::set<std::string> words;
    int tiles = 0;
    // Three and four leave some rests, like five, that nothing fills.
    for (const auto& word : GetWordsByDifficulty(dictionary, 25, {"", 3, 4, 0.25F}, random)) {
      EXPECT_TRUE(words.insert(word.Word).second);
      EXPECT_GE(word.SyllablesCount(), 3);
      tiles += word.SyllablesCount();
    }
    EXPECT_EQ(tiles, 25);
  }
  ExpectFailure([&] { GetWordsByDifficulty(dictionary, 9, {"", 2, 2, 0}, random); }, "cannot fill 9 tiles");
  ExpectFailure([&] { GetWordsByDifficulty(dictionary, 25, {"", 5, 5, 0}, random); }, "no word of 5 syllables");
}

TEST(WordChoice, OnlyTheLastShareOfTheTilesGoesToWordsThatShareASyllable) {
  Random random(1);
  // Of 36 tiles, 4.5 rounds to 4 and 13.5 to 14.
  for (const auto& [dups, sharing] : {std::pair(0.0F, 0), std::pair(0.125F, 2), std::pair(0.375F, 7)}) {
    const auto words = GetWordsWithDupsParameter(MadeUpWords(), std::vector(18, 2), dups, random);
    for (int index = 0; index < 18; ++index) {
      // Each word is compared with those before it. At 2 tiles a word, 4 tiles make the last 2
      // words sharers and 14 tiles the last 7: in that round index 10 may share nothing yet, and
      // index 11 has to.
      EXPECT_EQ(SharesSyllable(words.at(index), {words.begin(), words.begin() + index}), index >= 18 - sharing);
    }
  }
  EXPECT_EQ(GetWordsWithDupsParameter({{"a-b", {}}, {"a-c", {}}}, {2, 2}, 0, random).size(), 2U);
}

TEST(Placement, GrowsInwardFromTheBorder) {
  // An empty 4 x 4 board offers its border, 16 - 4 = 12 cells. The inner cell {1, 1} opens once
  // its direct neighbour {1, 0} is taken, while a tile on the diagonal at {0, 0} does not open it.
  EXPECT_EQ(GetAvailableSyllableCoords({}, 4).size(), 12U);
  EXPECT_TRUE(CheckCoordIsAvailable({1, 1}, {{1, 0}}, 4));
  EXPECT_FALSE(CheckCoordIsAvailable({1, 1}, {{0, 0}}, 4));
  Random random(1);
  ExpectFailure([&] { SetSyllablesToRandomPositions({{"a-b", {}}}, 3, random); }, "do not fill a board of 3 x 3");

  auto level = Level(TestLevels::kFlat);
  level.Words[0] = Word::FromString("not-there", "");
  ExpectFailure([&] { ReplaceTiles(level, 0, {"a", "b"}); }, "'not-there' cannot be found");
}

TEST(Playtest, TellsALayoutThatStallsFromOneThatFlows) {
  Random random(1);
  const auto play = [&](std::string_view level) {
    const auto result = Playtest(Level(level), 20, random);
    return std::pair(result.choicesAtStart, result.stalls);
  };
  EXPECT_EQ(play(TestLevels::kStacked), std::pair(3, 0.0));
  EXPECT_EQ(play(TestLevels::kSmooth), std::pair(3, 0.0));
  EXPECT_EQ(play(TestLevels::kShuffle), std::pair(1, 1.0));
}

TEST(Fairness, RefusesWordsThatCouldBeTakenForOneAnother) {
  const auto check = [](const std::vector<const char*>& texts, const char* firstClue = "") {
    std::vector<Word> words;
    for (const auto* text : texts) words.push_back(Word::FromString(text, words.empty() ? firstClue : ""));
    return FindUnfairness(words).value_or("fair");
  };
  EXPECT_EQ(check({"be-bé", "ba-na-na", "na-riz"}), "fair");
  // "le" from le-gal and "mon" from mon-key spell lemon a second time. In the last case below the
  // clue is at fault, as "Monkeys" contains monkey, another word of the same level.
  EXPECT_THAT(check({"lem-on", "ta-ble", "le-gal", "mon-key"}), HasSubstr("'lemon' can be spelled with other tiles"));
  EXPECT_THAT(check({"ca-fé", "fe-liz"}), HasSubstr("accent"));
  EXPECT_THAT(check({"pa-per", "news-pa-per"}), HasSubstr("'newspaper' holds 'paper'"));
  EXPECT_THAT(check({"ba-na-na", "mon-key"}, "Monkeys peel it"), HasSubstr("the clue of 'banana'"));
}

TEST(WordCard, HidesTheAnswerInAnExampleWhereItStandsWhole) {
  const std::pair<const char*, const char*> cases[] = {
      {"Lemon or lem-on, a lemon is sour", "... or ..., a ... is sour"},
      {"Lemonade, lemons and lem-on-ade", "Lemonade, lemons and lem-on-ade"},
      {"Limón is lemon.", "Limón is ...."},
  };
  // The match ignores case and takes the word with or without its hyphen, but the word has to
  // stand alone, so "lemons" and "lem-on-ade" stay. Accents count as well, which leaves Limón in
  // view.
  for (const auto& [example, masked] : cases) EXPECT_EQ(WordCard::SetExample(example, "lem-on"), masked) << example;
}

// Each test starts with a scratch folder, a dictionary of made-up words, one difficulty, and a
// workspace that already stores the stacked level at index 0.
class Tool : public testing::Test {
 protected:
  Tool() {
    Files().Write(Path("words.json"), DictionaryText(MadeUpWords()));
    Files().Write(Path("difficulties.json"),
                  R"([{"name": "plain", "syllables_count_min": 2, "syllables_count_max": 3}])");
    Files().Write(Path("old.json"), fmt::format("[{}]", Level(TestLevels::kStacked).ToDatabaseEntry().Compact()));
    Run({"init", Path("words.json"), "--difficulties", Path("difficulties.json")});
    Run({"load", Path("old.json")});
  }

  std::string Path(const char* name) const { return folders.Scratch(name); }

  // What the tool printed.
  std::string Run(std::vector<std::string> arguments, int exitCode = 0) {
    // Raising the seed first gives each command a draw of its own; a test that wants an earlier
    // draw again has to set seed back. Output and errors share one stream, so callers can look for
    // either in the result.
    arguments.insert(arguments.end(), {"--workspace", Path("workspace.json"), "--seed", std::to_string(++seed)});
    std::ostringstream printed;
    EXPECT_EQ(RunLevelsTool(arguments, printed, printed), exitCode) << printed.str();
    return printed.str();
  }

  // Gives every card of the level in work a clue of its own.
  void ClueEveryCard() {
    const auto printed = Run({"show"});
    // Cards count from 1 and are right-aligned to two places at the start of a line, as in "\n 1.
    // ". The loop ends at the first number that was not printed.
    for (int card = 1; printed.find(fmt::format("\n{:2}. ", card)) != std::string::npos; ++card) {
      Run({"clue", std::to_string(card), fmt::format("Clue {}", card)});
    }
  }

  // Stores the level in work, and reads the list back as the game would.
  std::vector<LevelInfo> Publish() {
    Run({"add"});
    Run({"write", Path("new.json")});
    std::vector<LevelInfo> levels;
    for (const auto& entry : Json::Parse(Files().Read(Path("new.json"))).Items()) {
      levels.push_back(LevelInfoFactory::TryCreate(entry).value());
    }
    return levels;
  }

  TestEngine engine;
  TestFolders folders;
  int seed = 0;
};

TEST_F(Tool, ANewLevelHasAnIdOfItsOwnWhateverTheSeed) {
  for (int level = 0; level < 2; ++level) {
    // Both rounds run the same commands with the same seeds, so the ids can differ only if
    // something besides the seed goes into them. Index 0 is the level that the fixture loaded.
    seed = 0;
    Run({"new"});
    Run({"words", "--size", "4"});
    ClueEveryCard();
    Run({"add"});
  }
  Run({"write", Path("new.json")});
  const auto levels = Json::Parse(Files().Read(Path("new.json"))).Items();
  ASSERT_EQ(levels.size(), 3U);
  EXPECT_NE(levels[1].At("id").AsText(), levels[2].At("id").AsText());
}

TEST_F(Tool, MakesALevelThatTheGameReadsAndTheSameOneFromTheSameSeed) {
  Run({"new"});
  const auto printed = Run({"words", "--size", "4"});
  // Run raises the seed before using it, so this repeats the seed of the words command above. The
  // size is left out, and equal output shows that it is still 4.
  --seed;
  EXPECT_EQ(Run({"words"}), printed);
  EXPECT_THAT(Run({"meaning", "2", "2"}), HasSubstr("meaning 2 of 2: Another meaning"));
  Run({"table"});

  // A word without a clue, or with one that is too long, is named, and nothing is written.
  Run({"add"});
  const auto unclued = Run({"write", Path("new.json")}, 1);
  EXPECT_THAT(unclued, HasSubstr("workspace.json: level 1 ("));
  EXPECT_THAT(unclued, HasSubstr("': Every word needs a clue."));
  EXPECT_FALSE(Files().Exists(Path("new.json")));
  EXPECT_THAT(Run({"clue", "1", std::string(61, 'x')}, 1), HasSubstr("at most 60 characters"));

  ClueEveryCard();
  Run({"clue", "1", "First clue"});
  // The level was already stored by the add above. Publish adds it once more, and the count of 2
  // shows that this updates the stored level instead of appending another.
  const auto levels = Publish();
  ASSERT_EQ(levels.size(), 2U);
  EXPECT_EQ(levels[1].Id().size(), 36U);
  EXPECT_EQ(levels[1].Size(), 4);
  EXPECT_EQ(levels[1].Words()[0].Clue(), "First clue");
}

TEST_F(Tool, ReplacesOneWordOfAStackedLevelAndLeavesTheRest) {
  Run({"open", "stacked"});
  // The new word has no clue until one is written.
  EXPECT_EQ(Split(Run({"replace", "5"}), "clue: (none yet)").size(), 2U);
  Run({"clue", "5", "New clue"});
  const auto levels = Publish();
  ASSERT_EQ(levels.size(), 1U);

  const auto& word = levels[0].Words()[4];
  // The new word is drawn at random, so the expected level is the old text with that word put in
  // for ro-bot. Checking that the two words differ keeps this from passing when nothing was
  // replaced.
  auto expected = ReplaceAll(TestLevels::kStacked, "ro-bot", word.GetSyllablesWord());
  expected = ReplaceAll(expected, "Metal helper", "New clue");
  const auto wanted = LevelInfoFactory::TryCreate(Json::Parse(expected)).value();
  EXPECT_NE(word.GetSyllablesWord(), "ro-bot");
  EXPECT_EQ(levels[0].Syllables(), wanted.Syllables());
  EXPECT_EQ(word.Clue(), "New clue");
  EXPECT_EQ(levels[0].Words()[5].Clue(), "Striped horse");
}

TEST_F(Tool, NewWordsInheritNoCluesAndShowWhereElseTheyAreUsed) {
  // Eight words of two syllables fill the 4 x 4 tiles exactly, so the choice is forced: ti-ger has
  // to return with its old clue, and replace later finds no spare word. The second init must keep
  // the loaded levels, since stacked is opened next.
  Files().Write(
      Path("words.json"),
      DictionaryText(
          {{"ti-ger", {}}, {"a-b", {}}, {"c-d", {}}, {"e-f", {}}, {"g-h", {}}, {"i-j", {}}, {"k-l", {}}, {"m-n", {}}}));
  Files().Write(Path("difficulties.json"), R"([{"name": "two", "syllables_count_min": 2, "syllables_count_max": 2}])");
  Run({"init", Path("words.json"), "--difficulties", Path("difficulties.json")});
  Run({"open", "stacked"});
  // As many words as before, of which only "ti-ger" is an old one.
  const auto printed = Run({"words", "--size", "4"});
  EXPECT_THAT(printed, HasSubstr("ti-ger\n    clue: Big striped cat\n"));
  EXPECT_EQ(Split(printed, "(none yet)").size() - 1, 7U);
  EXPECT_THAT(printed, Not(HasSubstr("also in")));

  Run({"new"});
  EXPECT_THAT(Run({"words"}), HasSubstr("also in levels: 0"));
  EXPECT_THAT(Run({"replace", "1"}, 1), HasSubstr("No other word of 2 syllables shares no syllable"));
}

TEST_F(Tool, AFailedCommandSaysWhyAndChangesNoFile) {
  EXPECT_THAT(Run({"words"}, 1), HasSubstr("no level in work"));
  Run({"new"});
  Files().Write(Path("unfinished.json"), R"([{"id": "a", "syllables": [], "words": []}])");
  Run({"load", Path("unfinished.json")});
  Files().Write(Path("bad.json"), R"([{}, {"id": "a", "syllables": [], "words": [{"s": "a--b", "c": "", "h": 0}]}])");
  // old.json is watched too, because the last case names it as the output and a refused write must
  // leave its contents alone. The bad list fails at index 1, and nothing of it may reach the
  // workspace.
  const auto files = [&] { return Files().Read(Path("workspace.json")) + Files().Read(Path("old.json")); };
  const auto before = files();

  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"load", Path("bad.json")}, "bad.json: level 1: Invalid syllable input"},
      {{"words", "--size", "5", "--difficulty", "epic"}, "no difficulty 'epic'; there are: plain"},
      {{"words", "--size", "9"}, "3 to 7"},
      {{"open", "gone"}, "no level 'gone'"},
      {{"clue", "1", "text"}, "no card 1"},
      {{"add"}, "no words yet"},
      {{"write", Path("old.json")}, "cannot be played"},
  };
  for (const auto& [arguments, message] : cases) {
    EXPECT_THAT(Run(arguments, 1), HasSubstr(message));
    EXPECT_EQ(files(), before);
  }

  Files().Delete(Path("workspace.json"));
  EXPECT_THAT(Run({"write", Path("old.json")}, 1), HasSubstr("holds no levels"));
}

}  // namespace
}  // namespace mornetta

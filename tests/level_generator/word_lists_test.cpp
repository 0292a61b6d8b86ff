/*
 * Runs the parse and parse-full commands on small lists written to a scratch folder, then compares
 * the dictionary file they leave and the messages they print. Parse writes the inputs and hands
 * over to Run, which keeps the error text in err for the test to read afterwards. Each call
 * replaces the files of the one before, so one fixture can serve a whole table of cases.
 */
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/locale/text.hpp"
#include "engine/ports/files.hpp"
#include "level_generator/command_line.hpp"
#include "level_generator/word_dictionary.hpp"
#include "support/test_engine.hpp"

namespace mornetta {
namespace {

using testing::HasSubstr;

// The contents of the input files for one parse. An empty letters leaves out the --letters option
// altogether, so no per-letter file is read.
struct Lists {
  std::string syllables;
  std::string definitions;
  std::string letters;
};

class ParseCommand : public testing::Test {
 protected:
  std::string Path(const char* name) const { return folders.Scratch(name).string(); }

  // Runs `mornetta-levels parse` on the lists and reads back the dictionary that it wrote.
  WordDictionary Parse(const Lists& lists, int exitCode = 0) {
    Files().Write(Path("s.txt"), lists.syllables);
    Files().Write(Path("d.txt"), lists.definitions);
    std::vector<std::string> arguments{"parse",       "--syllables", Path("s.txt"),   "--definitions",
                                       Path("d.txt"), "--out",       Path("out.json")};
    if (!lists.letters.empty()) {
      Files().Write(Path("l.json"), lists.letters);
      arguments.insert(arguments.end(), {"--letters", Path("l.json")});
    }
    return Run(arguments, exitCode);
  }

  WordDictionary Run(const std::vector<std::string>& arguments, int exitCode = 0) {
    // A dictionary left by an earlier call would otherwise be read back as the result of a command
    // that wrote none. When no file appears, the result is an empty dictionary, and the exit code
    // tells a failure from a list without usable words.
    if (Files().Exists(Path("out.json"))) Files().Delete(Path("out.json"));
    std::ostringstream out;
    std::ostringstream said;
    EXPECT_EQ(RunLevelsTool(arguments, out, said), exitCode) << said.str();
    err = said.str();
    if (!Files().Exists(Path("out.json"))) return {};
    return ReadDictionary(TextFile::Read(Path("out.json")));
  }

  TestEngine engine;
  TestFolders folders;
  std::string err;
};

WordDictionary Meaning(const char* word, const char* definition) { return {{word, {{definition, {}, {}}}}}; }

TEST_F(ParseCommand, ReadsEachLineOfTheListsByItsRule) {
  const struct {
    const char* rule;
    Lists lists;
    WordDictionary expected;
  } cases[] = {
      {"';' marks a syllable too", {"ba;na;na\n", "banana\tLong fruit\n"}, Meaning("ba-na-na", "Long fruit")},
      {"a word with a syllable of five letters or none is dropped, and the rest kept",
       {"straw-berry\nle--mon\n-fig\nki-wi\n", "strawberry\tRed\nlemon\tSour\nfig\tSweet\nkiwi\tGreen\n"},
       Meaning("ki-wi", "Green")},
      {"blanks around a word are trimmed", {" ba-na \n", "bana\tShort fruit\n"}, Meaning("ba-na", "Short fruit")},
      {"a line is cut at its first tab", {"ap-ple\n", "apple\tA fruit. Red\n"}, Meaning("ap-ple", "A fruit. Red")},
      {"a line with no tab is cut at its first blank", {"ap-ple\n", "Apple A fruit\n"}, Meaning("ap-ple", "A fruit")},
      {"the per-letter meanings win over the plain list",
       {"ap-ple\n", "apple\tPlain\n", R"({"apple": {"meanings": [{"def": "Lettered"}]}})"},
       Meaning("ap-ple", "Lettered")},
      {"a per-letter name with a capital never matches",
       {"Ap-ple\n", "apple\tPlain\n", R"({"Apple": {"meanings": [{"def": "Lettered"}]}})"},
       Meaning("Ap-ple", "Plain")},
      {"synonyms lose a trailing comma",
       {"ap-ple\n", "", R"({"apple": {"meanings": [{"synonyms": ["a", "b", ""]}]}})"},
       {{"ap-ple", {{{}, "a,b", {}}}}}},
  };
  for (const auto& [rule, lists, expected] : cases) EXPECT_EQ(Parse(lists), expected) << rule;
}

TEST_F(ParseCommand, KeepsOnlyThePlainNamesOfTwoToFiveSyllablesOfAFullDictionary) {
  // The names differ while the syllable list stays the same, so the definition, a copy of the
  // name, tells which entry came through. "three" passes on its count of 3 even though two
  // syllables are listed.
  const auto entry = [](const char* name, int count) {
    return fmt::format(R"("{}": {{"syllables": {{"count": {}, "list": ["Ca", "mel"]}},
                                  "definitions": [{{"definition": "{}"}}]}})",
                       name, count, name);
  };
  const std::vector<std::string> entries{entry("a-b", 2), entry("a b", 2), entry("b2b", 2),
                                         entry("one", 1), entry("six", 6), entry("three", 3)};
  Files().Write(Path("full.json"), "{" + Join(entries, ",") + "}");
  EXPECT_EQ(Run({"parse-full", Path("full.json"), "--out", Path("out.json")}), Meaning("Ca-mel", "three"));
}

// A designer loses no word unseen: what each list leaves out is named on standard error, with its line.
TEST_F(ParseCommand, NamesEveryWordThatAListLeavesOutAndEveryDoubtfulClue) {
  const auto longClue = std::string(61, 'x');
  // Each word meets a different fate. banana has a clue of 61 characters and kiwi a blank one, and
  // both are kept with a warning. me-lon has no definition. "ice cream" has no tab, so it is cut
  // at the blank and reported as ice. strawberry is reported for both files, since its syllables
  // were refused.
  const auto written = Parse({"ba-na-na\nstraw-berry\n  \nki-wi\nme-lon\n",
                              "banana\t" + longClue + "\nice cream\n\nstrawberry\tRed\nkiwi\t \n"});
  EXPECT_EQ(written, (WordDictionary{{"ba-na-na", {{longClue, {}, {}}}}, {"ki-wi", {{" ", {}, {}}}}}));
  EXPECT_EQ(err, fmt::format("{1}: 1 word left out, as a syllable has 1 to 4 letters: straw-berry (line 2)\n"
                             "{0}:1: the clue of 'banana' has 61 characters, and a level shows at most 60.\n"
                             "{0}:5: 'kiwi' has no clue.\n"
                             "{1}: 1 word left out, as no dictionary gives a meaning: me-lon (line 5)\n"
                             "{0}: 2 words left out, as no syllable list keeps it: ice (line 2), strawberry (line 4)\n",
                             Path("d.txt"), Path("s.txt")));
}

TEST_F(ParseCommand, StopsAtALineThatHoldsNeitherATabNorABlank) {
  for (const auto* definitions : {"ab\tx\nlonely\n", "ab\tx\r\n\r\ncd\ty\r\n"}) {
    Parse({"a-b\n", definitions}, 1);
    EXPECT_THAT(err, HasSubstr("d.txt:2: Expected a word")) << definitions;
    EXPECT_FALSE(Files().Exists(Path("out.json")));
  }
}

}  // namespace
}  // namespace mornetta

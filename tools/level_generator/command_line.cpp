/*
 * Builds the command line of the level tool and runs one subcommand per call. Options are bound to
 * members of a single LevelsTool, which the parser fills before the chosen callback runs. Commands
 * made through Command load the workspace into the generator, act on it, and save it if they asked
 * for Change; Edit also prints the level. The commands parse, parse-full and build go round the
 * workspace and only write their output.
 */
#include "level_generator/command_line.hpp"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <ostream>
#include <random>

#include <CLI/CLI.hpp>

#include "engine/core/errors.hpp"
#include "engine/core/random.hpp"
#include "engine/json/fields.hpp"
#include "engine/locale/text.hpp"
#include "engine/ports/files.hpp"
#include "engine/storage/atomic_write.hpp"
#include "level_generator/levels_dictionary_parser.hpp"
#include "level_generator/levels_generator.hpp"
#include "level_generator/printing.hpp"
#include "level_generator/shipped_content.hpp"

namespace mornetta {

namespace {

std::vector<TextFile> ReadAll(const std::vector<std::string>& paths) {
  std::vector<TextFile> files;
  for (const auto& path : paths) files.push_back(TextFile::Read(path));
  return files;
}

class LevelsTool {
 public:
  LevelsTool(std::ostream& out, std::ostream& err) : _out(out), _err(err) {
    // Exactly one subcommand has to be given. Fallthrough lets the options of the program itself,
    // such as --workspace, stand after the subcommand's name too; subcommands inherit the setting
    // when they are added, so it comes first.
    _app.require_subcommand(1)->fallthrough();
    _app.add_option("--workspace", _workspace, "The file that keeps the levels in work")->capture_default_str();
    _app.add_option("--seed", _seed, "Makes this run's random choices repeatable");
    AddDictionaryCommands();
    AddListCommands();
    AddLevelCommands();
    AddCardCommands();
    AddBuildCommand();
  }

  int Run(std::vector<std::string> arguments) {
    try {
      std::ranges::reverse(arguments);  // the parser takes them from the back
      _app.parse(arguments);
      return EXIT_SUCCESS;
    } catch (const CLI::ParseError& outcome) {
      // A request for help also arrives here, as a ParseError whose exit code is zero, and so does
      // the RequiredError that 'parse' throws itself.
      return _app.exit(outcome, _out, _err);
    } catch (const std::exception& failure) {
      _err << "mornetta-levels: " << failure.what() << '\n';
      return EXIT_FAILURE;
    }
  }

 private:
  enum class Access { Read, Change };

  // A command that works on the workspace. That is saved only when the action has gone through.
  CLI::App& Command(const std::string& name, const std::string& description, Access access,
                    std::function<void()> action) {
    return *_app.add_subcommand(name, description)->callback([this, access, action = std::move(action)] {
      // Seeded here and not in the constructor, because --seed is known only after parsing. The
      // generator's state is not stored between runs, so two runs with the same seed start from
      // the same sequence.
      _random = Random(_seed);
      // A missing workspace is no error: the command then works on a generator in its initial
      // state, which is how a first run gets by.
      if (Files().Exists(_workspace)) {
        TextFile::Read(_workspace).ReadJson([&](const Json& saved) { ReadJson(saved, _generator); });
      }
      action();
      // An exception from the action skips this line, so the saved file stays as it was.
      if (access == Access::Change) WriteAtomically(std::filesystem::absolute(_workspace), ToJson(_generator) + "\n");
    });
  }

  // A command that changes the level in work, and prints it.
  CLI::App& Edit(const std::string& name, const std::string& description, std::function<void()> action) {
    return Command(name, description, Access::Change, [this, action = std::move(action)] {
      action();
      // This is still part of the action, so the level is printed before Command saves the
      // workspace, and not at all when the edit throws.
      _out << LevelText(_generator);
    });
  }

  std::filesystem::path Output() const {
    // A path that does not exist yet passes this test, since is_directory is false for it.
    if (std::filesystem::is_directory(_output)) throw IoException(fmt::format("'{}' is a folder.", _output));
    return std::filesystem::absolute(_output);
  }

  void WriteDatabase() const {
    const auto& levels = _generator.Levels();
    // A forgotten 'load' must not empty a database.
    if (levels.empty()) throw InvalidOperationException("The list holds no levels: 'load' or 'add' some first.");
    // Every word that breaks a rule is named, and nothing is written until none does.
    std::vector<std::string> refusals;
    for (const auto& level : levels) {
      for (const auto& word : level.Words) {
        // Only a FormatException is collected; an error of another kind ends the command at once.
        try {
          CheckClue(word.Clue());
        } catch (const FormatException& broken) {
          refusals.push_back(fmt::format("{}: level {} ({}), '{}': {}", _workspace, level.Index, level.Id,
                                         word.GetSyllablesWord(), broken.what()));
        }
      }
    }
    if (!refusals.empty()) throw FormatException(Join(refusals, "\n"));
    // The whole text is made before the write begins. LevelDatabaseText throws for a level that
    // cannot be played, and the old database is then left alone.
    WriteAtomically(Output(), LevelDatabaseText(levels));
    _out << levels.size() << " levels\n";
  }

  void AddDictionaryCommands() {
    auto& parse = *_app.add_subcommand("parse", "Make a dictionary from syllable lists and definitions");
    parse.add_option("--syllables", _syllableLists, "Lists of words like ba-na-na, one a line")->required();
    parse.add_option("--letters", _letterDictionaries, "Per-letter dictionaries (JSON)");
    parse.add_option("--definitions", _input, "A list of lines like: word<TAB>definition (or a blank for the tab)");
    parse.add_option("--out", _output, "The dictionary to write")->required();
    parse.callback([this] {
      // Either option will do, which `required()` on one of them cannot express, so the test waits
      // until both have been parsed.
      if (_input.empty() && _letterDictionaries.empty()) throw CLI::RequiredError("--definitions or --letters");
      LevelsDictionaryParser parser;
      const auto definitions = _input.empty() ? std::nullopt : std::optional(TextFile::Read(_input));
      const auto count = parser.Parse(ReadAll(_syllableLists), ReadAll(_letterDictionaries), definitions).size();
      // Notes go to the error stream, so that the output holds just the count.
      for (const auto& note : parser.Notes()) _err << note << '\n';
      // The parser itself holds the parsed words, so saving has to follow Parse on the same
      // object.
      parser.SaveFinalDictionary(Output());
      _out << count << " words\n";
    });

    auto& parseFull = *_app.add_subcommand("parse-full", "Make a dictionary from one that carries its own syllables");
    parseFull.add_option("file", _input, "The full dictionary (JSON)")->required();
    parseFull.add_option("--out", _output, "The dictionary to write")->required();
    parseFull.callback([this] {
      LevelsDictionaryParser parser;
      const auto count = parser.ParseFull(TextFile::Read(_input)).size();
      parser.SaveFullFinalDictionary(Output());
      _out << count << " words\n";
    });

    auto& init = Command("init", "Name the workspace's dictionary and difficulties", Access::Change, [this] {
      // The dictionary is read before the generator is given its path, so a file that fails to
      // read stops the command with the workspace unchanged.
      const auto count = ReadDictionary(TextFile::Read(_input)).size();
      // An absolute path keeps its meaning when a later run starts from another folder.
      _generator.InitializeGenerator(std::filesystem::absolute(_input),
                                     ReadDifficulties(TextFile::Read(_difficulties)));
      _out << count << " words; difficulties: " << Join(_generator.LevelDifficulties(), ", ") << '\n';
    });
    init.add_option("dictionary", _input, "As 'parse' writes it")->required();
    init.add_option("--difficulties", _difficulties, "The list of difficulties (JSON)")->capture_default_str();
  }

  void AddListCommands() {
    Command("load", "Replace the list of levels with those of a database", Access::Change,
            [this] {
              _generator.LoadLevels(TextFile::Read(_input));
              _out << _generator.Levels().size() << " levels\n";
            })
        .add_option("database", _input)
        ->required();
    // ListText draws on `_random`, so what it says about play can differ from run to run unless
    // --seed is given.
    Command("list", "Print the list of levels, and how each plays", Access::Read,
            [this] { _out << ListText(_generator.Levels(), _random); });
    Command("add", "Put the level in work, with its clues, into the list", Access::Change, [this] {
      // Such a level could be neither opened again nor written.
      if (_generator.CurrentLevel().Syllables.empty()) {
        throw InvalidOperationException("The level has no words yet: draw some with 'words'.");
      }
      _generator.AddLevelToDatabase();
      _out << "Stored as level " << _generator.CurrentLevel().Index << '\n';
    });
    // Access is Read because the workspace does not change; the file written here is the database.
    Command("write", "Write the list of levels as a database", Access::Read, [this] { WriteDatabase(); })
        .add_option("database", _output)
        ->required();
  }

  void AddLevelCommands() {
    Edit("new", "Start an empty level", [this] { _generator.GenerateNewLevel(); });
    Edit("open", "Take a level of the list into work",
         [this] {
           // The throw matters beyond its message: it keeps Command from saving after a level was
           // not found.
           if (!_generator.LoadLevelById(_text))
             throw KeyNotFoundException(fmt::format("There is no level '{}'.", _text));
         })
        .add_option("id", _text)
        ->required();
    auto& words = Edit("words", "Draw new words for the level, and lay them out", [this] {
      // Size and difficulty are set before the draw, so that they already govern it. An option
      // left out keeps what the generator loaded from the workspace.
      if (_size) _generator.SetTableSize(*_size);
      if (!_text.empty()) _generator.OnDifficultyChanged(_text);
      _generator.GenerateLevelWords(_random);
    });
    words.add_option("--size", _size, "The board's side; kept for later runs");
    words.add_option("--difficulty", _text, "One of those that 'init' listed; kept for later runs");
    Edit("table", "Lay the same words out anew", [this] { _generator.GenerateSyllablesTable(_random); });
    Command("show", "Print the level in work", Access::Read, [this] { _out << LevelText(_generator); });
  }

  void AddCardCommands() {
    const auto onCard = [this](const char* name, const char* description, auto action) -> CLI::App& {
      // The action is copied into the callback, which runs after this helper has returned. The
      // card is looked up there as well, since its number is not known until the arguments are
      // parsed.
      auto& command = Edit(name, description, [this, action] { action(_generator.Card(_card)); });
      command.add_option("card", _card, "The card's number")->required();
      return command;
    };
    onCard("replace", "Put another word on the tiles of a card's word",
           [this](WordCard& card) { _generator.GenerateNewWord(card, _random); });
    onCard("clue", "Write a card's clue",
           [this](WordCard& card) {
             // The clue is checked before it is set, by the same rule that 'write' applies. That
             // command checks again because clues can also come from a loaded database.
             Within(fmt::format("Card {}", _card), [&] { CheckClue(_text); });
             card.SetFinalDefinition(_text);
           })
        .add_option("text", _text)
        ->required();
    onCard("meaning", "Show another meaning on a card", [this](WordCard& card) { card.OnVariantChanged(_meaning); })
        .add_option("number", _meaning)
        ->required();
  }

  void AddBuildCommand() {
    auto& build = *_app.add_subcommand("build", "Rebuild the shipped levels from the recipe, with its own seed");
    build.add_option("--content", _content, "The folder of the recipe and the word lists")->capture_default_str();
    build.add_option("--assets", _assets, "The folder to write to")->capture_default_str();
    // The recipe's folder is the only input, so --workspace and --seed have no effect on this
    // command.
    build.callback([this] {
      // The content is built before the first write, so a recipe that fails to build leaves the
      // assets as they were.
      for (const auto& [key, text] : BuildShippedContent(_content)) {
        WriteAtomically(std::filesystem::absolute(_assets) / key, text);
        _out << key << '\n';
      }
    });
  }

  std::ostream& _out;
  std::ostream& _err;
  // The parser keeps references to the members below, and its callbacks capture `this`, so the
  // object has to stay in place until the run is over.
  CLI::App _app{"Makes and edits Mornetta's levels.", "mornetta-levels"};
  LevelsGenerator _generator;
  // The zero is only a start value; Command replaces this generator before an action can draw from
  // it.
  Random _random{0};

  std::string _workspace = "levels.workspace.json";
  // Drawn anew for each LevelsTool, so runs differ unless --seed overrides it.
  std::uint64_t _seed = std::random_device()();
  std::string _difficulties = "content/difficulties.json";
  std::string _content = "content";
  std::string _assets = "assets";
  std::vector<std::string> _syllableLists;
  std::vector<std::string> _letterDictionaries;
  std::string _input;
  std::string _output;
  // Shared by 'open' for an id, 'words' for a difficulty and 'clue' for a clue. That works because
  // one run has one subcommand.
  std::string _text;
  // Empty when --size was not given, so that no number has to stand for that case.
  std::optional<int> _size;
  int _card = 0;
  int _meaning = 0;
};

}  // namespace

int RunLevelsTool(std::vector<std::string> arguments, std::ostream& out, std::ostream& err) {
  // A fresh tool for each call, so no option value or generator state is left from an earlier one.
  return LevelsTool(out, err).Run(std::move(arguments));
}

}  // namespace mornetta

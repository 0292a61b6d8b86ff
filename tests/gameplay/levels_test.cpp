/*
 * Checks how levels are read from JSON, looked up, played and saved. The first two tests hand
 * single texts to the level factory; the others share a fixture that writes level files to its
 * folders and whose Start builds a fresh engine with the level services. The folders outlive each
 * engine, so a second Start sees what the run before had pushed or stashed, and this stands for
 * closing and reopening the game. Logged errors gather in the engine until TakeErrors hands them
 * over, so the place of each such call decides which errors a check sees.
 */
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "engine/container/container.hpp"
#include "engine/locale/text.hpp"
#include "engine/ports/files.hpp"
#include "engine/scene/graphic.hpp"
#include "engine/signals/signal_bus.hpp"
#include "foundation/config/app_configs.hpp"
#include "foundation/config/booster_config.hpp"
#include "foundation/config/gameplay_configs.hpp"
#include "foundation/services/app_status_monitor.hpp"
#include "foundation/services/localization_service.hpp"
#include "foundation/signals/booster_signals.hpp"
#include "foundation/signals/declarations.hpp"
#include "foundation/signals/gameplay_signals.hpp"
#include "foundation/signals/ui_signals.hpp"
#include "foundation/storage/level_progress.hpp"
#include "foundation/storage/path_service.hpp"
#include "foundation/storage/user_data.hpp"
#include "gameplay/board/tile_signals.hpp"
#include "gameplay/levels/gameplay_canvas.hpp"
#include "gameplay/levels/level_database.hpp"
#include "gameplay/levels/level_finished_result.hpp"
#include "gameplay/levels/level_info_factory.hpp"
#include "gameplay/levels/level_loader.hpp"
#include "gameplay/levels/level_progress_storage.hpp"
#include "gameplay/levels/level_provider.hpp"
#include "gameplay/levels/level_sequence.hpp"
#include "gameplay/levels/loaded_level_info.hpp"
#include "support/failing_files.hpp"
#include "support/test_engine.hpp"
#include "support/test_levels.hpp"

namespace mornetta {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// Parses the text and gives it to the factory, so an empty result means that the JSON was well
// formed but the level was refused.
std::optional<LevelInfo> Read(std::string_view text) { return LevelInfoFactory::TryCreate(Json::Parse(text)); }

TEST(LevelInfoFactory, ReadsTheShapeOfABoardAndLowersItsCase) {
  TestEngine engine;
  // The accented capital checks that lowering works on letters beyond ASCII: "TÍ-Ger" must come
  // out as "tí-ger", both on the board and in the word.
  const auto flat = Read(ReplaceAll(TestLevels::kFlat, "ti-ger", "TÍ-Ger")).value();
  EXPECT_EQ(flat.Syllables().at(0).at(1), "tí");
  EXPECT_EQ(flat.Words().at(0).ToString(), "tí-ger: Big striped cat");

  // Side, number of layers and smoothness, packed in a tuple so that one comparison covers all
  // three.
  const auto shape = [](const LevelInfo& it) { return std::tuple(it.Size(), it.LayersCount(), it.SmoothLevel()); };
  EXPECT_EQ(shape(flat), std::tuple(3, 1, false));
  EXPECT_EQ(shape(Read(TestLevels::kStacked).value()), std::tuple(3, 2, false));
  EXPECT_EQ(shape(Read(TestLevels::kSmooth).value()), std::tuple(4, 2, true));
}

TEST(LevelInfoFactory, SkipsALevelThatCannotBePlayedAndSaysWhy) {
  TestEngine engine;
  const auto flatWith = [](const char* from, const char* to) { return ReplaceAll(TestLevels::kFlat, from, to); };
  // Each text breaks one rule of a level and is paired with a part of the message it must log. The
  // edits leave the rest of the level as it was. The last level has words that match its four
  // tiles, so that only the side of 2 is left to refuse.
  const std::pair<std::string, const char*> cases[] = {
      {flatWith(R"("id")", R"("name")"), "Can't get Level ID from JToken"},
      {R"({"id": "a", "words": []})", "Can't get syllables from JToken"},
      {flatWith(R"("words")", R"("answers")"), "Can't get words from JToken"},
      {flatWith(R"(ger", "on-)", R"(ger-on", ")"), "'flat' cannot be played: its rows"},
      {flatWith("on-cum-cu", "on--cu"), "'flat' cannot be played: it has an empty syllable"},
      {flatWith("on-cum-cu", "on-cu-cu"), "not exactly the syllables"},
      {flatWith("cu-cum-ber", "a-b-c-d-e-f-g"), "does not fit the dock"},
      {flatWith("[[", R"([["a"], [)"), "no smooth board of side 3"},
      {ReplaceAll(TestLevels::kSmooth, "[[", R"([["a"], [)"), "layers do not fit"},
      {R"({"id": "a", "syllables": [["a-b", "c-d"]], "words": [{"syllables": "a-b-c-d"}]})", "no board of side 2"},
  };
  // Exactly one error is expected for each text. TakeErrors empties the list, so a message left by
  // one case cannot satisfy the next.
  for (const auto& [text, message] : cases) {
    EXPECT_FALSE(Read(text)) << text;
    EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr(message)));
  }
}

// Holds the folders and the running engine for the level tests. A test may write more level files
// first, then calls Start, and may call it again to play a restart.
class Levels : public testing::Test {
 protected:
  // The standard test levels are written before a test body runs, so files that a test adds before
  // Start are found together with them.
  Levels() { TestLevels::Write(folders); }

  // Starts the game's level services, or starts them again on what they have saved.
  void Start() {
    // emplace would destroy the old engine too, but only after folders.Complete() had been
    // evaluated. The reset makes sure the old engine is gone before the folders are touched again.
    engine.reset();
    auto& container = engine.emplace(folders.Complete()).GetContainer();
    // The engine's container may already hold a bus; a second one is not bound over it.
    if (!container.Has<SignalBus>()) container.Bind<SignalBus>();
    container.BindInstance(LoadConfig<LevelsConfig>());
    container.BindInstance(LoadConfig<LivesConfig>());
    container.BindInstance(LoadConfig<BoosterConfig>());
    container.BindInstance(LoadConfig<LocalizationConfig>());
    container.BindInstance(LevelSequence::LoadShipped(LevelSequence::kMainKey, LevelType::Standard));
    container.BindReference(engine->NewCanvas().Add<AppStatusMonitor>());
    container.Bind<PathService>().As<BasePathService>();
    container.Bind<UserData>();
    container.Bind<LocalizationService>().As<ILocalizationService>();
    container.Bind<LevelProgressFactory>();
    // Eager, because the storage takes in a stash when it is constructed, and the tests expect
    // that to have happened by the end of Start, without asking for the storage first.
    container.Bind<LevelProgressStorage>().Eager();
    container.Bind<LevelDatabase>();
    container.Bind<LevelProvider>();
    container.Bind<LevelLoader>().Driven();
    // Both groups of signals are declared before Initialize, which brings the eager services to
    // life.
    DeclareSignals(Get<SignalBus>());
    DeclarePlaySignals(Get<SignalBus>());
    container.Initialize();
    // The database is filled in a step of its own, after the container is ready. Until then a
    // lookup by id has no levels to find.
    Get<LevelDatabase>().Initialize();
  }

  template <class T>
  T& Get() {
    // Resolves from the engine of the latest Start. A reference taken before another Start belongs
    // to the engine that was destroyed and must be fetched again.
    return engine->GetContainer().Resolve<T>();
  }
  LevelProvider& Provider() { return Get<LevelProvider>(); }
  LevelProgressStorage& Storage() { return Get<LevelProgressStorage>(); }

  // The flat level after its first word, "ti-ger".
  std::shared_ptr<LevelProgress> OneWordFound() { return WordsFound(1); }
  // The flat level after "ti-ger" and, from two on, "lem-on".
  std::shared_ptr<LevelProgress> WordsFound(int count) {
    // Count must be 1 or 2. With 1 the found syllables are "ti" and "ger" and three words are
    // left; with 2 they are all four and "lem-on" leaves the list as well. Cells and words have to
    // agree like this, or the record is refused when it is pulled.
    const auto level = Provider().GetLevelById("flat");
    std::vector<std::string> found{"ti", "ger", "lem", "on"};
    found.resize(2 * static_cast<std::size_t>(count));
    std::vector<CellRawData> cells;
    for (const auto& tile : level.Syllables().front())
      cells.push_back({tile, std::ranges::find(found, tile.ToString()) != found.end()});
    std::vector<WordRawData> words{{"lem-on", "?"}, {"pen-cil", "?"}, {"cu-cum-ber", "?"}};
    // Drops the first count - 1 words: none for 1, "lem-on" for 2. A count of 0 would step before
    // the start of the list.
    words.erase(words.begin(), words.begin() + count - 1);
    auto progress = Storage().PullNew("flat");
    // Must equal the side of the flat level, since a record with another side is not continued.
    progress->SetLevelSize(3);
    progress->SetCells(cells);
    progress->SetWords(words);
    return progress;
  }

  // Puts the flat level in play, whatever the progress says about its own level id. A null
  // progress starts it without a saved state. The loaded level is returned so that a test can look
  // at the progress it works on.
  std::shared_ptr<LoadedLevelInfo> Play(std::shared_ptr<LevelProgress> progress) {
    auto level = LoadedLevelInfo::StandardLevel(0, Provider().GetLevelById("flat"), std::move(progress), false);
    Get<LevelLoader>().LoadLevel(level);
    return level;
  }

  // Declared before the engine and therefore destroyed after it, so the engine can still reach its
  // files while it shuts down.
  TestFolders folders;
  std::optional<TestEngine> engine;
};

TEST_F(Levels, TheDatabaseKeepsTheLaterOfTwoLevelsSkipsABrokenOneAndNamesABrokenDocument) {
  // The doubled braces are an escape of fmt and give a plain {}, an item without an id. The second
  // item is the smooth level under the id "flat", so side 4 instead of 3 tells which of the two
  // levels was kept.
  folders.WriteAsset("levels/Rare Level Database EN.json",
                     fmt::format("[{{}}, {}]", ReplaceAll(TestLevels::kSmooth, "smooth", "flat")));
  // Of these three items only the last, with the id "b", is to be taken. Items are numbered from 0
  // in the messages, hence broken.json[0] and broken.json[1].
  folders.WriteAsset("levels/broken.json", fmt::format(R"([{{"id": "a", "syllables": 3}}, {}, {}])",
                                                       ReplaceAll(TestLevels::kFlat, R"("hint_order": 0)", "[]"),
                                                       ReplaceAll(TestLevels::kBanana, "banana", "b")));
  folders.WriteAsset("levels/not a list.json", R"({"id": "a"})");
  Start();
  EXPECT_EQ(Provider().GetLevelById("flat").Size(), 4);
  EXPECT_THAT(engine->TakeErrors(),
              ElementsAre(HasSubstr("Level ID"), HasSubstr("Current key already added, potential bug: flat")));
  Get<LevelDatabase>().LoadLevels("broken.json");
  EXPECT_EQ(Provider().GetLevelById("b").WordsCount(), 4);
  // The "flat" loaded earlier stays in place when an item of a later document is left out.
  EXPECT_EQ(Provider().GetLevelById("flat").Size(), 4);
  EXPECT_THAT(engine->TakeErrors(),
              ElementsAre(HasSubstr("broken.json[0] is left out"), HasSubstr("broken.json[1] is left out")));
  // A document that is no list at all is an exception rather than a logged error, and the
  // exception names the document.
  EXPECT_THAT([&] { Get<LevelDatabase>().LoadLevels("not a list.json"); },
              ThrowsMessage<FormatException>(HasSubstr("not a list.json")));

  // With rare levels switched off, filling the database anew leaves out the rare document, and
  // "flat" is the board of side 3 again.
  Get<LevelsConfig>().UpdateData({.IsRareLevelsEnabled = false});
  Provider().InitializeLevelDatabase();
  EXPECT_EQ(Provider().GetLevelById("flat").Size(), 3);

  // After a change of language the same sequence must still find its first level, now in the
  // Spanish database, without an error.
  Localization().Select("es");
  Provider().InitializeLevelDatabase();
  EXPECT_EQ(Provider().GetLevelAt(0, LevelType::Standard).Id(), Get<LevelSequence>().GetLevelId(0));
  EXPECT_THAT(engine->TakeErrors(), IsEmpty());
}

TEST_F(Levels, ADocumentIsReadForAsLongAsAFrameAllowsAndOneLevelAtLeast) {
  std::string levels;
  for (int index = 0; index < 5; ++index) {
    // The first item opens the list with "[" and the others begin with a comma; the closing
    // bracket is added when the file is written.
    levels +=
        fmt::format("{}{}", index ? "," : "[", ReplaceAll(TestLevels::kSmooth, "smooth", fmt::format("many{}", index)));
  }
  folders.WriteAsset("levels/many.json", levels + "]");
  Start();
  auto& database = Get<LevelDatabase>();

  // With no time allowed, each frame still reads one level, or reading would not end. Right after
  // the call nothing can be found yet, and the five levels take five frames.
  const auto reading = database.LoadLevelsAsync("many.json", Seconds::zero());
  EXPECT_FALSE(reading.IsCompleted());
  EXPECT_FALSE(database.Contains("many0"));
  engine->Await(reading);
  EXPECT_EQ(database.ReadingFrames(), 5);
  EXPECT_TRUE(database.Contains("many4"));

  // An hour is more than enough for one frame, so the task is complete when the call returns. The
  // counter keeps its earlier value and goes from 5 to 6.
  const auto atOnce = database.LoadLevelsAsync("many.json", 1h);
  EXPECT_TRUE(atOnce.IsCompleted());
  EXPECT_EQ(database.ReadingFrames(), 6);
}

// Stands in front of the current `Files()` for as long as it lives, where one file is too large to be read whole.
class PartsOnlyFiles : public ForwardingFiles {
 public:
  // Takes the bare name of the file to refuse, without its folder.
  explicit PartsOnlyFiles(std::string name) : _name(std::move(name)) {}

  using IFiles::Read;
  // Refuses a whole read of the named file and passes every other path on to the real files.
  // Reading the same file in parts uses other calls, which are not overridden here, so a load
  // succeeds only if it goes that way.
  std::string Read(const Path& path, std::uintmax_t most) const override {
    if (path.filename() == _name) throw IoException("Too large to be read whole: " + path.string());
    return Real().Read(path, most);
  }

 private:
  std::string _name;
};

// All that a level holds, as text.
std::vector<std::string> Described(const LevelInfo& level) {
  // The id comes first, then one text per layer, then one per word. The hint order is added by
  // hand because a word's ToString gives only its syllables and clue. A failed comparison of two
  // such lists shows the text that differs.
  std::vector<std::string> parts{level.Id()};
  for (const auto& layer : level.Syllables()) {
    parts.push_back(fmt::format("{}", fmt::join(layer, " ")));
  }
  for (const auto& word : level.Words()) parts.push_back(fmt::format("{} / {}", word.ToString(), word.HintOrder()));
  return parts;
}

TEST_F(Levels, ADocumentLargerThanAPartGivesEveryLevelAsTheParserReadsItAndKeepsNoneOfItWhenItBreaksOff) {
  // Texts that hold what parts a list, escapes, letters of more than a byte and one by its code, which the parser
  // reads; a level twice; a broken and an unplayable one; more than a megabyte in all.
  std::vector<std::string> items;
  for (int index = 0; index < 1200; ++index) {
    // Item 7 takes the id of item 3, so "many3" occurs twice and "many7" not at all.
    auto level = ReplaceAll(TestLevels::kSmooth, R"("smooth")", fmt::format(R"("many{}")", index == 7 ? 3 : index));
    level = ReplaceAll(level, "Big striped cat",
                       fmt::format(R"(Big \"striped\" [cat], 12\" [long], {{{}}} \\ \/ \t é{})", index,
                                   index % 100 == 5 ? R"( \u00e9)" : ""));
    level = ReplaceAll(level, R"("Soft headrest", "hint_order": 0)",
                       fmt::format(R"("Soft headrest", "hint_order": {})", index % 4));
    // A number where a word's syllables should be makes item 11 unreadable. Item 12 can be read,
    // but with "la" taken out of "ko-a-la" it can no longer be played.
    if (index == 11) level = ReplaceAll(level, R"("syllables": "ti-ger")", R"("syllables": 3)");
    if (index == 12) level = ReplaceAll(level, "ko-a-la", "ko-a");
    items.push_back(std::move(level));
  }
  // The byte order mark, the space before the list, the CRLF between items and the final newline
  // are all to be passed over by the reader.
  const std::string document = fmt::format("\xEF\xBB\xBF [{}]\n", fmt::join(items, ",\r\n"));
  // Guards the test itself: at a megabyte or less, the document might not need a second part.
  ASSERT_GT(document.size(), std::size_t{1} << 20);
  folders.WriteAsset("levels/large.json", document);
  // The length comes from the text with "many", while "other" is one letter longer in each of the
  // 1200 items. The cut therefore takes at least 1600 bytes off the end, and the list is not
  // closed.
  folders.WriteAsset("levels/broken off.json", ReplaceAll(document, "many", "other").substr(0, document.size() - 400));
  Start();
  // Throws away what Start logged, so that the check below sees the errors of the load alone.
  engine->TakeErrors();
  {
    const PartsOnlyFiles partsOnly("large.json");
    Get<LevelDatabase>().LoadLevels("large.json");
  }
  // The repeated "many3" is item 7 but is reported after items 11 and 12. Levels are thus added
  // only once the document has been read to its end.
  EXPECT_THAT(engine->TakeErrors(), ElementsAre(HasSubstr("large.json[11] is left out"), HasSubstr("many12"),
                                                HasSubstr("Current key already added, potential bug: many3")));
  for (std::size_t index = 0; index < items.size(); ++index) {
    // Item 3 was replaced by item 7 under the same id, and items 11 and 12 were left out. Item 7
    // itself is compared, as "many3".
    if (index == 3 || index == 11 || index == 12) continue;
    // The same text read by the ordinary parser serves as the measure for the level that was read
    // in parts.
    const auto expected = LevelInfoFactory::TryCreate(Json::Parse(items[index])).value();
    const auto found = Get<LevelDatabase>().TryGetLevelInfo(expected.Id());
    ASSERT_TRUE(found) << expected.Id();
    ASSERT_EQ(Described(*found), Described(expected));
  }
  EXPECT_FALSE(Get<LevelDatabase>().Contains("many11"));
  EXPECT_FALSE(Get<LevelDatabase>().Contains("many12"));

  EXPECT_THAT([&] { Get<LevelDatabase>().LoadLevels("broken off.json"); },
              ThrowsMessage<FormatException>(HasSubstr("broken off.json")));
  // "other0" stood whole at the front, long before the break, yet must not be kept. Levels of the
  // earlier load are not affected.
  EXPECT_FALSE(Get<LevelDatabase>().Contains("other0"));
  EXPECT_TRUE(Get<LevelDatabase>().Contains("many0"));
}

TEST_F(Levels, ASequenceComesRoundAgainAndPassesOverUnknownLevels) {
  Start();
  auto& sequence = Get<LevelSequence>();
  // Asks for the levels at the indices from 0 up to count - 1 and lists their ids.
  const auto played = [&](int count) {
    std::vector<std::string> ids;
    for (int index = 0; index < count; ++index) ids.push_back(Provider().GetLevelAt(index, LevelType::Standard).Id());
    return ids;
  };
  // A level that the database left out takes no index, and none comes twice in its place.
  sequence.UpdateData({{{"gone"}, {"flat"}, {"gone too"}, {"stacked", true}, {"smooth"}}});
  EXPECT_THAT(played(4), ElementsAre("flat", "stacked", "smooth", "flat"));
  // Index 1 is counted after "gone" was passed over, so the hard mark belongs to "stacked". In the
  // list as written, index 1 would be "flat".
  EXPECT_TRUE(Provider().IsHardLevel(1, LevelType::Standard));
  EXPECT_FALSE(Provider().IsHardLevel(2, LevelType::Standard));
  EXPECT_THAT(engine->TakeErrors(), ElementsAre(HasSubstr("'gone'"), HasSubstr("'gone too'")));
  EXPECT_THAT(played(3), ElementsAre("flat", "stacked", "smooth"));
  EXPECT_THAT(engine->TakeErrors(), IsEmpty()) << "each once";

  sequence.UpdateData({{{"flat"}, {"stacked", true}, {"gone"}}});
  // Two known levels remain, so index 7 gives 7 % 2 = 1, "stacked", and its hard mark comes along.
  EXPECT_EQ(Provider().GetLevelAt(7, LevelType::Standard).Id(), "stacked");
  EXPECT_TRUE(Provider().IsHardLevel(7, LevelType::Standard));
  // Index 1 still lies in the first round of two levels, and index 2 begins the second.
  EXPECT_FALSE(Provider().IsRoundRobin(1, 9, LevelType::Standard));
  EXPECT_TRUE(Provider().IsRoundRobin(2, 0, LevelType::Standard));
  // The ids passed in are the ones to avoid. When that rules out the whole sequence, the call
  // still returns one of its levels instead of failing.
  EXPECT_EQ(sequence.GetRandomLevelId({"flat", "gone"}), "stacked");
  EXPECT_TRUE(sequence.Contains(sequence.GetRandomLevelId({"flat", "gone", "stacked"})));

  EXPECT_EQ(Provider().GetLevelAt(2, LevelType::Standard).Id(), "flat");
  // "gone" was reported under the earlier list, and a new list that names it again does not repeat
  // the message.
  EXPECT_THAT(engine->TakeErrors(), IsEmpty());
  // Three failures are kept apart: a type for which no sequence was bound, a sequence of which no
  // level is known, and an empty sequence.
  EXPECT_THROW(Provider().GetLevelAt(0, LevelType::Rare), ArgumentException);
  sequence.UpdateData({{{"gone"}}});
  EXPECT_THROW(Provider().GetLevelAt(0, LevelType::Standard), KeyNotFoundException);
  sequence.UpdateData({});
  EXPECT_THROW(Provider().GetLevelAt(0, LevelType::Standard), InvalidOperationException);
}

TEST_F(Levels, ARareLevelIsDueFromItsStartLevelOnceTheCountdownHasRunOut) {
  Start();
  Get<LevelsConfig>().UpdateData({.IsRareLevelsEnabled = true, .RareLevelsStartLevel = 5, .RareLevelsInterval = 2});
  auto& user = Get<UserData>();
  // Sets the countdown to its end, so that only the start level decides in the next two checks.
  user.ResetRareLevelPostponement();
  user.SetLevelIndex(4);
  EXPECT_EQ(Provider().GetCurrentLevelType(), LevelType::Standard);
  user.SetLevelIndex(5);
  EXPECT_EQ(Provider().GetCurrentLevelType(), LevelType::Rare);
  user.PostponeRareLevel();
  EXPECT_EQ(Provider().GetCurrentLevelType(), LevelType::Standard);

  user.ResetRareLevelPostponement();
  // The new data replaces the old, so the start level is given again. The switch turns the current
  // type back to Standard, but whether a rare level is expected at 5 does not depend on it.
  Get<LevelsConfig>().UpdateData({.IsRareLevelsEnabled = false, .RareLevelsStartLevel = 5});
  EXPECT_EQ(Provider().GetCurrentLevelType(), LevelType::Standard);
  EXPECT_TRUE(Provider().IsRareLevelExpected(5));
}

TEST_F(Levels, ALevelInPlayIsStashedOnPauseAndContinuedAtTheNextStart) {
  Start();
  Play(OneWordFound());
  // Pausing the application is what writes the stash; the level is not pushed here.
  Application().SetPaused(true);
  Start();
  EXPECT_FALSE(std::filesystem::exists(folders.Data() / "level_progress_stash.sav"));
  // The first restart took the stash in and removed the file. The second shows that the progress
  // now comes from the saved map.
  Start();
  // One word of the four is found, which makes 1 / 4 = 0.25.
  EXPECT_EQ(Storage().HasProgress("flat"), 0.25F);
  EXPECT_EQ(Storage().Pull("flat")->Cells(), OneWordFound()->Cells());
  // Under the same key but for another level the record does not count, and a progress without
  // cells comes back.
  EXPECT_FALSE(Storage().Pull("flat", "banana")->Cells());
}

// The stash is the only copy of the moves since the level was last saved, until the saved map that takes them in is
// on the disk: whichever one operation of the disk fails, they are there at the next start.
TEST_F(Levels, AStashStaysUntilTheSaveThatTakesItInHasReachedTheDisk) {
  // Constructing a second storage runs the same taking in of the stash as a start does, but with
  // the failing disk in place. The other change pushes the stashed moves.
  const std::pair<std::string, std::function<void(std::shared_ptr<LevelProgress>)>> changes[] = {
      {"the start that takes it in",
       [&](auto) { LevelProgressStorage(Get<LevelProgressFactory>(), Get<LevelDatabase>(), Get<BasePathService>()); }},
      {"a push", [&](auto moved) { Storage().Push(moved); }},
  };
  for (const auto& [what, change] : changes) {
    // Moves the failure one disk operation further each round and ends with the first round in
    // which nothing failed, so no number of operations has to be known here.
    for (int operation = 1;; ++operation) {
      SCOPED_TRACE(fmt::format("{}, failing at operation {}", what, operation));
      Start();
      // The save holds one word and the stash two. Afterwards 0.5 means that the stash survived,
      // while 0.25 would mean that the second word was lost.
      Storage().Push(OneWordFound());
      const auto moved = WordsFound(2);
      Storage().Stash(*moved);
      bool failed = false;
      {
        const FailingFiles dying(operation);
        change(moved);
        // Asked before the block ends, because the failing files are gone after it.
        failed = dying.HasFailed();
      }
      engine->TakeErrors();
      Start();
      EXPECT_EQ(Storage().HasProgress("flat"), 0.5F);
      EXPECT_FALSE(std::filesystem::exists(folders.Data() / "level_progress_stash.sav"));
      if (!failed) break;
    }
  }
}

TEST_F(Levels, ADroppedLevelDoesNotComeBackFromTheStash) {
  // Stashes without pushing, drops, and starts again. Progress found then can only have come from
  // the stash.
  const auto comesBackAfter = [&](const std::function<void()>& drop) {
    Start();
    Storage().Stash(*OneWordFound());
    drop();
    Start();
    return Storage().HasProgress("flat").has_value();
  };
  EXPECT_TRUE(comesBackAfter([&] { Storage().Dump({"banana"}); }));
  EXPECT_FALSE(comesBackAfter([&] { Storage().Dump({"banana", "flat"}); }));
  EXPECT_FALSE(comesBackAfter([&] { Storage().DumpAll(); }));
}

TEST_F(Levels, ARecordThatCannotBeContinuedCountsAsNoProgress) {
  Start();
  // Wraps a change to the list of cells: copies the cells out, changes the copy and sets it back
  // into the record.
  const auto changeCells = [](auto change) {
    return [=](LevelProgress& it) {
      auto cells = *it.Cells();
      change(cells);
      it.SetCells(cells);
    };
  };
  const std::function<void(LevelProgress&)> damages[] = {
      [](auto& it) { it.SetWords({}); },
      [](auto& it) { it.SetWords({{"lem-on", "?"}}); },
      [](auto& it) { it.SetLevelSize(4); },
      [](auto& it) { it.AddLives(-3); },
      [](auto& it) { PopulateJson(R"({"level_id": "gone"})", it); },
      changeCells([](auto& cells) { cells.erase(cells.begin() + 1); }),
      changeCells([](auto& cells) { cells[1].Syllable.clear(); }),
      changeCells([](auto& cells) { cells[0].HintOrder = 4; }),
  };
  for (const auto& damage : damages) {
    // The distance from the start of the array is the number of the case, shown when a check
    // fails.
    SCOPED_TRACE(&damage - damages);
    const auto progress = OneWordFound();
    Storage().Push(progress);
    // Pull hands out the very object that was pushed, so damage done through this pointer reaches
    // the record in the storage.
    ASSERT_EQ(Storage().Pull("flat"), progress);
    damage(*progress);
    EXPECT_FALSE(Storage().HasProgress("flat"));
    EXPECT_NE(Storage().Pull("flat"), progress);
    // Play loads "flat" in every case, so the record that names another level is not tried there.
    if (progress->LevelId() == "flat") EXPECT_FALSE(Play(progress)->TryGetLevelProgress(true));
  }
}

TEST_F(Levels, TimeCountsOnlyWhileTheLevelIsPlayed) {
  Start();
  const auto progress = Play(OneWordFound())->LevelProgress();
  engine->Run(1.25s);
  Get<SignalBus>().Fire<PauseDialogShown>();
  engine->Run(10s);
  Get<SignalBus>().Fire<PauseDialogClosed>();
  engine->Run(1.25s);
  Get<LevelLoader>().UnloadLevel();
  engine->Run(10s);
  // 1.25 s before and 1.25 s after the dialog make 2.5 s, rounded up to 3. Rounding each stretch
  // by itself would give 2 or 4, so fractions are carried over the pause. The 10 s in the dialog
  // and the 10 s after unloading do not count.
  EXPECT_EQ(progress->TimeSpent(), 3);
}

TEST_F(Levels, TheCanvasFollowsTheLevelEvenInTheMiddleOfAFade) {
  Start();
  const auto& group = engine->NewCanvas().Add<GameplayCanvas>().GetNode().Require<CanvasGroup>();
  EXPECT_EQ(group.Alpha(), 0);
  Play(nullptr);
  // Unloads while the canvas is still fading in. If that fade went on beside the new one, the
  // alpha would not settle at 0.
  engine->Run(0.1s);
  Get<LevelLoader>().UnloadLevel();
  engine->Run(0.3s);
  EXPECT_EQ(group.Alpha(), 0);
  Play(nullptr);
  engine->Run(0.3s);
  EXPECT_EQ(group.Alpha(), 1);
}

}  // namespace
}  // namespace mornetta

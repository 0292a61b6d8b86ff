/*
 * Plays single levels on the real board to check docking, dragging, submitting, hints, clues and
 * shuffles. Most tests open a level of their own directly, with a progress object that they keep
 * in order to read mistakes, shuffles and hints from it. Input goes in as taps and drags or, where
 * an exact moment matters, as signals and raw pointer events. The results are read from the screen
 * and from the dock and board behind it. The last test cuts animations short at many frames and
 * looks for anything left running.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/locale/text.hpp"
#include "engine/scene/scene.hpp"
#include "engine/signals/signal_bus.hpp"
#include "foundation/services/currency_service.hpp"
#include "foundation/storage/level_progress.hpp"
#include "foundation/storage/user_data.hpp"
#include "foundation/ui/ui_service.hpp"
#include "gameplay/board/tile_signals.hpp"
#include "gameplay/dock/dock.hpp"
#include "gameplay/levels/level_info_factory.hpp"
#include "gameplay/levels/level_loader.hpp"
#include "gameplay/levels/loaded_level_info.hpp"
#include "gameplay/scene/app_core.hpp"
#include "gameplay/views/board.hpp"
#include "gameplay/views/cell_drag_view.hpp"
#include "gameplay/views/cell_view.hpp"
#include "play/play_fixture.hpp"
#include "support/made_up_levels.hpp"
#include "support/test_levels.hpp"

namespace mornetta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Phase = PointerInput::Phase;

LevelInfo Level(std::string_view json) { return LevelInfoFactory::TryCreate(Json::Parse(json)).value(); }

class Puzzle : public PlayTest {
 protected:
  // Plays the given level whatever `playerAtLevel` says; that number is just the saved position of
  // the player, which settings with a minimum level look at. Lives are switched off so that they
  // cannot get in the way.
  void Open(const LevelInfo& level, int playerAtLevel = 1) {
    folders.PatchAsset("config/lives.json", R"({"use_lives_system": false})");
    StartAtLevel(playerAtLevel);
    progress = LevelProgressFactory().Create(level.Id(), level.Id());
    Resolve<AppCore>().GoToGame(LoadedLevelInfo::StandardLevel(1, level, progress, false));
    // Board and dock are looked up after the change to the game, when the level's scene is there
    // to provide them.
    board = Resolve<Board>();
    dock = Resolve<Dock>();
    Wait(1s);
    WaitForPuzzle();
  }

  // Swaps the level under the screen, with or without what has been played.
  void Reload(bool keepProgress) {
    auto& loader = Resolve<LevelLoader>();
    // The level has to be fetched before the unloading, so that the same one can be loaded again.
    const auto level = loader.LoadedLevelInfo();
    loader.UnloadLevel();
    // The member is replaced along with the level's own progress, so tests go on reading the one
    // in use.
    if (!keepProgress) level->SetProgress(progress = LevelProgressFactory().Create(level->Id(), level->Id()));
    loader.LoadLevel(level);
  }

  template <class Signal>
  void Fire(const Signal& signal = {}) {
    Resolve<SignalBus>().Fire(signal);
  }
  // Sends the approval directly, past the buttons and the stock. The `true` marks the booster as
  // free.
  void Use(BoosterName booster) { Fire(BoosterApplicationApproved{booster, true}); }

  // Finds a node whether or not it can be tapped and does not wait for it to rest, unlike `Press`.
  // That allows taps on locked tiles and on tiles still in motion.
  Vec2 PlaceOf(std::string_view name) {
    const Node* node = CurrentScene().Root().Find(name);
    if (!node) throw Exception("There is no " + std::string(name));
    return GetEngine().ScreenRect(*node).Center();
  }
  void TapOn(std::string_view name) { GetEngine().Tap(PlaceOf(name)); }
  void DragTo(std::string_view name, Vec2 place) {
    GetEngine().Drag(PlaceOf(name), place);
    // Gives the dropped tile time to reach its slot or to fly home.
    Wait(0.5s);
  }

  // As the player reads it, from the left.
  std::string Docked() {
    // Reads the dock by the position of the tiles on the screen, then checks that the dock's own
    // list has the same order. Tiles must have settled first, since each is expected exactly on
    // its slot.
    auto tiles = Look().With("CellDragView");
    std::ranges::sort(tiles, {}, [](const NodeView& tile) { return tile.rect.x; });
    std::vector<std::string> syllables;
    std::vector<CellDragView*> views;
    for (const auto& tile : tiles) {
      views.push_back(tile.node->Get<CellDragView>());
      syllables.push_back(views.back()->Syllable());
      EXPECT_EQ(tile.node->LocalPosition(), Vec2(0)) << tile.name << " is off its slot";
    }
    EXPECT_EQ(views, dock->DockedTiles());
    return Join(syllables, "-");
  }

  std::vector<std::string> Clues() {
    std::vector<std::string> clues;
    for (const auto& view : Look().nodes) {
      if (view.name == "Clue Text") clues.push_back(*view.text);
    }
    return clues;
  }

  std::shared_ptr<LevelProgress> progress;
  Ref<Board> board;
  Ref<Dock> dock;
};

TEST_F(PlayTest, ALevelOfTheWrongShapeIsLeftOutAndTheRestOfItsDatabasePlays) {
  // Puts text where the level's `hint_order` should be a number, which spoils this one level and
  // leaves the JSON itself readable.
  const auto broken = ReplaceAll(TestLevels::kFlat, R"("hint_order": 0}]})", R"("hint_order": "none"}]})");
  TestLevels::Write(folders, {broken, TestLevels::kBanana, TestLevels::kStacked});
  ExpectError("Level Database EN.json[0] is left out");
  AllowError("'flat'");
  StartAtLevel(1);
  EnterLevel();
  EXPECT_EQ(Resolve<LevelLoader>().LoadedLevelInfo()->Id(), "banana");
  SolveLevel();
  // The level after it comes next, not the same one again at the index of the one left out.
  Press("GoToNextLevel");
  WaitForPuzzle();
  EXPECT_EQ(Resolve<LevelLoader>().LoadedLevelInfo()->Id(), "stacked");
  // With "flat" left out, "banana" moves to index 0 and "stacked" to 1.
  EXPECT_EQ(Resolve<LevelLoader>().LoadedLevelInfo()->LevelIndex(), 1);
}

TEST_F(Puzzle, TapsMoveFreeTilesIntoTheDockAndBack) {
  Open(Level(TestLevels::kFlat));
  EXPECT_THAT(Clues(), ElementsAre("Big striped cat", "Sour yellow fruit", "It needs sharpening"));
  // Another tile still shuts this one in, so it cannot be tapped.
  EXPECT_FALSE(CanPress("Cell [cum] 1 1"));

  // The locked "cum" and the second tap on "ti" must change nothing, so five taps dock three
  // tiles.
  for (const auto* tile : {"Cell [cum] 1 1", "Cell [ti] 1 0", "Cell [ti] 1 0", "Cell [on] 0 1", "Cell [ger] 2 0"}) {
    TapOn(tile);
  }
  Wait(0.5s);
  EXPECT_EQ(Docked(), "ti-on-ger");
  EXPECT_FALSE(CanPress("Cell [ti] 1 0"));

  // The second tap comes while the gap is still closing.
  TapOn("Tile [on]");
  TapOn("Cell [pen] 0 2");
  Wait(0.5s);
  EXPECT_EQ(Docked(), "ti-ger-pen");
  EXPECT_TRUE(CanPress("Cell [on] 0 1"));

  // Three tiles are docked already and four more are tapped. The dock ends at six, and "cil" stays
  // out.
  DockTiles("lem-on-cu-cil");
  Wait(0.5s);
  EXPECT_EQ(Docked(), "ti-ger-pen-lem-on-cu");
}

TEST_F(Puzzle, DraggedTilesStayAtThePointerAndLandWhereTheyAreDropped) {
  Open(Level(TestLevels::kFlat));
  const Vec2 nowhere(270, 800);
  // Pointer down and move without an up keep the tile in the air, so its position under the
  // pointer can be measured.
  GetEngine().Send(PointerInput{Phase::Down, PlaceOf("Cell [ti] 1 0")});
  GetEngine().Send(PointerInput{Phase::Move, nowhere});
  EXPECT_LT(SquaredDistance(PlaceOf("Tile [ti]"), nowhere), 1);
  // Losing the focus in the middle of a drag must send the tile home, although the pointer was
  // never released.
  Do("app blur");
  Do("app focus");
  Wait(0.5s);
  EXPECT_EQ(Docked(), "");

  DragTo("Cell [ti] 1 0", PlaceOf("Dock"));
  DragTo("Cell [ger] 2 0", PlaceOf("Dock"));
  // Dropped on a docked tile, "on" takes that slot and moves "ger" to the right. The locked "cum"
  // cannot be dragged, and "lem", dropped outside the dock, goes back to the board.
  DragTo("Cell [on] 0 1", PlaceOf("Tile [ger]"));
  DragTo("Cell [cum] 1 1", PlaceOf("Dock"));
  DragTo("Cell [lem] 0 0", nowhere);
  EXPECT_EQ(Docked(), "ti-on-ger");

  DragTo("Tile [ger]", PlaceOf("Tile [ti]"));
  // The same rule inside the dock: "ger" takes the first slot, and the other two move on in their
  // order.
  EXPECT_EQ(Docked(), "ger-ti-on");
  DragTo("Tile [ti]", nowhere);
  EXPECT_EQ(Docked(), "ger-on");
  EXPECT_TRUE(CanPress("Cell [ti] 1 0"));
}

TEST_F(Puzzle, AWrongWordGoesBackAndARightOneOpensTheBoard) {
  Open(Level(TestLevels::kFlat));
  // The right tiles of "tiger" in the wrong order, which must be refused.
  DockTiles("ger-ti");
  PressSubmit();
  // A second submit during the same turn must not count as a second mistake.
  Fire<SubmitRequested>();
  WaitForPuzzle();
  Wait(0.1s);
  EXPECT_EQ(Docked(), "");
  EXPECT_EQ(progress->Mistakes(), 1);

  SolveWord();
  EXPECT_EQ(Look().Find("Cell [ti] 1 0"), nullptr);
  EXPECT_TRUE(CanPress("Cell [cum] 1 1"));
  // The solved clue is gone, the others move up, and a new one joins at the end now that "cum" is
  // free.
  EXPECT_THAT(Clues(), ElementsAre("Sour yellow fruit", "It needs sharpening", "Long, green and cool"));

  Reload(true);
  WaitForPuzzle();
  // The two tiles of "tiger" stay away after a reload with the same progress.
  EXPECT_EQ(Look().With("CellView").size(), 7U);
  SolveLevel();
  WaitForState("LevelCompleteState");
  Wait(1s);
  EXPECT_EQ(Look().Find("Dock"), nullptr);
}

TEST_F(Puzzle, InputIsBackWhileTheCluesThatCannotBeBuiltLeave) {
  // "Tiger" takes the free "ger", and the other one stays shut in the middle.
  Open(Level(R"({"id": "withdrawal", "syllables": [["ti-lem-ger", "on-ger-bil", "on-cil-pen"]],
    "words": [{"syllables": "ti-ger", "clue": "Big striped cat", "hint_order": 0},
              {"syllables": "ger-bil", "clue": "Small pet rodent", "hint_order": 0},
              {"syllables": "lem-on", "clue": "Sour yellow fruit", "hint_order": 0},
              {"syllables": "on-cil-pen", "clue": "Made up", "hint_order": 0}]})"));
  ASSERT_THAT(Clues(), ElementsAre("Big striped cat", "Small pet rodent", "Sour yellow fruit"));
  DockTiles("ti-ger");
  PressSubmit();
  // The found clue takes 1.2 s to go, and the board rests for 0.5 s after it.
  Wait(1.6s);
  EXPECT_FALSE(Input().IsEnabled());
  // 1.2 + 0.5 makes 1.7 seconds: input is still off at 1.6 and must be back at 1.75.
  Wait(0.15s);
  EXPECT_TRUE(Input().IsEnabled());
  // The clue for "gerbil" can no longer be built but is still listed, as its leaving has just
  // begun while the player may already act.
  EXPECT_THAT(Clues(), ElementsAre("Small pet rodent", "Sour yellow fruit"));
  TapOn("Cell [lem] 1 0");
  Wait(0.5s);
  EXPECT_EQ(Docked(), "lem");
  WaitForPuzzle();
  // Once the board rests, the withdrawn clue has given its place to the next word.
  EXPECT_THAT(Clues(), ElementsAre("Sour yellow fruit", "Made up"));
}

TEST_F(Puzzle, ATileTakenWhileTheLastCluesLeaveGoesBackForTheShuffle) {
  // Once "tiger" is found, "gerbil" cannot be built, and every other word needs a tile of the layer below.
  Open(Level(R"({"id": "stall", "syllables": [["ti-lem-ger", "on-ger-bil", "cu-cil-pen"],
                                                 ["ze-bra-ro", "bot-mu-sic", "ka-la-fly"]],
    "words": [{"syllables": "ti-ger", "clue": "Big striped cat", "hint_order": 0},
              {"syllables": "ger-bil", "clue": "Small pet rodent", "hint_order": 0},
              {"syllables": "lem-mu", "clue": "One", "hint_order": 0},
              {"syllables": "on-sic", "clue": "Two", "hint_order": 0},
              {"syllables": "cu-ka", "clue": "Three", "hint_order": 0},
              {"syllables": "cil-la", "clue": "Four", "hint_order": 0},
              {"syllables": "pen-fly", "clue": "Five", "hint_order": 0},
              {"syllables": "ze-bra", "clue": "Six", "hint_order": 0},
              {"syllables": "ro-bot", "clue": "Seven", "hint_order": 0}]})"));
  // Just these two words can be built from the top layer, so no third clue is offered.
  ASSERT_THAT(Clues(), ElementsAre("Big striped cat", "Small pet rodent"));
  DockTiles("ti-ger");
  PressSubmit();
  // Just past the 1.7 seconds after which input returns, while the clue for "gerbil" is still
  // leaving.
  Wait(1.75s);
  ASSERT_TRUE(Input().IsEnabled());
  TapOn("Cell [lem] 1 0");
  Wait(0.2s);
  ASSERT_EQ(dock->DockedTiles().size(), 1U);
  EXPECT_EQ(dock->DockedTiles().front()->Syllable(), "lem");

  WaitForPuzzle();
  EXPECT_EQ(progress->Shuffles(), 1);
  EXPECT_EQ(Docked(), "");
  // Of the 18 tiles two went with "tiger". The other 16 include "lem", which was docked when the
  // shuffle began and is back on the board.
  EXPECT_EQ(Look().With("CellView").size(), 16U);
  SolveLevel();
  WaitForState("LevelCompleteState");
}

TEST_F(Puzzle, TheBoardShufflesWhenNothingCanBeOfferedEvenAtTheStart) {
  Open(Level(TestLevels::kShuffle));
  SolveWord();
  // Checked at once after the word is solved: the shuffle is already running, counted, and keeps
  // input off.
  EXPECT_TRUE(board->IsShuffling());
  EXPECT_FALSE(Look().input);
  EXPECT_EQ(progress->Shuffles(), 1);
  WaitForPuzzle();
  SolveWord();

  auto stalled = Level(TestLevels::kShuffle).Syllables();
  // With these two entries swapped no word can be offered from the start, so the board has to
  // shuffle before the first clue.
  std::swap(stalled[0][1], stalled[1][0]);
  // This level is opened without a progress object, so the shuffle is recognised by the board and
  // its notice and not by a count.
  Resolve<AppCore>().GoToGame(
      LoadedLevelInfo::StandardLevel(1, {"stalled", stalled, Level(TestLevels::kShuffle).Words()}, nullptr, false));
  WaitUntil([&] { return board->IsShuffling() && board->Model().GetBlockedCells().size() == 10; });
  Wait(0.3s);
  EXPECT_TRUE(Look().Find("Shuffle Notice"));
  SolveLevel();
}

TEST_F(Puzzle, SmoothLayersKeepTheirSpacingThroughAShuffle) {
  folders.PatchAsset("config/LayersConfig_4.json", R"({"layers": [{"layer_id": 1, "cell_offset_x": 9}]})");
  Open(Level(TestLevels::kSmooth));
  const Vec2 before = PlaceOf("Cell [ger] 2 0");
  // Both tiles are named with the same place, 2 0, but lie on different layers, so the distance
  // between them is the configured offset of 9.
  EXPECT_FLOAT_EQ(before.x - PlaceOf("Cell [ro] 2 0").x, 9);
  Fire<SwapCellsRequested>();
  WaitForPuzzle();
  EXPECT_EQ(PlaceOf("Cell [ger] 2 0"), before);
}

TEST_F(Puzzle, EveryKindOfBoardFitsItsBandAndCanBeWonByTaps) {
  Open(Level(TestLevels::kFlat));
  // The seed is fixed, so each run plays the same made-up boards.
  Random random(5);
  for (const std::vector<int>& sides : {std::vector{7, 7, 7}, {6, 6}, {5}, {4, 5, 6}, {3, 4, 5}, {2, 3, 4}}) {
    SCOPED_TRACE(testing::PrintToString(sides));
    Resolve<AppCore>().GoToGame(LoadedLevelInfo::StandardLevel(1, MadeUpLevel(sides, random), nullptr, false));
    Wait(1s);
    WaitForPuzzle();
    const Rect band = board->GetNode().WorldRect();
    for (const auto& view : Look().nodes) {
      EXPECT_FALSE(view.clipped) << *view.text;
      // The nodes include much that is no tile; the checks below apply to those that hold a
      // `CellView`.
      const auto* tile = view.node->Get<CellView>();
      if (!tile) continue;
      EXPECT_EQ(view.tappable, !tile->IsLocked()) << view.name;
      // Two opposite corners inside the band mean that the whole tile is inside.
      EXPECT_TRUE(band.Contains(view.node->WorldRect().Min()) && band.Contains(view.node->WorldRect().Max()));
    }
  }
  // The loop checks how each board lies; the last one is also played to the end.
  SolveLevel();
}

TEST_F(Puzzle, AHintWithNothingLeftToColourDocksTheWord) {
  // A single clue on offer makes "banana" the word that the hints must work on.
  folders.PatchAsset("config/add_clue.json", R"({"_enabled": false, "_defaultClueCount": 1})");
  Open(Level(TestLevels::kBanana));
  // One useful tile and one that does not belong, so that the later hint has something to clear
  // away.
  DockTiles("na-ti");
  Use(BoosterName::fireworks);
  EXPECT_FALSE(dock->IsHintedCellsDocked());
  // The first hint has coloured the tiles of the word. With nothing left to colour, this one docks
  // the whole word in place of "na-ti".
  Use(BoosterName::show_random_syllable);
  WaitUntil([&] { return dock->DockedTiles().size() == 3; });
  EXPECT_FALSE(Look().input);
  Wait(0.5s);
  EXPECT_EQ(Docked(), "ba-na-na");
  EXPECT_TRUE(dock->IsHintedCellsDocked());

  PressSubmit();
  WaitForPuzzle();
  // The mark for a word docked by a hint must not outlast its turn, or it would carry over to the
  // next word.
  EXPECT_FALSE(dock->IsHintedCellsDocked());
  EXPECT_EQ(progress->Mistakes(), 0);
}

// Unlike the other hints, it docks nothing in place of a colour; a repeated syllable is coloured on each of its tiles.
TEST_F(Puzzle, ShowingSyllablesWithNothingLeftToColourColoursNothingAndIsStillSpent) {
  folders.PatchAsset("config/add_clue.json", R"({"_enabled": false, "_defaultClueCount": 1})");
  Open(Level(TestLevels::kBanana));
  Use(BoosterName::show_syllables);
  CellList hinted = board->Cells();
  // Works on a copy of the list, so the board keeps its cells.
  std::erase_if(hinted, [](const CellPtr& cell) { return !cell->IsHighlighted(); });
  // One for "ba" and one for each of the two tiles "na".
  EXPECT_EQ(hinted.size(), 3U);

  Use(BoosterName::show_syllables);
  Wait(1s);
  EXPECT_EQ(Docked(), "");
  EXPECT_TRUE(Look().input);
  EXPECT_EQ(std::ranges::count_if(board->Cells(), &Cell::IsHighlighted), 3);
  // The second use coloured nothing and is counted all the same.
  EXPECT_EQ(progress->HintsUsed().at(BoosterName::show_syllables), 2);
}

// Free, as the tutorial gives it, it takes nothing from the stock.
TEST_F(Puzzle, TheMagnifierHintsThePickedClueOnce) {
  Open(Level(TestLevels::kFlat));
  const int owned = Resolve<UserData>().GetBoosterCount(BoosterName::magnifier);
  // Clues cannot be tapped until a magnifier is in use.
  EXPECT_FALSE(CanPress("Sour yellow fruit"));
  Use(BoosterName::magnifier);
  Press("Sour yellow fruit");
  // A second choice arrives after the magnifier has been spent. It must colour nothing more, which
  // the single coloured tile below confirms.
  Fire(BoosterMagnifierClueSelected{"Big striped cat"});
  CellList hinted = board->Cells();
  std::erase_if(hinted, [](const CellPtr& cell) { return !cell->IsHighlighted(); });
  ASSERT_EQ(hinted.size(), 1U);
  // The magnifier colours one syllable of "lemon", and either may be picked.
  EXPECT_THAT(hinted.front()->Syllable().ToString(), testing::AnyOf("lem", "on"));
  EXPECT_EQ(progress->HintsUsed().at(BoosterName::magnifier), 1);
  EXPECT_EQ(Resolve<UserData>().GetBoosterCount(BoosterName::magnifier), owned);
}

TEST_F(Puzzle, FewerCluesAreOfferedFromLevelFifteen) {
  for (const auto& [level, clues] : {std::pair(14, 3), std::pair(15, 2)}) {
    StartAtLevel(level);
    EnterLevel();
    EXPECT_EQ(Resolve<Dock>().IssuedWordsMaxCount(), clues) << "level " << level;
    // The next round starts the game again, which throws while one is still running.
    Kill();
  }
}

TEST_F(Puzzle, TheBotUsesTilesThatItHasJustSentBack) {
  folders.PatchAsset("config/add_clue.json", R"({"_enabled": false, "_defaultClueCount": 1})");
  // The bot's key works in a development build. The profile is read at the start, so it is set
  // before `Open`.
  options.profile = BuildProfile::Development;
  Open(Level(TestLevels::kBanana));
  // Both tiles belong to "banana" but stand in the wrong order. The bot has to send them back and
  // then use them again.
  DockTiles("na-ba");
  Do("key space");
  Wait(6s);
  EXPECT_EQ(progress->Mistakes(), 0);
  // Exactly one word solved in the six seconds, and with no mistake on the way.
  EXPECT_EQ(std::ssize(dock->Words().LevelWords()), Level(TestLevels::kBanana).WordsCount() - 1);
}

TEST_F(Puzzle, ABoughtClueIsKeptAndOneTooDearChangesNothing) {
  folders.PatchAsset("config/add_clue.json", R"({"_minLevel": 0, "_cuttedClueCount": 1, "_addCluePrice": 30})");
  Open(Level(TestLevels::kFlat), 2);
  auto& wallet = Resolve<CurrencyService>();
  // 59 coins pay for one clue at 30 and leave 29, one coin short of a second.
  wallet.SetCurrencyAmount(CurrencyType::Coins, 59);
  Press("OnTryAddClue");
  // Loading the level again with the same progress must still show the bought clue.
  Reload(true);
  Wait(1s);
  EXPECT_THAT(Clues(), ElementsAre("Big striped cat", "Sour yellow fruit"));

  Press("OnTryAddClue");
  // The second press must leave the 29 coins as they are and add no clue.
  EXPECT_EQ(wallet.GetCurrencyAmount(CurrencyType::Coins), 29);
  EXPECT_EQ(dock->IssuedWords().size(), 2U);
}

TEST_F(Puzzle, LeavingAtAnyFrameOfAnyAnimationLeavesInputOnAndNothingRunning) {
  folders.PatchAsset("config/add_clue.json", R"({"_enabled": false, "_defaultClueCount": 1})");
  Open(Level(TestLevels::kShuffle));
  // Fires the signal itself, because `Press` would wait for the button to rest and the frames
  // could not be counted from the submit.
  const auto submit = [&](std::string_view syllables) {
    DockTiles(syllables);
    Fire<SubmitRequested>();
  };
  const auto dockThen = [&](const std::function<void()>& act) {
    // Three tiles are docked and have landed before the action, so the frames counted afterwards
    // belong to the action alone.
    DockTiles("ti-ger-lem");
    Wait(0.3s);
    act();
  };
  struct Animation {
    std::string name;
    // The animation is cut after each number of frames from 0 up to one less than this.
    int frames;
    std::function<void()> start;
  };
  const std::vector<Animation> animations{{"docking", 17, [&] { DockTiles("ti"); }},
                                          {"tapping back", 17, [&] { dockThen([&] { TapOn("Tile [ti]"); }); }},
                                          {"clearing", 45, [&] { dockThen([&] { Fire<ClearDockRequest>(); }); }},
                                          {"dragging", 12,
                                           [&] {
                                             dockThen([&] {
                                               // No pointer up follows, so the level is swapped
                                               // while the tile is still held.
                                               GetEngine().Send(PointerInput{Phase::Down, PlaceOf("Cell [pen] 0 1")});
                                               GetEngine().Send(PointerInput{Phase::Move, PlaceOf("Tile [ti]")});
                                             });
                                           }},
                                          {"a wrong word", 68, [&] { submit("ger-ti"); }},
                                          {"a right word and a shuffle", 215, [&] { submit("ti-ger"); }},
                                          {"a forced hint", 62, [&] {
                                             // The first use colours the word, and the second,
                                             // with nothing left to colour, docks it. That is the
                                             // animation meant here.
                                             Use(BoosterName::fireworks);
                                             Use(BoosterName::fireworks);
                                           }}};

  // Lets go of a pointer that the drag may have left down, waits for what is still ending, and
  // then counts. The baseline is taken in the same way, so the numbers can be compared.
  const auto settle = [&] {
    GetEngine().Send(PointerInput{Phase::Up, PlaceOf("Dock")});
    Wait(0.45s);
    return GetEngine().Stats();
  };
  // The screen's own routines would be counted too.
  Resolve<IUiService>().HideAllScreensImmediately();
  Wait(2s);
  // What the engine holds when the level is merely loaded and at rest; each cut must come back to
  // exactly this.
  const EngineStats fresh = settle();
  for (const auto& [name, frames, start] : animations) {
    // The frame counts add up to 436 cuts, one for each frame of each animation.
    for (int frame = 0; frame < frames; ++frame) {
      SCOPED_TRACE(name + ", frame " + std::to_string(frame));
      start();
      GetEngine().RunFrames(frame);
      // Fresh progress sets the level back to its start, so each round has the same tiles and
      // clues.
      Reload(false);
      // Checked before anything can settle: input must be on as soon as the level has been
      // swapped.
      ASSERT_TRUE(Input().IsEnabled());
      const EngineStats after = settle();
      ASSERT_EQ(after.nodes, fresh.nodes);
      ASSERT_EQ(after.tweens, fresh.tweens);
      ASSERT_EQ(after.routines, fresh.routines);
      // A higher count would mean that something of the old level still listens to signals.
      ASSERT_EQ(after.subscriptions, fresh.subscriptions);
      ASSERT_THAT(dock->DockedTiles(), IsEmpty());
    }
  }

  // And by the road that a restart takes, with its screens and fades.
  for (const auto& [name, frames, start] : animations) {
    // Every thirteenth frame is enough for this slower road: 0 and 13 for the docking, and 17 cuts
    // for the longest animation.
    for (int frame = 0; frame < frames; frame += 13) {
      SCOPED_TRACE(name + ", restarted at frame " + std::to_string(frame));
      start();
      GetEngine().RunFrames(frame);
      Resolve<AppCore>().GoToGame(LoadedLevelInfo::StandardLevel(1, Level(TestLevels::kShuffle), nullptr, false));
      settle();
      // The tile is on the board and free again, so the level has truly begun anew.
      ASSERT_TRUE(CanPress("Cell [ti] 0 0"));
      ASSERT_EQ(Docked(), "");
    }
  }
  // After so many cuts the level must still be playable to its end.
  SolveLevel();
}

}  // namespace
}  // namespace mornetta

/*
 * Checks the rules of the puzzle without a screen: which tiles are free, which clues are offered,
 * what a turn brings about, how hints are coloured and how a stalled board is shuffled. Most tests
 * build a Puzzle, which joins the board, the rack of words and the turn. Submitting tiles goes
 * through the turn, which changes the other two and reports the outcome. The last tests play whole
 * games at random, with hints and restores in between, until every word is found. They cover
 * made-up boards as well as the shipped levels.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/assets/asset_store.hpp"
#include "engine/json/json.hpp"
#include "engine/locale/text.hpp"
#include "foundation/storage/level_progress.hpp"
#include "gameplay/board/board_model.hpp"
#include "gameplay/levels/level_info_factory.hpp"
#include "gameplay/session/shuffle_plan.hpp"
#include "gameplay/session/turn.hpp"
#include "gameplay/session/word_rack.hpp"
#include "support/made_up_levels.hpp"
#include "support/test_engine.hpp"
#include "support/test_levels.hpp"

namespace mornetta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Each layer is one text, "a-b-c-d-e-f-g-h-i".
LevelInfo Level(const std::vector<std::string>& layers, const std::vector<std::string>& words = {}) {
  // Builds the level directly, without the checks of the factory, so a test may use words that do
  // not cover the board or cannot be built. The first text is the top layer and the last one is
  // layer 0.
  std::vector<LevelInfo::Layer> syllables;
  for (const auto& layer : layers) syllables.push_back(SplitSyllables(layer));
  std::vector<Word> made;
  for (const auto& word : words) made.push_back(Word::FromString(word, "clue of " + word));
  return {"level", syllables, made};
}

// Goes through the factory, and value() throws if the level is refused.
LevelInfo Level(std::string_view json) { return LevelInfoFactory::TryCreate(Json::Parse(json)).value(); }

// Keeps the order of the list, so comparing the text also checks the order of the tiles.
std::string Spell(const CellList& cells) {
  std::vector<std::string> syllables;
  for (const auto& cell : cells) syllables.push_back(cell->Syllable());
  return Join(syllables, "-");
}

std::vector<std::string> Spell(const WordList& words) {
  std::vector<std::string> texts;
  for (const auto& word : words) texts.push_back(word->GetSyllablesWord());
  return texts;
}

// Whether the free tiles can build one of the words, so that its clue can be offered.
bool CanBuildAny(const BoardModel& board, const WordList& words) {
  // Counts repeats: "ba-na-na" needs two free "na", and one is not enough. Tiles are not shared
  // out between words, since a single word that can be built is all that is asked for.
  const auto free = board.GetNonBlockedSyllables();
  return std::ranges::any_of(words, [&](const WordPtr& word) {
    return std::ranges::all_of(word->Syllables(), [&](const Syllable& syllable) {
      return std::ranges::count(word->Syllables(), syllable) <= std::ranges::count(free, syllable);
    });
  });
}

// The level as the game plays it, by the dock's turn alone.
struct Puzzle {
  // The board, rack and turn are first made empty by their initializers, and then Load fills them
  // with the level.
  explicit Puzzle(LevelInfo info, int clues = 3) : level(std::move(info)), clueCount(clues) { Load(nullptr); }

  // Starts the level anew for null, or continues from the record. The board is replaced first
  // because the rack chooses its clues from the tiles on it.
  void Load(const LevelProgress* saved) {
    board = BoardModel(level, saved);
    rack.Load(level, saved, clueCount);
  }

  // Board and rack each write their own part into one record, which Load can take back.
  LevelProgress Save() const {
    LevelProgress progress("key", level.Id(), 3);
    board.Store(progress);
    rack.Store(progress);
    return progress;
  }

  // As the dock does once the board is laid out.
  TurnOutcome Start() { return Count(turn.Start()); }

  TurnOutcome Play(const CellList& cells) { return Count(turn.Submit(cells, true)); }

  // Every outcome passes through here, so that shuffles are counted in one place. A shuffle is
  // needless if the board as it stood before could already build one of the words that are left.
  TurnOutcome Count(TurnOutcome outcome) {
    if (!outcome.shuffle) return outcome;
    ++shuffles;
    if (CanBuildAny(outcome.shuffle->before, rack.LevelWords())) ++needlessShuffles;
    return outcome;
  }

  bool Submit(const CellList& cells) { return Play(cells).found != nullptr; }

  // Takes free tiles for the syllables in the order of the word. Where a syllable occurs more than
  // once, the choice is left to TakeCells.
  CellList Free(std::string_view word) const {
    CellList free = board.GetNonBlockedCells();
    return TakeCells(free, SplitSyllables(word));
  }

  // Spells the unused tiles with this hint colour in the order of the board, not of the word. A
  // word "a-b" may therefore read "b-a".
  std::string Coloured(int order) const {
    CellList cells = board.Cells();
    std::erase_if(cells, [&](const CellPtr& cell) { return cell->IsUsed() || cell->HighlightOrder() != order; });
    return Spell(cells);
  }

  LevelInfo level;
  int clueCount;
  // The order of these three matters: the rack is built on the board and the turn on both. Load
  // assigns to the same board object, so the others go on working with it.
  BoardModel board;
  WordRack rack{board};
  Turn turn{board, rack};
  int shuffles = 0;
  // Shuffles of a board that could offer a clue as it stood.
  int needlessShuffles = 0;
};

// Any clue, any of the tiles that fit, with hints and restores thrown in.
testing::AssertionResult PlaysToAWin(Puzzle& game, Random& random) {
  // Gives a random index into the list; the upper end of Range is left out. The list must not be
  // empty.
  const auto any = [&](const auto& items) { return random.Range(0, static_cast<int>(items.size())); };
  game.Start();
  while (!game.rack.LevelWords().empty()) {
    if (random.Range(0, 4) == 0) game.rack.TryHighlightBatchCells(4);
    // About one round in three saves and restores the game, so a record has to be good at any
    // point of play. Start follows, as after any loading, since the restored board may have
    // nothing to offer.
    if (random.Range(0, 3) == 0) {
      const LevelProgress saved = game.Save();
      if (!game.level.CanContinueFrom(saved)) return testing::AssertionFailure() << "the saved record is refused";
      game.Load(&saved);
      game.Start();
    }
    const WordList& offered = game.rack.IssuedWords();
    if (offered.empty()) return testing::AssertionFailure() << "words are left, but no clue";

    CellList free = game.board.GetNonBlockedCells();
    // Begins the list at a random tile, so that TakeCells does not always pick the same one of
    // several equal tiles.
    std::rotate(free.begin(), free.begin() + any(free), free.end());
    const WordPtr word = offered[any(offered)];
    const CellList cells = TakeCells(free, word->Syllables());
    for (const auto& cell : cells) {
      // The rim of a full pyramid is the one place where a free tile may lie partly under another.
      const bool onRim = !cell->Coords().IsInRange(1, 1, game.board.Size() - 2, game.board.Size() - 2);
      // For side 4 the inner range is 1 to 2, and the rim is what lies outside it. Only the bottom
      // layer of a smooth board is excused there; any other free tile must be wholly uncovered.
      if (game.board.IsCovered(*cell) && !(game.board.IsSmooth() && cell->Layer() == 0 && onRim)) {
        return testing::AssertionFailure() << "a free tile is out of reach";
      }
    }
    if (!game.Submit(cells)) return testing::AssertionFailure() << word->ToString() << " cannot be built";
    if (game.needlessShuffles > 0)
      return testing::AssertionFailure() << "a shuffle came though a clue could be offered";
  }
  // Having no words left is not enough: the tiles must all be used up too.
  return testing::AssertionResult(std::ranges::all_of(game.board.Cells(), &Cell::IsUsed)) << "tiles are left over";
}

// Keeps an engine alive around each test. The tests do not touch it directly.
class PuzzleRules : public testing::Test {
  TestEngine _engine;
};

// Boards of side 3, read row by row. Coordinates are column, then row: in this one {1, 0} is "b"
// and {0, 1} is "d". The letters of the two boards differ, so a spelled result tells the layer.
const std::string kNine = "a-b-c-d-e-f-g-h-i";
const std::string kUpperNine = "j-k-l-m-n-o-p-q-r";

TEST_F(PuzzleRules, ATileIsLockedWhileCoveredOrHemmedIn) {
  struct Case {
    LevelInfo level;
    // The tiles to take away, each with its position and layer.
    std::vector<std::pair<Coords, int>> used;
    std::string free;
  };
  // Four rows: a-b-c-d, e-f-g-h, i-s-t-u and v-w-x-y. The inner "f", "g", "s" and "t" have
  // neighbours on all four sides and are locked. Taking "b" opens a side of "f", as the second
  // case shows.
  const auto sixteen = "a-b-c-d-e-f-g-h-i-s-t-u-v-w-x-y";
  for (const auto& [level, used, free] :
       std::vector<Case>{{Level({sixteen}, {}), {}, "a-b-c-d-e-h-i-u-v-w-x-y"},
                         {Level({sixteen}, {}), {{{1, 0}, 0}}, "a-c-d-e-f-h-i-u-v-w-x-y"},
                         {Level({kUpperNine, kNine}, {}), {{{2, 2}, 1}}, "j-k-l-m-o-p-q-i"},
                         {Level({kUpperNine, kNine}, {}), {{{1, 1}, 1}}, "j-k-l-m-o-p-q-r"},
                         // Upper tiles of a smooth level are never hemmed in, and each lies on four.
                         {Level({kUpperNine, sixteen}, {}), {}, kUpperNine},
                         {Level({kUpperNine, sixteen}, {}), {{{0, 0}, 1}, {{1, 0}, 1}}, "l-m-n-o-p-q-r-a-b"},
                         {Level({"aa-bb-cc-dd", kUpperNine, sixteen}, {}), {{{0, 0}, 2}}, "bb-cc-dd-j"}}) {
    // Two more cases worth tracing: with the upper "n" gone, "e" lies open but is still hemmed in
    // by its own layer. On the smooth board "j" and "k" were all that lay on "a" and "b", while
    // "c" is still under "l".
    BoardModel board(level);
    for (const auto& [coords, layer] : used) board.At(coords, layer)->SetUsed();
    // Locks are worked out again after all the listed tiles are gone.
    board.UpdateCellsLockStatus();
    EXPECT_EQ(Spell(board.GetNonBlockedCells()), free);
  }
}

TEST_F(PuzzleRules, HigherStacksCastShadowsWhileTheyAreOnTheBoard) {
  BoardModel board(Level({kUpperNine, kUpperNine, kNine}, {}));
  // Leaves nothing above the centre of layer 0, one layer above {1, 0}, and one visible layer
  // above {0, 1}, where the top tile is only hidden. The corner {0, 0} keeps both.
  board.At({1, 1}, 2)->SetUsed();
  board.At({1, 1}, 1)->SetUsed();
  board.At({1, 0}, 2)->SetUsed();
  board.At({0, 1}, 2)->SetVisible(false);
  // The numbers fit the neighbour to the left, the corner between, and the one in the row before:
  // 1, 2 and 1 layers higher. For the tile at {1, 0} only the left one can count, as the other two
  // lie off the board.
  EXPECT_THAT(board.GetCellNeighbourShadowLevels(*board.At({1, 1}, 0)), ElementsAre(1, 2, 1));
  EXPECT_THAT(board.GetCellNeighbourShadowLevels(*board.At({1, 0}, 1)), ElementsAre(1, 0, 0));
}

TEST_F(PuzzleRules, CluesWithoutSharedSyllablesComeFirstWhenThereAreEnough) {
  // "a-a" would need a second "a", and the "e" of "e-f" is hemmed in, so three clues can be built.
  // Only "a-b" and "c-d" share nothing. That is enough for two places, but for three "b-c" is let
  // in, in the order of the level. A count of 0 still offers one.
  const auto level = Level({kNine}, {"a-b", "b-c", "c-d", "a-a", "e-f"});
  EXPECT_THAT(Spell(Puzzle(level, 3).rack.IssuedWords()), ElementsAre("a-b", "b-c", "c-d"));
  EXPECT_THAT(Spell(Puzzle(level, 2).rack.IssuedWords()), ElementsAre("a-b", "c-d"));
  EXPECT_THAT(Spell(Puzzle(level, 0).rack.IssuedWords()), ElementsAre("a-b"));
}

TEST_F(PuzzleRules, OnlyAnOfferedWordCountsAndItWithdrawsTheCluesThatNeededItsTiles) {
  Puzzle game(Level({kNine}, {"a-b", "b-c", "c-d", "d-a"}));
  // In turn: the right tiles in the wrong order, one too many, one too few, and a word of the
  // level that is not on offer.
  for (const auto* wrong : {"b-a", "a-b-c", "a", "d-a"}) EXPECT_FALSE(game.Submit(game.Free(wrong))) << wrong;
  EXPECT_FALSE(game.Submit({}));
  EXPECT_TRUE(game.Submit(game.Free("a-b")));
  // The tiles "a" and "b" are gone, so "b-c" is withdrawn and "d-a" cannot take its place.
  EXPECT_THAT(Spell(game.rack.IssuedWords()), ElementsAre("c-d"));
}

TEST_F(PuzzleRules, ATurnTellsWhatItFoundFreedWithdrewAndOffered) {
  Puzzle game(Level({kUpperNine, kNine}, {"j-k", "k-o", "l-m", "a-b"}));
  // "a-b" lies under "j" and "k" and cannot be offered yet.
  ASSERT_THAT(Spell(game.rack.IssuedWords()), ElementsAre("j-k", "k-o", "l-m"));
  const TurnOutcome wrong = game.Play(game.Free("k-j"));
  EXPECT_EQ(wrong.found, nullptr);
  // A wrong try leaves the offer as it was.
  EXPECT_THAT(Spell(game.rack.IssuedWords()), ElementsAre("j-k", "k-o", "l-m"));

  const TurnOutcome turn = game.Play(game.Free("j-k"));
  ASSERT_NE(turn.found, nullptr);
  EXPECT_EQ(turn.found->GetSyllablesWord(), "j-k");
  EXPECT_FALSE(turn.won);
  // Taking "j" and "k" uncovers "a" and "b", and "n" gets an open side where "k" was. This makes
  // "a-b" a new clue, while "k-o" has lost its only "k".
  EXPECT_EQ(Spell(turn.freed), "n-a-b");
  EXPECT_THAT(Spell(turn.withdrawn), ElementsAre("k-o"));
  EXPECT_THAT(Spell(turn.issued), ElementsAre("a-b"));
  EXPECT_FALSE(turn.IsStalled());
  EXPECT_THAT(Spell(game.rack.IssuedWords()), ElementsAre("l-m", "a-b"));
}

TEST_F(PuzzleRules, ATurnThatLeavesNothingToOfferShufflesAndOffersAgainAndTheLastWordWins) {
  Puzzle game(Level({kUpperNine, kNine}, {"j-k", "a-i"}), 1);
  const TurnOutcome stalled = game.Play(game.Free("j-k"));
  EXPECT_EQ(Spell(stalled.freed), "n-a-b");
  EXPECT_THAT(stalled.withdrawn, IsEmpty());
  ASSERT_TRUE(stalled.IsStalled());
  ASSERT_EQ(stalled.shuffle->plan.swaps.size(), 1U);
  // Only "i" is missing for "a-i", as "a" is already free, so one swap is enough. It trades places
  // with "l", the first free tile.
  EXPECT_EQ(stalled.shuffle->plan.swaps.front().first->Syllable(), "i");
  EXPECT_EQ(Spell(game.board.GetNonBlockedCells()), "i-m-n-o-p-q-r-a-b");
  EXPECT_THAT(Spell(stalled.issued), ElementsAre("a-i"));
  EXPECT_THAT(Spell(game.rack.IssuedWords()), ElementsAre("a-i"));
  // What the player sees until the tiles are dealt again is left as it stood.
  EXPECT_EQ(Spell(stalled.shuffle->before.GetNonBlockedCells()), "l-m-n-o-p-q-r-a-b");
  EXPECT_EQ(stalled.shuffle->before.At({2, 2}, 0)->Syllable(), "i");

  const TurnOutcome last = game.Play(game.Free("a-i"));
  // The win depends on the words alone. Tiles are left on this board, because its two words do not
  // cover it.
  EXPECT_TRUE(last.won);
  EXPECT_THAT(last.freed, IsEmpty());
  EXPECT_FALSE(last.IsStalled());
}

TEST_F(PuzzleRules, ALevelThatOffersNothingAtItsStartIsShuffledAtOnce) {
  // With room for one clue, "a-b" is passed over because it is buried, and "j-k" is offered. Start
  // then has nothing to shuffle.
  Puzzle game(Level({kUpperNine, kNine}, {"a-b", "j-k"}), 1);
  ASSERT_THAT(Spell(game.rack.IssuedWords()), ElementsAre("j-k"));
  EXPECT_FALSE(game.Start().IsStalled());

  Puzzle stalled(Level({kUpperNine, kNine}, {"a-b"}), 1);
  // Loading alone does not shuffle. The rack stays empty until Start runs the turn's check.
  ASSERT_THAT(stalled.rack.IssuedWords(), IsEmpty());
  const TurnOutcome start = stalled.Start();
  ASSERT_TRUE(start.IsStalled());
  EXPECT_THAT(Spell(start.issued), ElementsAre("a-b"));
  EXPECT_TRUE(stalled.Submit(stalled.Free("a-b")));
}

TEST_F(PuzzleRules, AHintedTileThatAShuffleMovesIsStillKnownToItsClue) {
  // Once "j-x" is found, "l-x" waits for the buried "x", and the shuffle buries its coloured "l" to bring up "c".
  Puzzle game(Level({"j-x-l-m-n-o-p-q-r", "a-b-c-d-e-f-g-h-x"}, {"a-c", "l-x", "j-x"}), 2);
  ASSERT_THAT(Spell(game.rack.IssuedWords()), ElementsAre("l-x", "j-x"));
  ASSERT_TRUE(game.rack.TryHighlightWordCells());
  // The pointer is kept because the word is asked about again after the turn, when it may no
  // longer be on offer.
  const WordPtr hinted = game.rack.IssuedWords().front();
  ASSERT_TRUE(game.Play(game.Free("j-x")).IsStalled());
  // The hinted "x" went with "j-x", but "l" keeps its colour although the shuffle moved it.
  ASSERT_EQ(game.Coloured(hinted->HintOrder()), "l");
  // Compares pointers, not syllables: the tiles remembered for a hint must be the ones on the
  // board now, each of them once.
  for (const auto& cell : game.rack.GetHintedWordCells(*hinted)) {
    EXPECT_EQ(std::ranges::count(game.board.Cells(), cell), 1) << Spell({cell}) << " is not on the board";
  }
}

TEST_F(PuzzleRules, TheShuffleMovesTheCheapestWordIntoReach) {
  // "a-b-c" has three buried tiles, "j-d" and "k-e" one each. The first of the cheapest is taken,
  // so "d" comes up for "k", the first free tile that "j-d" does not need itself.
  Puzzle game(Level({kUpperNine, kNine}, {"a-b-c", "j-d", "k-e"}));
  const auto plan = PlanShuffle(game.board, game.rack.LevelWords());
  ASSERT_EQ(plan.swaps.size(), 1U);
  EXPECT_THAT(plan.moves, IsEmpty());
  game.board.Shuffle(plan);
  EXPECT_EQ(Spell(game.board.Cells()), "j-d-l-m-n-o-p-q-r-a-b-c-k-e-f-g-h-i");
  EXPECT_EQ(Spell(game.board.GetNonBlockedCells()), "j-d-l-m-o-p-q-r");
  // Without any word there is no goal to plan for, which is an error of the caller.
  EXPECT_THROW(PlanShuffle(game.board, {}), InvalidOperationException);
}

TEST_F(PuzzleRules, WithNoSpareTileEachLockedOneGetsAnEmptiedPositionOfItsOwn) {
  Puzzle game(Level({kUpperNine, "s-t-u-v-w-x-y-z-zz", kNine}, {"r-zz-i"}));
  // Leaves a single column at {2, 2} with "r" on top of "zz" on top of "i". The only free tile is
  // needed by the word itself, so there is none to swap with.
  for (const auto& cell : game.board.Cells()) {
    if (cell->Coords() != Coords(2, 2)) cell->SetUsed();
  }
  game.board.Shuffle(PlanShuffle(game.board, game.rack.LevelWords()));
  // "zz" and "i" go to two different empty places at the bottom, and "r" ends at the foot of its
  // own column. All three are then free.
  EXPECT_EQ(Spell({game.board.At({0, 0}, 0), game.board.At({1, 0}, 0), game.board.At({2, 2}, 0)}), "zz-i-r");
  EXPECT_THAT(game.board.GetBlockedCells(), IsEmpty());
}

TEST_F(PuzzleRules, ARepeatedSyllableIsHintedRestoredAndDockedOncePerOccurrence) {
  Puzzle game(Level(TestLevels::kBanana), 1);
  // The word has three tiles, so three hints find one each, the two "na" counted separately, and a
  // fourth finds nothing.
  for (int hint = 0; hint < 3; ++hint) EXPECT_TRUE(game.rack.TryHighlightRandomCell());
  EXPECT_FALSE(game.rack.TryHighlightRandomCell());

  const auto saved = game.Save();
  game.Load(&saved);
  EXPECT_EQ(game.Coloured(1), "ba-na-na");
  // The restored hints still count as given: the colour is back on all three tiles, and there is
  // nothing more to hint.
  EXPECT_FALSE(game.rack.HasAvailableCellsForHint());
  CellList cells = game.rack.GetHintedWordCells(*game.rack.IssuedWords().front());
  EXPECT_EQ(Spell(cells), "ba-na-na");
  EXPECT_NE(cells.at(1), cells.at(2));

  // One tile cannot stand for both, nor a tile that is gone.
  EXPECT_FALSE(game.Submit({cells.at(0), cells.at(1), cells.at(1)}));
  // Marks the tile as used behind the rack's back, so that the submitted list is right in every
  // syllable but holds a tile that is gone.
  cells.at(2)->SetUsed();
  EXPECT_FALSE(game.Submit(cells));
}

TEST_F(PuzzleRules, EachHintedWordHasItsOwnColourUntilItIsFound) {
  Puzzle game(Level({"a-b-c-d-e-f-g-a-i"}, {"a-b", "c-d", "f-g", "a-i"}));
  // "a-i" shares its "a" with "a-b", so the three places go to "a-b", "c-d" and "f-g". The first
  // two get colours 1 and 2.
  game.rack.TryHighlightWordCells();
  game.rack.TryHighlightWordCells();
  EXPECT_EQ(game.Coloured(1) + " " + game.Coloured(2), "a-b c-d");

  // With the other "a" than the hinted one.
  ASSERT_TRUE(game.Submit({game.board.At({1, 2}, 0), game.board.At({1, 0}, 0)}));
  // The hinted "a" is still on the board but has lost its colour with the word it stood for.
  // Colour 1 is free again, and the next hint gives it to "f-g".
  EXPECT_EQ(game.Coloured(1), "");
  game.rack.TryHighlightWordCells();
  EXPECT_EQ(game.Coloured(1), "f-g");
}

TEST_F(PuzzleRules, AHintedTileThatAnotherWordUsedCanBeHintedAgain) {
  Puzzle game(Level({"a-b-c-d-e-f-g-a-i"}, {"a-b", "a-i"}));
  game.rack.TryHighlightWordCells();
  // Free picks the first "a", which is the one hinted for "a-b". That clue stays, as the board has
  // another "a", but one of its hints is gone.
  ASSERT_TRUE(game.Submit(game.Free("a-i")));
  EXPECT_TRUE(game.rack.TryHighlightRandomCell());
  // The colour now lies on the old "b" and the later "a", hence the order of the spelling.
  EXPECT_EQ(game.Coloured(1), "b-a");
}

TEST_F(PuzzleRules, AWithdrawnClueGivesUpItsColourWhenNoOtherIsLeft) {
  Puzzle game(Level({"a-b-c-d-e-f-g-h-i"}, {"a-b", "c-d", "f-g", "h-i"}));
  // Gives colours 1, 2 and 3 to the three clues on offer, so no colour is left over.
  for (int hint = 0; hint < 3; ++hint) game.rack.TryHighlightWordCells();
  // {0, 1} is "d". Locking it makes "c-d" impossible to build without using up any tile.
  game.board.At({0, 1}, 0)->SetLocked(true);
  ASSERT_THAT(Spell(game.rack.FilterOutNonConstructableIssuedWords()), ElementsAre("c-d"));
  game.rack.TryIssueWords(false);

  EXPECT_TRUE(game.rack.TryHighlightWordCells());
  // "h-i" has taken over colour 2 from the withdrawn "c-d", whose hint order is back to 0.
  EXPECT_EQ(game.Coloured(1) + " " + game.Coloured(2) + " " + game.Coloured(3), "a-b h-i f-g");
  EXPECT_EQ(game.rack.LevelWords().at(1)->HintOrder(), 0);
}

TEST_F(PuzzleRules, AWordWhoseTilesCarryOtherColoursCanStillBeDocked) {
  Puzzle game(Level({kNine}, {"a-b", "c-d", "b-c"}));
  for (int hint = 0; hint < 2; ++hint) game.rack.TryHighlightWordCells();
  // "b" carries the colour of "a-b" and "c" that of "c-d", yet both are given for "b-c". With
  // every tile of the clues coloured there is nothing left to hint.
  EXPECT_EQ(Spell(game.rack.GetHintedWordCells(*game.rack.IssuedWords().back())), "b-c");
  EXPECT_FALSE(game.rack.TryHighlightWordCells());
}

TEST_F(PuzzleRules, FireworksHintAWholeWordAndThenSingleTiles) {
  Puzzle game(Level({kNine}, {"a-b", "c-d", "f-g"}));
  ASSERT_TRUE(game.rack.TryHighlightBatchCells(4));
  // The length counts the hyphen: 3 is a word of two letters, 1 a single tile. That makes 2 + 1 +
  // 1 = 4 hinted tiles, as asked for.
  EXPECT_EQ(game.Coloured(1).size(), 3U);
  EXPECT_EQ(game.Coloured(2).size(), 1U);
  EXPECT_EQ(game.Coloured(3).size(), 1U);
}

TEST_F(PuzzleRules, ARestoreKeepsABoughtClueAndWithdrawsOneThatCannotBeBuilt) {
  Puzzle game(Level(TestLevels::kFlat), 1);
  game.rack.SetIssuedWordsMaxCount(2);
  auto saved = game.Save();
  auto words = *saved.Words();
  // Marks the last word of the record as offered, although it cannot be built from the free tiles
  // at the start.
  words.back().IsIssued = true;
  saved.SetWords(words);
  game.Load(&saved);
  // Load asks for one clue, but the record was saved with two places, and both are filled again.
  // The word marked by hand is not among them.
  EXPECT_THAT(Spell(game.rack.IssuedWords()), ElementsAre("ti-ger", "lem-on"));
}

// The parameter lists the sides of the layers of a board.
class RandomGames : public PuzzleRules, public testing::WithParamInterface<std::vector<int>> {};

TEST_P(RandomGames, AllEndInAWin) {
  int shuffles = 0;
  for (int seed = 0; seed < 400; ++seed) {
    Random random(seed);
    // The remainders by 4 and by 3 run through all twelve pairs of settings, with 3 to 6 for the
    // level and 1 to 3 clues. Seed 5, for example, gives 4 and 3. The seed in the message is
    // enough to play a failed game again.
    Puzzle game(MadeUpLevel(GetParam(), random, 3 + seed % 4), 1 + seed % 3);
    ASSERT_TRUE(PlaysToAWin(game, random)) << "seed " << seed;
    shuffles += game.shuffles;
  }
  // Applies to each board by itself: at least one of its 400 games has to stall.
  EXPECT_GT(shuffles, 0) << "no game ever stalled, so the shuffle went untested";
}

// Equal sides make layers that lie exactly on each other. Sides that grow by one make smooth
// boards, where an upper tile lies on four.
INSTANTIATE_TEST_SUITE_P(Boards, RandomGames,
                         testing::ValuesIn(std::vector<std::vector<int>>{
                             {4}, {7}, {3, 3}, {3, 3, 3}, {4, 4, 4}, {5, 5}, {3, 4}, {2, 3, 4}, {3, 4, 5}, {5, 6}}));

TEST_F(PuzzleRules, EveryShippedLevelOffersAClueAtItsStartAndCanBeWon) {
  const auto databases = Assets().Keys("levels/");
  // Without this check an empty folder would let the test pass with nothing tested.
  ASSERT_FALSE(databases.empty());
  // One generator with a fixed seed serves all levels, so a run can be repeated, but the moves in
  // a level depend on the levels played before it.
  Random random(1);
  for (const auto& database : databases) {
    for (const Json& element : Json::Parse(Assets().Text(database)).Items()) {
      SCOPED_TRACE(database + ": " + element.At("id").Compact());
      const auto level = LevelInfoFactory::TryCreate(element);
      ASSERT_TRUE(level);
      Puzzle game(*level);
      // Asked before any turn, because the start of the turn inside PlaysToAWin could hide a
      // missing clue by shuffling.
      EXPECT_FALSE(game.rack.IsStalled());
      EXPECT_TRUE(PlaysToAWin(game, random));
    }
  }
}

}  // namespace
}  // namespace mornetta

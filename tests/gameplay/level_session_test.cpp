/*
 * Drives a level session through the real container, storage, level database and signal bus; only
 * the energy purse and the progress of challenges and events are replaced. A test sets the
 * configs, calls Play to open and start a level, then submits tiles or applies boosters and looks
 * at the outcome, the progress record and what the storage keeps. Play may be called several times
 * in one test: it takes a new record each time and opens the same session again.
 */
#include "gameplay/session/level_session.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/container/container.hpp"
#include "engine/json/json.hpp"
#include "engine/signals/signal_bus.hpp"
#include "foundation/config/app_configs.hpp"
#include "foundation/config/booster_config.hpp"
#include "foundation/config/gameplay_configs.hpp"
#include "foundation/services/app_status_monitor.hpp"
#include "foundation/services/localization_service.hpp"
#include "foundation/signals/booster_signals.hpp"
#include "foundation/signals/declarations.hpp"
#include "foundation/signals/gameplay_signals.hpp"
#include "foundation/storage/level_progress.hpp"
#include "foundation/storage/path_service.hpp"
#include "foundation/storage/persistent_data_facade.hpp"
#include "foundation/storage/unit_of_work.hpp"
#include "foundation/storage/user_data.hpp"
#include "gameplay/board/tile_signals.hpp"
#include "gameplay/energy/energy_spending.hpp"
#include "gameplay/levels/level_database.hpp"
#include "gameplay/levels/level_info_factory.hpp"
#include "gameplay/levels/level_loader.hpp"
#include "gameplay/levels/level_progress_storage.hpp"
#include "gameplay/levels/level_signals.hpp"
#include "gameplay/levels/loaded_level_info.hpp"
#include "gameplay/session/add_clue_config.hpp"
#include "support/test_engine.hpp"
#include "support/test_folders.hpp"
#include "support/test_levels.hpp"

namespace mornetta {
namespace {

// Pays a price in full or not at all: with 1 left and a price of 2 it refuses, keeps the 1 and
// notes nothing.
struct Purse final : IEnergySpending {
  bool TrySpendEnergy(int count) override {
    if (count > energy) return false;
    energy -= count;
    spent.push_back(count);
    return true;
  }
  int energy = 10;
  // One entry for each payment, so a test sees how often the session paid as well as how much.
  std::vector<int> spent;
};

// Fixed answers for the two interfaces that the container needs. One object is bound under both.
struct Progresses final : IDailyChallengesProgress, IPeriodicEventsProgress {
  int LevelIndex() const override { return 0; }
  std::optional<int> CurrentEventCompletedLevels() const override { return std::nullopt; }
};

enum class Kind { Standard, Tutorial, Replay };

// The session alone, over the small flat level: "ti-ger", "lem-on" and "pen-cil" can be built at the start, and
// "cu-cum-ber" once a neighbour of "cum" has gone.
class LevelSessionTest : public testing::Test {
 protected:
  LevelSessionTest() {
    auto& container = engine.GetContainer();
    // Binds a bus only where the engine has not brought one, so that all parts speak over a single
    // bus.
    if (!container.Has<SignalBus>()) container.Bind<SignalBus>();
    // These four start from their defaults, and tests change them in place with UpdateData. The
    // next two are loaded as the game loads them.
    container.BindInstance(std::make_shared<LivesConfig>());
    container.BindInstance(std::make_shared<EnergyConfig>());
    container.BindInstance(std::make_shared<BoosterConfig>());
    container.BindInstance(std::make_shared<AddClueConfig>());
    container.BindInstance(LoadConfig<LevelsConfig>());
    container.BindInstance(LoadConfig<LocalizationConfig>());
    container.BindReference(engine.NewCanvas().Add<AppStatusMonitor>());
    container.Bind<PathService>().As<BasePathService>();
    container.Bind<UserData>();
    container.Bind<LocalizationService>().As<ILocalizationService>();
    container.BindReference<IDailyChallengesProgress>(progresses);
    container.BindReference<IPeriodicEventsProgress>(progresses);
    container.Bind<PersistentDataFacade>();
    container.Bind<LevelProgressFactory>();
    container.Bind<LevelDatabase>();
    container.Bind<LevelProgressStorage>().Eager();
    container.Bind<LevelLoader>().Driven();
    container.BindReference<IEnergySpending>(purse);
    container.Bind<LevelSession>().Driven();
    // The signals are declared before Initialize, so that whatever it builds finds them ready.
    DeclareSignals(Get<SignalBus>());
    DeclarePlaySignals(Get<SignalBus>());
    container.Initialize();
    // The cut in clues is off unless a test turns it on, so three words are on offer at the start
    // of the flat level.
    ReduceCluesFrom(0, false);
  }

  // Gives the container's own instance, so a config changed through it is the one that the session
  // was given.
  template <class T>
  T& Get() {
    return engine.GetContainer().Resolve<T>();
  }
  LevelSession& Session() { return Get<LevelSession>(); }

  // Opens the flat level with `found` of its words found already, and starts it.
  TurnOutcome Play(Kind kind = Kind::Standard, int found = 0, std::string_view json = TestLevels::kFlat) {
    const LevelInfo flat = LevelInfoFactory::TryCreate(Json::Parse(json)).value();
    // Replaces the field, so tests read the record of the latest Play and not of an earlier one.
    progress = Get<LevelProgressStorage>().PullNew(flat.Id());
    // Brings the count to exactly three from wherever it starts: from 5 it adds -2.
    progress->AddLives(3 - progress->Lives());
    if (found > 0) {
      // The order matters: "cu-cum-ber" cannot be built until another word has been taken, so it
      // comes last. A count above four makes at() throw.
      const std::vector<std::string> words{"ti-ger", "lem-on", "pen-cil", "cu-cum-ber"};
      // The words are found by a second session over the same record, so the session under test
      // meets them as saved progress and not as its own moves.
      LevelSession earlier(Get<SignalBus>(), Get<LevelLoader>(), Get<LevelProgressStorage>(),
                           Get<PersistentDataFacade>(), Get<AddClueConfig>(), Get<BoosterConfig>(), Get<EnergyConfig>(),
                           Get<LivesConfig>(), purse);
      earlier.Open(LoadedLevelInfo::StandardLevel(0, flat, progress, false));
      earlier.Start();
      for (int word = 0; word < found; ++word) earlier.Submit(Free(earlier, words.at(word)));
      // Closed before the other session opens the same record, as both work with one bus and one
      // storage.
      earlier.Close();
      // Forgets what the earlier session paid; the energy itself is not given back.
      purse.spent.clear();
    }
    switch (kind) {
      case Kind::Standard:
        level = LoadedLevelInfo::StandardLevel(0, flat, progress, false);
        break;
      case Kind::Tutorial:
        level = LoadedLevelInfo::Tutorial(flat, progress);
        break;
      case Kind::Replay:
        // A replay is given no record, so the progress field says nothing about what happens in
        // it.
        level = LoadedLevelInfo::TutorialReplay(flat);
        break;
    }
    Session().Open(level);
    return Session().Start();
  }

  // Takes the session as an argument because Play also needs tiles from its earlier session. The
  // list is a local copy, so picking from it leaves the board as it was.
  static CellList Free(const LevelSession& session, std::string_view word) {
    CellList free = session.Board().GetNonBlockedCells();
    return TakeCells(free, SplitSyllables(word));
  }
  CellList Free(std::string_view word) { return Free(Session(), word); }

  // Keeps the order in which the words are offered, which ElementsAre also compares.
  std::vector<std::string> Offered() {
    std::vector<std::string> words;
    for (const auto& word : Session().Words().IssuedWords()) words.push_back(word->GetSyllablesWord());
    return words;
  }

  // The free tiles that a hint has coloured.
  int Coloured() {
    const CellList free = Session().Board().GetNonBlockedCells();
    return static_cast<int>(
        std::ranges::count_if(free, [](const CellPtr& cell) { return cell->HighlightOrder() > 0; }));
  }

  // With the cut on, a player at minLevel or above gets one clue instead of three.
  void ReduceCluesFrom(int minLevel, bool enabled = true) {
    Get<AddClueConfig>().UpdateData(
        {.IsEnabled = enabled, .MinLevel = minLevel, .DefaultClueCount = 3, .AddCluePrice = 5, .CuttedClueCount = 1});
  }

  TestFolders folders;
  // Built from the folders, so it must stay below them.
  TestEngine engine{folders.Complete()};
  Purse purse;
  Progresses progresses;
  std::shared_ptr<LevelProgress> progress;
  std::shared_ptr<LoadedLevelInfo> level;
};

// The cut starts at level 3 here: a player at 4 gets one clue and can buy more, a player at 2 gets
// all three and can buy none. A replay ignores the cut.
TEST_F(LevelSessionTest, FewerCluesAreOfferedFromTheirLevelOnButNotOnAReplay) {
  const struct {
    Kind kind;
    int levelIndex;
    bool enabled;
    std::size_t clues;
  } cases[] = {
      {Kind::Standard, 4, true, 1},
      {Kind::Standard, 2, true, 3},  // the player stands below the level
      {Kind::Standard, 4, false, 3},
      {Kind::Replay, 4, true, 3},
  };
  for (const auto& [kind, levelIndex, enabled, clues] : cases) {
    SCOPED_TRACE(&clues - &cases[0].clues);
    ReduceCluesFrom(3, enabled);
    // It is the player's own level that counts, not the index of the level being opened, which
    // Play leaves at 0.
    Get<UserData>().SetLevelIndex(levelIndex);
    Play(kind);
    EXPECT_EQ(Session().Words().IssuedWords().size(), clues);
    EXPECT_EQ(Session().CanAddClue(), clues == 1);
  }
}

TEST_F(LevelSessionTest, AClueIsForSaleOnlyWhileAnotherCanBeOfferedAndIsSavedAtOnce) {
  ReduceCluesFrom(3);
  Get<UserData>().SetLevelIndex(4);
  Play();
  ASSERT_THAT(Offered(), testing::ElementsAre("ti-ger"));
  // A new record is not stored by starting the level, so the one found below was stored by
  // AddClue.
  ASSERT_FALSE(Get<LevelProgressStorage>().Keeps(progress->StorageKey()));
  EXPECT_THAT(Session().AddClue(), testing::SizeIs(1));
  EXPECT_EQ(progress->ClueCount(), 2);
  EXPECT_TRUE(Get<LevelProgressStorage>().Keeps(progress->StorageKey()));
  // Two of the three words that can be built are on offer now, so one is left to sell.
  EXPECT_TRUE(Session().CanAddClue());
  // Only "ti-ger" can be built on this board: it is on offer already.
  Play(Kind::Standard, 0, TestLevels::kShuffle);
  ASSERT_THAT(Offered(), testing::ElementsAre("ti-ger"));
  EXPECT_FALSE(Session().CanAddClue());
  // With nothing to add, the call gives an empty list and does not fail.
  EXPECT_THAT(Session().AddClue(), testing::IsEmpty());
}

TEST_F(LevelSessionTest, ASubmitCostsEnergyButNotOnAReplayOrWithEnergyOff) {
  const struct {
    Kind kind;
    bool enabled;
    std::vector<int> spent;
  } cases[] = {
      {Kind::Standard, true, {2}},
      {Kind::Standard, false, {}},
      {Kind::Replay, true, {}},
  };
  for (const auto& [kind, enabled, spent] : cases) {
    SCOPED_TRACE(&spent - &cases[0].spent);
    Get<EnergyConfig>().UpdateData({.IsEnabled = enabled, .SubmitPrice = 2});
    // The purse outlives the cases, so the payment of the first would otherwise show in the next.
    purse.spent.clear();
    Play(kind);
    EXPECT_TRUE(Session().Submit(Free("ti-ger")).turn.found);
    EXPECT_EQ(purse.spent, spent);
  }
  // Without the energy, nothing is judged.
  purse.energy = 1;
  Get<EnergyConfig>().UpdateData({.IsEnabled = true, .SubmitPrice = 2});
  Play();
  EXPECT_TRUE(Session().Submit(Free("ti-ger")).refused);
  // All four words are still to be found, although the tiles were right: the price is asked before
  // the word is judged.
  EXPECT_EQ(Session().Words().LevelWords().size(), 4U);
}

TEST_F(LevelSessionTest, AWrongWordTakesALifeAsItIsSubmittedButNotInTheTutorial) {
  const struct {
    Kind kind;
    bool livesOn;
    int lives;
  } cases[] = {
      {Kind::Standard, true, 2},
      {Kind::Standard, false, 3},
      {Kind::Tutorial, true, 3},
  };
  for (const auto& [kind, livesOn, lives] : cases) {
    SCOPED_TRACE(&lives - &cases[0].lives);
    Get<LivesConfig>().UpdateData({.UseLivesSystem = livesOn});
    Play(kind);
    // "ti" is a free tile but not a whole word, which makes it a plain mistake.
    const SubmitOutcome outcome = Session().Submit(Free("ti"));
    EXPECT_FALSE(outcome.turn.found);
    EXPECT_EQ(outcome.lifeTaken, lives == 2);
    EXPECT_EQ(progress->Lives(), lives);
    // The mistake is counted even where it costs no life.
    EXPECT_EQ(progress->Mistakes(), 1);
    EXPECT_TRUE(Session().Submit(Free("ti-ger")).turn.found);
    // A right word after the wrong one takes nothing more.
    EXPECT_EQ(progress->Lives(), lives);
  }
  // The last life takes the level's record with it.
  Get<LivesConfig>().UpdateData({.UseLivesSystem = true});
  Play();
  Session().Submit(Free("ti"));
  Session().Submit(Free("ti"));
  // After two mistakes one life of three is left and the record is still stored, so its absence
  // below is the work of the third.
  EXPECT_TRUE(Get<LevelProgressStorage>().Keeps(progress->StorageKey()));
  const SubmitOutcome last = Session().Submit(Free("ti"));
  EXPECT_TRUE(last.lifeTaken && last.noLivesLeft);
  EXPECT_FALSE(Get<LevelProgressStorage>().Keeps(progress->StorageKey()));
}

// A pause or a quit stashes the record as it stands: never before a move has written the level into it, as a booster
// bought before the first word leaves it, which a start would refuse.
TEST_F(LevelSessionTest, ARecordIsStashedOnlyOnceAMoveHasWrittenTheLevelIntoIt) {
  Play();
  // Changes the record directly, without the board or the words being written into it.
  progress->IncrementBoosterUsageCount(BoosterName::magnifier);
  EXPECT_FALSE(Get<LevelLoader>().IsWorthStashing(*progress));
  Session().Submit(Free("ti-ger"));
  EXPECT_TRUE(Get<LevelLoader>().IsWorthStashing(*progress));
  EXPECT_TRUE(progress->IsValid());
}

TEST_F(LevelSessionTest, GrantedLivesAreStoredBeforeTheyAreShown) {
  Get<LivesConfig>().UpdateData({.UseLivesSystem = true});
  Play();
  // Makes sure that nothing is stored beforehand; otherwise the handler could find an old copy and
  // the test would prove nothing.
  Get<LevelProgressStorage>().Dump({progress->StorageKey()});
  bool storedFirst = false;
  // The handler looks into the storage at the moment of the signal, which is the only way to tell
  // the order of the two steps. The subscription has to be held in a variable until the signal is
  // fired.
  const Subscription shown = Get<SignalBus>().Subscribe<LivesAmountChanged>(
      [&] { storedFirst = Get<LevelProgressStorage>().Keeps(progress->StorageKey()); });
  Get<SignalBus>().Fire(GrantLives{2});
  // Three from Play and two granted: the three at the start are no upper limit.
  EXPECT_EQ(progress->Lives(), 5);
  EXPECT_TRUE(storedFirst);
}

// Each booster is applied twice: on a fresh board, where it must colour tiles, and on one with
// every offered tile coloured, where it either names a word to dock or is spent for nothing.
TEST_F(LevelSessionTest, EachBoosterColoursItsTilesOrDocksAWordWhenItFindsNothing) {
  Get<BoosterConfig>().UpdateData({.FireworksCellsCount = 2});
  const struct {
    BoosterName booster;
    int coloured;  // on a fresh board
    bool docksWhenNothingIsLeft;
  } cases[] = {
      {BoosterName::show_syllables, 2, false},  // spent all the same
      {BoosterName::show_random_syllable, 1, true},
      {BoosterName::fireworks, 2, true},
      {BoosterName::magnifier, 1, true},
  };
  for (const auto& [booster, coloured, docks] : cases) {
    SCOPED_TRACE(static_cast<int>(booster));
    Play();
    std::vector<bool> heard;
    const Subscription applied =
        Get<SignalBus>().Subscribe<BoosterApplied>([&](const BoosterApplied& it) { heard.push_back(it.IsFree); });
    // Given to all boosters alike, though only the magnifier is shown to depend on it. The last
    // word is taken so that a magnifier that simply used the first would not go unnoticed below.
    const WordPtr clue = Session().Words().IssuedWords().back();
    BoosterOutcome outcome = Session().ApplyBooster(booster, false, clue);
    EXPECT_TRUE(outcome.applied);
    EXPECT_FALSE(outcome.dockInstead);
    EXPECT_EQ(Coloured(), coloured);
    // The record is new for each case, so the count is 1 and does not grow from case to case.
    EXPECT_EQ(progress->HintsUsed().at(booster), 1);
    // Every word on offer is coloured whole: nothing is left to colour.
    for (int tile = 0; tile < 6 && Coloured() < 6; ++tile)
      Session().ApplyBooster(BoosterName::show_random_syllable, true);
    ASSERT_EQ(Coloured(), 6);
    outcome = Session().ApplyBooster(booster, false, clue);
    EXPECT_TRUE(outcome.applied);
    if (docks) {
      ASSERT_TRUE(outcome.dockInstead);
      // The magnifier docks the very clue that was chosen, whichever it is.
      for (const auto& chosen : Session().Words().IssuedWords()) {
        if (booster == BoosterName::magnifier)
          EXPECT_EQ(Session().ApplyBooster(booster, false, chosen).dockInstead, chosen);
      }
    } else {
      EXPECT_FALSE(outcome.dockInstead);
    }
    // Only the first entry is checked, as the loop above has added free uses after it.
    EXPECT_EQ(heard.front(), false);
  }
  // The magnifier needs a clue on offer, and is free on a replay.
  Play(Kind::Replay);
  // Called without a clue, the magnifier has nothing to work on and reports that it was not
  // applied.
  EXPECT_FALSE(Session().ApplyBooster(BoosterName::magnifier, false).applied);
  bool free = false;
  const Subscription applied =
      Get<SignalBus>().Subscribe<BoosterApplied>([&](const BoosterApplied& it) { free = it.IsFree; });
  EXPECT_TRUE(Session().ApplyBooster(BoosterName::magnifier, false, Session().Words().IssuedWords().front()).applied);
  // The call asked for a paid use, so it is the replay that made it free.
  EXPECT_TRUE(free);
}

TEST_F(LevelSessionTest, TheLastWordWinsInsideTheSubmitsUnitOfWork) {
  Play(Kind::Standard, 3);
  int wins = 0;
  bool insideTheUnit = false;
  // Declared after the two variables that it writes to, so it is gone before they are.
  const Subscription won = Get<SignalBus>().Subscribe<LevelWon>([&] {
    ++wins;
    // A unit that is still open here means that the win is announced before the submit has
    // finished its saving, so what a listener saves can join it.
    insideTheUnit = UnitOfWork::Current() != nullptr;
  });
  // The other three words were found by the earlier session, which leaves this one as the winning
  // move.
  ASSERT_THAT(Offered(), testing::ElementsAre("cu-cum-ber"));
  // The first two of the three syllables are a mistake, not part of a win.
  EXPECT_FALSE(Session().Submit(Free("cu-cum")).turn.won);
  EXPECT_EQ(wins, 0);
  EXPECT_TRUE(Session().Submit(Free("cu-cum-ber")).turn.won);
  EXPECT_EQ(wins, 1);
  EXPECT_TRUE(insideTheUnit);
}

TEST_F(LevelSessionTest, AShuffleIsCountedAndSavedWithItsSubmit) {
  Play(Kind::Standard, 0, TestLevels::kShuffle);
  // The only word that can be built on this board; the submit that takes it must report the
  // shuffle in its own outcome.
  const SubmitOutcome outcome = Session().Submit(Free("ti-ger"));
  ASSERT_TRUE(outcome.turn.shuffle);
  EXPECT_EQ(progress->Shuffles(), 1);
  // No further move is made, so the record was stored by the same submit that shuffled.
  EXPECT_TRUE(Get<LevelProgressStorage>().Keeps(progress->StorageKey()));
}

}  // namespace
}  // namespace mornetta

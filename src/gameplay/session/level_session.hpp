#pragma once

#include <memory>

#include "engine/container/lifecycle.hpp"
#include "engine/core/event.hpp"
#include "foundation/util/game_enums.hpp"
#include "gameplay/board/board_model.hpp"
#include "gameplay/session/turn.hpp"
#include "gameplay/session/word_rack.hpp"

namespace mornetta {

class AddClueConfig;
class BoosterConfig;
class EnergyConfig;
class IEnergySpending;
class LevelLoader;
class LevelProgress;
class LevelProgressStorage;
class LivesConfig;
class LoadedLevelInfo;
class PersistentDataFacade;
class SignalBus;
struct GrantLives;

// What a submit did. Everything of it is saved before it is returned; the dock only shows it.
struct SubmitOutcome {
  // There was no energy to pay for it, so nothing was judged.
  bool refused = false;
  TurnOutcome turn;
  // A wrong word took a life; the heart shows it at the turn's end.
  bool lifeTaken = false;
  // That was the last life: the level's record is gone.
  bool noLivesLeft = false;
};

// What a booster did. It is spent whenever it is applied.
struct BoosterOutcome {
  // Nothing was on offer to apply it to, so it was not spent.
  bool applied = false;
  // It found nothing to colour: the tiles of this word are docked for the player instead.
  WordPtr dockInstead;
};

// One level's state and rules, without any picture: the board's model, the words and their clues, the turn and the
// level's record. Each move is a call that settles the rules, saves what they changed in one unit of work, and
// returns the outcome; the board and the dock play it.
class LevelSession final : public IInitializable, public IDisposable {
 public:
  LevelSession(SignalBus& signalBus, LevelLoader& levelLoader, LevelProgressStorage& levelProgressStorage,
               PersistentDataFacade& persistentData, const AddClueConfig& addClueConfig,
               const BoosterConfig& boosterConfig, const EnergyConfig& energyConfig, const LivesConfig& livesConfig,
               IEnergySpending& energy);
  ~LevelSession() override;

  void Initialize() override;
  void Dispose() override { _subscriptions.Clear(); }

  // Lays out the level's board, from its saved record unless it is the tutorial's.
  void Open(std::shared_ptr<LoadedLevelInfo> level);
  // Once the board is shown: offers the first clues, and shuffles a board that offers none.
  TurnOutcome Start();
  void Close();

  // Null while no level is open.
  const std::shared_ptr<LoadedLevelInfo>& Level() const { return _level; }
  const BoardModel& Board() const { return _board; }
  const WordRack& Words() const { return _words; }
  // A clue was given its hint colour, or given it again.
  Event<const WordPtr&>& WordHinted() { return _words.WordHinted; }
  // The record that the board was laid out from; null for a fresh board.
  const LevelProgress* RestoredFrom() const { return _restoredFrom.get(); }

  // Fewer clues are offered at a time, and more can be bought.
  bool IsClueCountReduced() const;
  // Another clue can be bought: there is one left to offer, and room for it.
  bool CanAddClue() const;
  int AddCluePrice() const;
  // Offers one clue more, saves it, and returns those that it brought.
  WordList AddClue();

  // Pays for the submit and judges the tiles: the word, the life of a wrong one, the win of the last one.
  SubmitOutcome Submit(const CellList& cells);

  // Applies a booster to the clues on offer; the magnifier to `clue`, one of them.
  BoosterOutcome ApplyBooster(BoosterName booster, bool isFree, const WordPtr& clue = nullptr);
  bool HasAvailableWordsForHint() const { return _words.HasAvailableWordsForHint(); }

  // Writes the board and the words into the level's record, and stashes it when it can be continued.
  void Store();

 private:
  bool TakesLives() const;
  void CountMistake(SubmitOutcome& outcome);
  void OnGrantLives(const GrantLives& signal);

  SignalBus& _signalBus;
  LevelLoader& _levelLoader;
  LevelProgressStorage& _levelProgressStorage;
  PersistentDataFacade& _persistentData;
  const AddClueConfig& _addClueConfig;
  const BoosterConfig& _boosterConfig;
  const EnergyConfig& _energyConfig;
  const LivesConfig& _livesConfig;
  IEnergySpending& _energy;

  std::shared_ptr<LoadedLevelInfo> _level;
  std::shared_ptr<const LevelProgress> _restoredFrom;
  BoardModel _board;
  WordRack _words{_board};
  Turn _turn{_board, _words};
  bool _started = false;
  // The tutorial offers its clues in order.
  bool _shuffleClues = true;
  Subscriptions _subscriptions;
};

}  // namespace mornetta

#include "gameplay/session/level_session.hpp"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/core/errors.hpp"
#include "engine/core/random.hpp"
#include "engine/signals/signal_bus.hpp"
#include "foundation/config/booster_config.hpp"
#include "foundation/config/gameplay_configs.hpp"
#include "foundation/signals/booster_signals.hpp"
#include "foundation/signals/gameplay_signals.hpp"
#include "foundation/signals/tutorial_signals.hpp"
#include "foundation/storage/level_progress.hpp"
#include "foundation/storage/persistent_data_facade.hpp"
#include "foundation/storage/unit_of_work.hpp"
#include "gameplay/energy/energy_spending.hpp"
#include "gameplay/levels/level_loader.hpp"
#include "gameplay/levels/level_progress_storage.hpp"
#include "gameplay/levels/level_signals.hpp"
#include "gameplay/levels/loaded_level_info.hpp"
#include "gameplay/session/add_clue_config.hpp"

namespace mornetta {

LevelSession::LevelSession(SignalBus& signalBus, LevelLoader& levelLoader, LevelProgressStorage& levelProgressStorage,
                           PersistentDataFacade& persistentData, const AddClueConfig& addClueConfig,
                           const BoosterConfig& boosterConfig, const EnergyConfig& energyConfig,
                           const LivesConfig& livesConfig, IEnergySpending& energy)
    : _signalBus(signalBus),
      _levelLoader(levelLoader),
      _levelProgressStorage(levelProgressStorage),
      _persistentData(persistentData),
      _addClueConfig(addClueConfig),
      _boosterConfig(boosterConfig),
      _energyConfig(energyConfig),
      _livesConfig(livesConfig),
      _energy(energy) {}

LevelSession::~LevelSession() = default;

void LevelSession::Initialize() {
  _subscriptions += _signalBus.Subscribe<GrantLives>(this, &LevelSession::OnGrantLives);
  _subscriptions += _signalBus.Subscribe<TutorialStarted>([this] {
    _levelLoader.SetGuiding(true);
    _shuffleClues = false;
  });
  _subscriptions += _signalBus.Subscribe<TutorialStepsShowed>([this] {
    _levelLoader.SetGuiding(false);
    Store();
  });
  _subscriptions += _signalBus.Subscribe<TutorialCompleted>([this] { _shuffleClues = true; });
}

void LevelSession::Open(std::shared_ptr<LoadedLevelInfo> level) {
  if (!level) throw ArgumentNullException("level");
  Close();
  _level = std::move(level);
  if (!_level->IsTutorial()) _restoredFrom = _level->TryGetLevelProgress(true);
  _board = BoardModel(_level->LevelInfo(), _restoredFrom.get());
}

TurnOutcome LevelSession::Start() {
  if (!_level) throw InvalidOperationException("No level is open.");
  _shuffleClues = true;
  const int clueCount = IsClueCountReduced() ? _addClueConfig.CuttedClueCount() : _addClueConfig.DefaultClueCount();
  _words.Load(_level->LevelInfo(), _restoredFrom.get(), clueCount);
  _started = true;
  TurnOutcome start = _turn.Start();
  if (start.shuffle) Store();
  return start;
}

void LevelSession::Close() {
  _level.reset();
  _restoredFrom.reset();
  _words.Clear();
  _board = {};
  _started = false;
  _shuffleClues = true;
}

// Main levels and daily challenges count together; a replay keeps the clues that it had.
bool LevelSession::IsClueCountReduced() const {
  const auto levels = std::int64_t{_persistentData.GetCurrentLevelIndex(LevelType::DailyChallenge)} +
                      _persistentData.GetCurrentLevelIndex(LevelType::Standard) - 1;
  return _addClueConfig.IsEnabled() && !_level->IsReplay() && levels >= _addClueConfig.MinLevel();
}

bool LevelSession::CanAddClue() const {
  return _started && IsClueCountReduced() && _words.IssuedWordsMaxCount() < WordRack::MaxClueCount &&
         std::ssize(_words.GetConstructableWords()) > _words.IssuedWordsMaxCount();
}

int LevelSession::AddCluePrice() const { return _addClueConfig.AddCluePrice(); }

// The coins are gone for good, so the clue must not wait for the next turn to be remembered.
WordList LevelSession::AddClue() {
  if (!CanAddClue()) return {};
  WordList added = _turn.AddClue();
  Store();
  return added;
}

// What a submit pays reaches the disk with what it finds, the word, the win or the life, or none of it does: no stop
// can take a word that was accepted, nor give back the life of one that was not.
SubmitOutcome LevelSession::Submit(const CellList& cells) {
  if (!_started) throw InvalidOperationException("No level is in play.");
  UnitOfWork unit(UnitOfWork::OnFailure::Keep);
  SubmitOutcome outcome;
  const bool costsEnergy = _energyConfig.IsEnabled() && !_level->IsReplay();
  if (costsEnergy && !_energy.TrySpendEnergy(_energyConfig.SubmitPrice())) {
    outcome.refused = true;
    unit.Commit();
    return outcome;
  }
  outcome.turn = _turn.Submit(cells, _shuffleClues);
  if (outcome.turn.found) {
    if (const auto& progress = _level->LevelProgress(); progress && outcome.turn.shuffle) progress->IncrementShuffles();
    Store();
  } else {
    CountMistake(outcome);
  }
  // Whatever the win changes in the saved records changes here, with the last word.
  if (outcome.turn.won) _signalBus.Fire(LevelWon{_level});
  unit.Commit();
  return outcome;
}

void LevelSession::CountMistake(SubmitOutcome& outcome) {
  const auto& progress = _level->LevelProgress();
  if (!progress) return;
  progress->IncrementMistakes();
  if (TakesLives()) {
    progress->DecrementLives();
    outcome.lifeTaken = true;
    outcome.noLivesLeft = progress->Lives() <= 0;
    if (outcome.noLivesLeft) return _levelProgressStorage.Dump({progress->StorageKey()});
  }
  Store();
}

// The tutorial's level shows no hearts, and so takes none.
bool LevelSession::TakesLives() const { return _livesConfig.UseLivesSystem() && !_level->IsTutorial(); }

BoosterOutcome LevelSession::ApplyBooster(BoosterName booster, bool isFree, const WordPtr& clue) {
  const WordList& offered = _words.IssuedWords();
  if (!_started || offered.empty()) return {};
  bool hinted = true;
  WordPtr target;
  switch (booster) {
    case BoosterName::show_syllables:
      // With nothing left to colour it does nothing, and is spent all the same.
      _words.TryHighlightWordCells();
      break;
    case BoosterName::show_random_syllable:
      hinted = _words.TryHighlightRandomCell();
      break;
    case BoosterName::fireworks:
      hinted = _words.TryHighlightBatchCells(_boosterConfig.FireworksBoosterCellsCount());
      break;
    case BoosterName::magnifier:
      if (!clue || std::ranges::count(offered, clue) == 0) return {};
      hinted = _words.TryHighlightCellOf(clue);
      target = clue;
      isFree = isFree || _level->IsReplay();
      break;
    default:
      return {};
  }
  BoosterOutcome outcome{.applied = true};
  if (!hinted)
    outcome.dockInstead = target ? target : offered[SharedRandom().Range(0, static_cast<int>(offered.size()))];
  // The booster's count and the level that it changed reach the disk together.
  UnitOfWork unit(UnitOfWork::OnFailure::Keep);
  if (const auto& progress = _level->LevelProgress()) progress->IncrementBoosterUsageCount(booster);
  Store();
  _signalBus.Fire(BoosterApplied{booster, isFree});
  unit.Commit();
  return outcome;
}

// Every move is stashed at once, so that a stop at any frame loses at most the move in progress.
void LevelSession::Store() {
  const auto progress = _level ? _level->LevelProgress() : nullptr;
  if (!progress) return;
  // Until the words are laid out, the record keeps those that it was read with.
  if (_started) {
    _board.Store(*progress);
    _words.Store(*progress);
  }
  if (_levelLoader.IsWorthStashing(*progress)) _levelProgressStorage.Stash(*progress);
}

// The level's only copy on the disk may be the one that the advert's pause stashed, with no life left, which no start
// continues: the lives are stored with the level at once, in one unit with whatever else the grant saves.
void LevelSession::OnGrantLives(const GrantLives& signal) {
  const auto progress = _level ? _level->LevelProgress() : nullptr;
  if (!progress) return;
  UnitOfWork unit(UnitOfWork::OnFailure::Keep);
  progress->AddLives(signal.Count);
  Store();
  unit.Commit();
  _signalBus.Fire(LivesAmountChanged{signal.Count});
}

}  // namespace mornetta

#pragma once

#include <optional>
#include <vector>

#include "engine/core/ordered_map.hpp"
#include "engine/scene/templates.hpp"
#include "engine/tasks/task.hpp"
#include "engine/tween/tween.hpp"
#include "foundation/signals/booster_signals.hpp"
#include "foundation/signals/gameplay_signals.hpp"
#include "gameplay/board/tile_signals.hpp"
#include "gameplay/session/level_session.hpp"

namespace mornetta {

class AddCluePresenter;
class Board;
class CluePresenter;
class CurrencyService;
class DockSlot;
class DragContainer;
class DropReceiver;
class EnergySystem;
class IAudioService;
class IGamePlayAnalytics;
class InputHandler;
class IShopController;
class LevelLoader;
class SignalBus;

// The rack under the board: it holds the docked tiles and shows the clues. Submits, clues and boosters are the
// session's moves; the dock plays what they return.
class Dock : public Component {
 public:
  using CluePresenterMap = OrderedMap<WordPtr, Ref<CluePresenter>>;

  void SetDependencies(SignalBus& signalBus, IGamePlayAnalytics& analytics, LevelLoader& levelLoader,
                       LevelSession& session, InputHandler& inputHandler, CurrencyService& currencyService,
                       IShopController& shop, EnergySystem& energySystem, IAudioService& audioService);

  // Words and clues.
  const WordRack& Words() const;
  const WordList& IssuedWords() const { return Words().IssuedWords(); }
  int IssuedWordsMaxCount() const { return Words().IssuedWordsMaxCount(); }
  const CluePresenterMap& CluePresenters() const { return _cluePresenters; }
  // The parent of the clue rows.
  Node& CluesContainer() const { return *_cluesContainer; }
  LevelType CurrentLevelType() const;

  // Slots.
  int SlotCount() const { return static_cast<int>(_dockSlots.size()); }
  bool HasOccupiedSlots() const { return !DockedTiles().empty(); }
  bool HasFreeSlots() const { return std::ssize(DockedTiles()) < SlotCount(); }
  // In slot order.
  std::vector<CellDragView*> DockedTiles() const;
  // Null when there is none.
  DockSlot* TryGetVacantFreeSlot() const;
  // Input is off meanwhile. It is cancelled when the level is unloaded.
  Task<> SendCellsBackToBoardAsync(bool blinkRed);

  // From a submission until its `TurnProcessingFinished`; another one is refused meanwhile.
  bool IsTurnInProgress() const { return _isTurnInProgress; }

  // For the booster buttons.
  bool HasAvailableWordsForHint() const { return !_cluesAfterShuffle && _session->HasAvailableWordsForHint(); }
  bool IsHintedCellsDocked() const { return _isHintedCellsDocked && !Words().HasAvailableCellsForHint(); }

 private:
  friend void BuildDock(Dock& dock, Board& board, Node& cluesContainer, DropReceiver& dropReceiver,
                        DragContainer& dragContainer);

  // The slots overlap by as much, so one that has closed to this width takes no room.
  static constexpr float kCollapsedSlotWidth = 14;

  // The level and its clues: dock.cpp.
  void Awake() override;
  void Start() override;
  void OnDestroy() override { _level.Cancel(); }
  void OnBoardAssembled();
  void Clear();
  void SpawnCluePresenters(const WordList& words);
  Ref<CluePresenter> TakeCluePresenter(const WordPtr& word);
  void UpdateAddCluePresenter();
  void OnTryAddClue();
  void AddClue();

  // dock_slots.cpp.
  void OnDockedCellViewClicked(const DockedCellViewClicked& signal);
  void TryToDock(CellDragView* tile);
  std::vector<DockSlot*> OpenSlots() const;
  DockSlot& MoveDockSlotCellViewsRight(const DockSlot* from);
  void MoveDockSlotCellViewsLeft() { Reseat(DockedTiles()); }
  void Reseat(const std::vector<CellDragView*>& tiles);
  void SortSlots();
  void OnDockSlotReleased(DockSlot& slot);
  void OnDockSlotDragReleased(DockSlot& slot);
  void AnnounceDockedTiles(CellDragView* tile);
  void ClearDockSlots();

  // dock_turn.cpp.
  void OnClearDockRequested() { SendCellsBackToBoardAsync(false).Forget(); }
  void OnSubmitRequested();
  // Only shows the submit: the session has settled and saved it.
  Task<> OnSubmitRequestedAsync(SubmitOutcome outcome, CellList cells, CancellationToken token);
  Task<> ClearGuessedAsync(Ref<CluePresenter> row, CancellationToken token);
  Task<> WithdrawCluesAsync(WordList withdrawn, CancellationToken token);
  void FinishTurn(TurnProcessingFinished outcome);
  void ShowLifeTaken(const SubmitOutcome& outcome);
  void HoldForShuffle(const TurnOutcome& turn);
  void RequestSwapCells(const ShufflePlan& plan);
  void OnSwapCellsFinished();

  // dock_boosters.cpp.
  void OnBoosterApplicationApproved(const BoosterApplicationApproved& signal);
  void OnBoosterMagnifierClueSelected(const BoosterMagnifierClueSelected& signal);
  void OnBoosterApplied(BoosterName boosterName, const BoosterOutcome& outcome);
  void SetCluesAsClickable();
  void SetClueHintOrder(const WordPtr& word);
  Task<> ForceSubmitRandomHintedWord(WordPtr word, bool needSubmit, CancellationToken token);

  Ref<Board> _board;
  Prototype<AddCluePresenter> _addCluePresenterPrototype;
  Prototype<CluePresenter> _cluePresenterPrototype;
  Ref<Node> _cluesContainer;
  Ref<DropReceiver> _dropReceiver;
  Ref<DragContainer> _dragContainer;

  Injected<SignalBus> _signalBus;
  Injected<IGamePlayAnalytics> _analytics;
  Injected<LevelLoader> _levelLoader;
  Injected<LevelSession> _session;
  Injected<InputHandler> _inputHandler;
  Injected<CurrencyService> _currencyService;
  Injected<IShopController> _shop;
  Injected<EnergySystem> _energySystem;
  Injected<IAudioService> _audioService;

  CluePresenterMap _cluePresenters;
  // The clues that a shuffle brought, which wait until it has been shown.
  std::optional<WordList> _cluesAfterShuffle;
  Ref<AddCluePresenter> _addCluePresenter;
  std::vector<DockSlot*> _dockSlots;  // its own children, from the left
  std::vector<Tween> _collapses;
  bool _isHintedCellsDocked = false;
  bool _clueSelectable = false;
  bool _isMagnifierFree = false;
  bool _isTurnInProgress = false;
  // Ends with the level.
  CancellationTokenSource _level;
};

void BuildDock(Dock& dock, Board& board, Node& cluesContainer, DropReceiver& dropReceiver,
               DragContainer& dragContainer);

}  // namespace mornetta

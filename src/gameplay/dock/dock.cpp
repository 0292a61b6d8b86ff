/*
 * Ties the dock to the board, the session and the signal bus, and keeps a clue row for each word
 * shown. A level begins when the board is assembled: old state is cleared, the session starts and
 * rows are spawned. It ends with Clear on unload. A shuffle makes new clues wait in
 * _cluesAfterShuffle until the swap has finished. A bought clue goes from the add row through the
 * payment to the session, and comes back as a row or joins that wait.
 */
#include "gameplay/dock/dock.hpp"

#include <algorithm>
#include <iterator>

#include "engine/signals/signal_bus.hpp"
#include "foundation/services/currency_service.hpp"
#include "gameplay/board/tile_signals.hpp"
#include "gameplay/dock/clue_presenters.hpp"
#include "gameplay/dock/drag_and_drop.hpp"
#include "gameplay/levels/level_loader.hpp"
#include "gameplay/levels/loaded_level_info.hpp"
#include "gameplay/ports/features.hpp"
#include "gameplay/views/board.hpp"
#include "gameplay/views/dock_slot.hpp"

namespace mornetta {

// Awake subscribes through several of these, so they must be set before it runs.
void Dock::SetDependencies(SignalBus& signalBus, IGamePlayAnalytics& analytics, LevelLoader& levelLoader,
                           LevelSession& session, InputHandler& inputHandler, CurrencyService& currencyService,
                           IShopController& shop, EnergySystem& energySystem, IAudioService& audioService) {
  _signalBus = signalBus;
  _analytics = analytics;
  _levelLoader = levelLoader;
  _session = session;
  _inputHandler = inputHandler;
  _currencyService = currencyService;
  _shop = shop;
  _energySystem = energySystem;
  _audioService = audioService;
}

void Dock::Awake() {
  _dockSlots = GetNode().GetAllInChildren<DockSlot>();
  for (DockSlot* slot : _dockSlots) {
    Own(slot->Released.Subscribe(this, &Dock::OnDockSlotReleased));
    Own(slot->DragReleased.Subscribe(this, &Dock::OnDockSlotDragReleased));
  }
  SortSlots();

  Own(_session->WordHinted().Subscribe(this, &Dock::SetClueHintOrder));
  Own(_dropReceiver->Dropped.Subscribe([this] { TryToDock(_dragContainer->CurrentDragView()); }));
  Own(_board->Assembled.Subscribe(this, &Dock::OnBoardAssembled));
  Own(_levelLoader->LevelUnloaded.Subscribe(this, &Dock::Clear));

  SignalBus& bus = *_signalBus;
  Own(bus.Subscribe<SubmitRequested>(this, &Dock::OnSubmitRequested));
  Own(bus.Subscribe<ClearDockRequest>(this, &Dock::OnClearDockRequested));
  Own(bus.Subscribe<DockedCellViewClicked>(this, &Dock::OnDockedCellViewClicked));
  Own(bus.Subscribe<SwapCellsFinished>(this, &Dock::OnSwapCellsFinished));
  Own(bus.Subscribe<BoosterApplicationApproved>(this, &Dock::OnBoosterApplicationApproved));
  Own(bus.Subscribe<BoosterMagnifierClueSelected>(this, &Dock::OnBoosterMagnifierClueSelected));
  Own(bus.Subscribe<CloseCluesChoiceArea>([this] { _clueSelectable = false; }));
}

// Ending a drag deactivates the receiver's node, so the drop area stays off until a drag starts.
void Dock::Start() { _dropReceiver->FinishCellDragging(); }

const WordRack& Dock::Words() const { return _session->Words(); }

LevelType Dock::CurrentLevelType() const {
  const auto level = _levelLoader->LoadedLevelInfo();
  if (!level) throw InvalidOperationException("No level is loaded.");
  return level->LevelType();
}

void Dock::OnBoardAssembled() {
  Clear();
  const TurnOutcome start = _session->Start();
  // The rows are made before IssuedWordsLoaded is fired, so its listeners can find them in
  // CluePresenters().
  SpawnCluePresenters(IssuedWords());
  _signalBus->Fire<IssuedWordsLoaded>();
  if (start.shuffle) {
    HoldForShuffle(start);
    RequestSwapCells(start.shuffle->plan);
  }
}

void Dock::Clear() {
  // The new source is in place before the old one is cancelled, so work started during the
  // cancellation gets a live token.
  std::exchange(_level, {}).Cancel();
  _cluePresenters.clear();
  // With no clues waiting, a swap that finishes after this point spawns no rows.
  _cluesAfterShuffle.reset();
  _cluesContainer->DestroyChildren();
  ClearDockSlots();
  _isHintedCellsDocked = _clueSelectable = _isTurnInProgress = false;
}

void Dock::SpawnCluePresenters(const WordList& words) {
  for (const auto& word : words) {
    // A word that has a row keeps it: given A, B and C while A and B are shown, only C gets a new
    // one.
    if (_cluePresenters.contains(word)) continue;
    CluePresenter& row = _cluePresenterPrototype.Instantiate(*_cluesContainer);
    _cluePresenters[word] = row;
    row.SetWord(*word);
    row.SetHintOrder(word->HintOrder());
    row.Show();
    row.SetClueSelectable(_clueSelectable);
  }
  UpdateAddCluePresenter();
}

Ref<CluePresenter> Dock::TakeCluePresenter(const WordPtr& word) {
  // The word leaves the map before its row has vanished, so a hint no longer reaches the row. The
  // word must have one.
  auto row = _cluePresenters.at(word);
  _cluePresenters.erase(word);
  return row;
}

void Dock::UpdateAddCluePresenter() {
  if (!_session->CanAddClue()) {
    if (_addCluePresenter) _addCluePresenter->GetNode().Destroy();
    return;
  }
  if (!_addCluePresenter) {
    _addCluePresenter = _addCluePresenterPrototype.Instantiate(*_cluesContainer);
    // The row owns this subscription, because the row is destroyed and rebuilt while the dock
    // lives on.
    _addCluePresenter->Own(_addCluePresenter->OnAddClueClick.Subscribe(this, &Dock::OnTryAddClue));
    _addCluePresenter->Setup(_session->AddCluePrice());
    _addCluePresenter->Show();
  }
  // Rows spawned since the last call were added after this one, so it is moved back to the end.
  _addCluePresenter->GetNode().SetAsLastSibling();
}

void Dock::OnTryAddClue() {
  // The clue is added in the payment's callback; a false result opens the shop instead.
  if (!_currencyService->TryRemoveCurrency({CurrencyType::Coins, _session->AddCluePrice()}, [this] { AddClue(); })) {
    _shop->Open(AnalyticsLiteral::OpenShopPlacement::hint_buy);
  }
}

void Dock::AddClue() {
  _addCluePresenter->GetNode().Destroy();
  const WordList added = _session->AddClue();
  // During a shuffle the bought clue waits with the others, or its row would appear before the new
  // board does.
  if (_cluesAfterShuffle) {
    std::ranges::copy(added, std::back_inserter(*_cluesAfterShuffle));
  } else {
    SpawnCluePresenters(added);
  }
}

}  // namespace mornetta

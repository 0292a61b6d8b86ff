#include "gameplay/dock/dock.hpp"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "engine/signals/signal_bus.hpp"
#include "foundation/services/currency_service.hpp"
#include "foundation/signals/tutorial_signals.hpp"
#include "foundation/storage/persistent_data_facade.hpp"
#include "gameplay/dock/add_clue_config.hpp"
#include "gameplay/dock/clue_presenters.hpp"
#include "gameplay/dock/drag_and_drop.hpp"
#include "gameplay/levels/level_loader.hpp"
#include "gameplay/levels/loaded_level_info.hpp"
#include "gameplay/ports/features.hpp"
#include "gameplay/views/board.hpp"
#include "gameplay/views/dock_slot.hpp"

namespace mornetta {

void Dock::SetDependencies(SignalBus& signalBus, IGamePlayAnalytics& analytics, LevelLoader& levelLoader,
                           InputHandler& inputHandler, const BoosterConfig& boosterConfig,
                           const AddClueConfig& addClueConfig, CurrencyService& currencyService, IShopController& shop,
                           const EnergyConfig& energyConfig, EnergySystem& energySystem,
                           PersistentDataFacade& persistentData, IAudioService& audioService) {
  _signalBus = signalBus;
  _analytics = analytics;
  _levelLoader = levelLoader;
  _inputHandler = inputHandler;
  _boosterConfig = boosterConfig;
  _addClueConfig = addClueConfig;
  _currencyService = currencyService;
  _shop = shop;
  _energyConfig = energyConfig;
  _energySystem = energySystem;
  _persistentData = persistentData;
  _audioService = audioService;
  _words.emplace(_board->Model());
  _turn.emplace(_board->Model(), *_words);
}

void Dock::Awake() {
  _dockSlots = GetNode().GetAllInChildren<DockSlot>();
  for (DockSlot* slot : _dockSlots) {
    Own(slot->Released.Subscribe(this, &Dock::OnDockSlotReleased));
    Own(slot->DragReleased.Subscribe(this, &Dock::OnDockSlotDragReleased));
  }
  SortSlots();

  Own(_words->WordHinted.Subscribe(this, &Dock::SetClueHintOrder));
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
  Own(bus.Subscribe<TutorialStarted>(this, &Dock::OnTutorialStarted));
  Own(bus.Subscribe<TutorialCompleted>(this, &Dock::OnTutorialCompleted));
}

void Dock::Start() { _dropReceiver->FinishCellDragging(); }

const WordRack& Dock::Words() const { return _words.value(); }

LevelType Dock::CurrentLevelType() const {
  const auto level = _levelLoader->LoadedLevelInfo();
  if (!level) throw InvalidOperationException("No level is loaded.");
  return level->LevelType();
}

void Dock::OnBoardAssembled() {
  Clear();
  const int clueCount = IsClueCountReduced() ? _addClueConfig->CuttedClueCount() : _addClueConfig->DefaultClueCount();
  _words->Load(_levelLoader->LoadedLevelInfo()->LevelInfo(), _board->RestoredFrom(), clueCount);
  _storing = _signalBus->Subscribe<StoreLevelProgressRequest>(this, &Dock::OnStoreLevelProgressRequested);
  SpawnCluePresenters(IssuedWords());
  _signalBus->Fire<IssuedWordsLoaded>();
  if (const TurnOutcome start = _turn->Start(); start.shuffle) {
    HoldForShuffle(start);
    RequestSwapCells(start.shuffle->plan);
  }
}

void Dock::OnStoreLevelProgressRequested(const StoreLevelProgressRequest& signal) {
  _words->Store(*signal.LevelProgress);
}

void Dock::Clear() {
  std::exchange(_level, {}).Cancel();
  _storing.Reset();
  _words->Clear();
  _cluePresenters.clear();
  _cluesAfterShuffle.reset();
  _cluesContainer->DestroyChildren();
  ClearDockSlots();
  _issuedWordsShuffleEnabled = true;
  _isHintedCellsDocked = _clueSelectable = _isTurnInProgress = false;
}

bool Dock::IsClueCountReduced() const {
  const auto levels = std::int64_t{_persistentData->GetCurrentLevelIndex(LevelType::DailyChallenge)} +
                      _persistentData->GetCurrentLevelIndex(LevelType::Standard) - 1;
  return _addClueConfig->IsEnabled() && !_levelLoader->IsReplay() && levels >= _addClueConfig->MinLevel();
}

void Dock::SpawnCluePresenters(const WordList& words) {
  for (const auto& word : words) {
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
  auto row = _cluePresenters.at(word);
  _cluePresenters.erase(word);
  return row;
}

void Dock::UpdateAddCluePresenter() {
  const bool canAdd = IsClueCountReduced() && IssuedWordsMaxCount() < WordRack::MaxClueCount &&
                      std::ssize(_words->GetConstructableWords()) > IssuedWordsMaxCount();
  if (!canAdd) {
    if (_addCluePresenter) _addCluePresenter->GetNode().Destroy();
    return;
  }
  if (!_addCluePresenter) {
    _addCluePresenter = _addCluePresenterPrototype.Instantiate(*_cluesContainer);
    _addCluePresenter->Own(_addCluePresenter->OnAddClueClick.Subscribe(this, &Dock::OnTryAddClue));
    _addCluePresenter->Setup(_addClueConfig->AddCluePrice());
    _addCluePresenter->Show();
  }
  _addCluePresenter->GetNode().SetAsLastSibling();
}

void Dock::OnTryAddClue() {
  if (!_currencyService->TryRemoveCurrency({CurrencyType::Coins, _addClueConfig->AddCluePrice()},
                                           [this] { AddClue(); })) {
    _shop->Open(AnalyticsLiteral::OpenShopPlacement::hint_buy);
  }
}

void Dock::AddClue() {
  _addCluePresenter->GetNode().Destroy();
  const WordList added = _turn->AddClue();
  if (_cluesAfterShuffle) {
    std::ranges::copy(added, std::back_inserter(*_cluesAfterShuffle));
  } else {
    SpawnCluePresenters(added);
  }
  // The coins are gone for good, so the clue must not wait for the next turn to be remembered.
  _levelLoader->SaveProgress();
}

}  // namespace mornetta

#include "gameplay/levels/level_loader.hpp"

#include <utility>

#include "engine/core/errors.hpp"
#include "engine/signals/signal_bus.hpp"
#include "engine/tasks/frame_loop.hpp"
#include "foundation/config/gameplay_configs.hpp"
#include "foundation/services/app_status_monitor.hpp"
#include "foundation/signals/booster_signals.hpp"
#include "foundation/signals/gameplay_signals.hpp"
#include "foundation/signals/tutorial_signals.hpp"
#include "foundation/signals/ui_signals.hpp"
#include "foundation/storage/level_progress.hpp"
#include "foundation/storage/unit_of_work.hpp"
#include "gameplay/levels/level_progress_storage.hpp"
#include "gameplay/levels/loaded_level_info.hpp"

namespace mornetta {

LevelLoader::LevelLoader(SignalBus& signalBus, LevelProgressStorage& levelProgressStorage,
                         AppStatusMonitor& appStatusMonitor, const LivesConfig& livesConfig)
    : _signalBus(signalBus),
      _levelProgressStorage(levelProgressStorage),
      _appStatusMonitor(appStatusMonitor),
      _livesConfig(livesConfig) {}

void LevelLoader::Initialize() {
  _subscriptions += _appStatusMonitor.AppStatusChanged.Subscribe(this, &LevelLoader::OnAppStatusChanged);
  _subscriptions += _signalBus.Subscribe<TurnProcessingFinished>(this, &LevelLoader::OnTurnProcessingFinished);
  _subscriptions += _signalBus.Subscribe<SwapCellsFinished>(this, &LevelLoader::RequestStoring);
  _subscriptions += _signalBus.Subscribe<BoosterApplied>(this, &LevelLoader::OnBoosterApplied);
  _subscriptions += _signalBus.Subscribe<TutorialStarted>([this] { _isGuiding = true; });
  _subscriptions += _signalBus.Subscribe<TutorialStepsShowed>([this] {
    _isGuiding = false;
    RequestStoring();
  });
  _subscriptions += _signalBus.Subscribe<GrantLives>(this, &LevelLoader::OnGrantLives);
  _subscriptions += _signalBus.Subscribe<PauseDialogShown>(this, &LevelLoader::StopTimeTracking);
  _subscriptions += _signalBus.Subscribe<PauseDialogClosed>(this, &LevelLoader::StartTimeTracking);
}

void LevelLoader::Tick() {
  if (_levelProgress) _levelProgress->IncrementTime(static_cast<float>(Frames().DeltaTime().count()));
}

void LevelLoader::LoadLevel(std::shared_ptr<mornetta::LoadedLevelInfo> info) {
  if (!info) throw ArgumentNullException("info");
  _loadedLevelInfo = std::move(info);
  LevelLoaded.Raise(_loadedLevelInfo);
  StartTimeTracking();
}

void LevelLoader::UnloadLevel() {
  StopTimeTracking();
  _isGuiding = false;
  _loadedLevelInfo.reset();
  LevelUnloaded.Raise();
}

bool LevelLoader::IsReplay() const { return _loadedLevelInfo && _loadedLevelInfo->IsReplay(); }

std::shared_ptr<LevelProgress> LevelLoader::Progress() const {
  return _loadedLevelInfo ? _loadedLevelInfo->LevelProgress() : nullptr;
}

// Every move is stashed at once, so that a stop at any frame loses at most the move in progress. The dock asks in the
// frame of a submit, in the same unit of work as what the submit paid.
void LevelLoader::RequestStoring() {
  const auto progress = Progress();
  if (!progress) return;
  _signalBus.Fire(StoreLevelProgressRequest{progress});
  if (IsWorthStashing(*progress)) _levelProgressStorage.Stash(*progress);
}

void LevelLoader::SaveProgress() { RequestStoring(); }

// A record with no word left could not be continued: its last word was saved with the win. Nor is the tutorial's
// guidance continued, but played afresh; the level that follows it is kept as any other.
bool LevelLoader::IsWorthStashing(const LevelProgress& progress) const {
  return !_isGuiding && !(progress.Words() && progress.Words()->empty());
}

void LevelLoader::OnAppStatusChanged(AppStatus status) {
  if (!_loadedLevelInfo) return;
  switch (status) {
    case AppStatus::Quit:
    case AppStatus::Paused:
    case AppStatus::Unfocused:
      if (const auto progress = Progress(); progress && IsWorthStashing(*progress)) {
        _levelProgressStorage.Stash(*progress);
      }
      return StopTimeTracking();
    case AppStatus::Unpaused:
    case AppStatus::Focussed:
      return StartTimeTracking();
  }
  throw ArgumentOutOfRangeException("status");
}

// A wrong word's mistake and life are saved in the frame of its submit, with the energy that it paid, so that no stop
// gives them back. The heart and the dialog that show the loss wait for the turn's end.
void LevelLoader::CountMistake() {
  const auto progress = Progress();
  if (!progress) return;
  progress->IncrementMistakes();
  if (TakesLives()) {
    progress->DecrementLives();
    if (progress->Lives() <= 0) return _levelProgressStorage.Dump({progress->StorageKey()});
  }
  RequestStoring();
}

// The tutorial's level shows no hearts, and so takes none.
bool LevelLoader::TakesLives() const { return _livesConfig.UseLivesSystem() && !_loadedLevelInfo->IsTutorial(); }

void LevelLoader::OnTurnProcessingFinished(const TurnProcessingFinished& signal) {
  const auto progress = Progress();
  if (!progress) return;
  if (signal.NoTurnsLeft) progress->IncrementShuffles();
  if (signal.Result.IsFailure() && TakesLives()) {
    _signalBus.Fire(LivesAmountChanged{-1});
    if (progress->Lives() <= 0) return _signalBus.Fire<NoLivesLeft>();
  }
  RequestStoring();
}

void LevelLoader::OnBoosterApplied(const BoosterApplied& signal) {
  if (const auto progress = Progress()) progress->IncrementBoosterUsageCount(signal.BoosterName);
  RequestStoring();
}

// The level's only copy on the disk may be the one that the advert's pause stashed, with no life left, which no start
// continues: the lives are stored with the level at once, in one unit with whatever else the grant saves.
void LevelLoader::OnGrantLives(const GrantLives& signal) {
  const auto progress = Progress();
  if (!progress) return;
  UnitOfWork unit(UnitOfWork::OnFailure::Keep);
  progress->AddLives(signal.Count);
  RequestStoring();
  unit.Commit();
  _signalBus.Fire(LivesAmountChanged{signal.Count});
}

}  // namespace mornetta

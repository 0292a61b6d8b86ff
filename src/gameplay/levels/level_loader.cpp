#include "gameplay/levels/level_loader.hpp"

#include <utility>

#include "engine/core/errors.hpp"
#include "engine/signals/signal_bus.hpp"
#include "engine/tasks/frame_loop.hpp"
#include "foundation/services/app_status_monitor.hpp"
#include "foundation/signals/ui_signals.hpp"
#include "foundation/storage/level_progress.hpp"
#include "gameplay/levels/level_progress_storage.hpp"
#include "gameplay/levels/loaded_level_info.hpp"

namespace mornetta {

LevelLoader::LevelLoader(SignalBus& signalBus, LevelProgressStorage& levelProgressStorage,
                         AppStatusMonitor& appStatusMonitor)
    : _signalBus(signalBus), _levelProgressStorage(levelProgressStorage), _appStatusMonitor(appStatusMonitor) {}

void LevelLoader::Initialize() {
  _subscriptions += _appStatusMonitor.AppStatusChanged.Subscribe(this, &LevelLoader::OnAppStatusChanged);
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

// A record with no word left could not be continued: its last word was saved with the win. Nor is the tutorial's
// guidance continued, but played afresh; the level that follows it is kept as any other. A record that no move has
// written the board into yet holds nothing to continue, and a start would refuse it.
bool LevelLoader::IsWorthStashing(const LevelProgress& progress) const {
  return !_isGuiding && progress.Cells() && progress.Words() && !progress.Words()->empty();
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

}  // namespace mornetta

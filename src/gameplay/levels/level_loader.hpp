#pragma once

#include <memory>

#include "engine/container/lifecycle.hpp"
#include "engine/core/event.hpp"

namespace mornetta {

class AppStatusMonitor;
class LevelProgress;
class LevelProgressStorage;
class LoadedLevelInfo;
class SignalBus;
enum class AppStatus;

// Holds the level in play, counts the time that it is played, and stashes its record as the app goes away. Its rules
// and the rest of its record are the level session's.
class LevelLoader final : public IInitializable, public IDisposable, public ITickable {
 public:
  LevelLoader(SignalBus& signalBus, LevelProgressStorage& levelProgressStorage, AppStatusMonitor& appStatusMonitor);

  void Initialize() override;
  void Dispose() override { _subscriptions.Clear(); }
  void Tick() override;

  void LoadLevel(std::shared_ptr<mornetta::LoadedLevelInfo> info);
  void UnloadLevel();
  // Null while there is none.
  std::shared_ptr<mornetta::LoadedLevelInfo> LoadedLevelInfo() const { return _loadedLevelInfo; }
  bool IsReplay() const;
  // The tutorial's guided steps are being shown: they are played afresh, and not saved.
  void SetGuiding(bool isGuiding) { _isGuiding = isGuiding; }
  bool IsWorthStashing(const LevelProgress& progress) const;

  Event<std::shared_ptr<mornetta::LoadedLevelInfo>> LevelLoaded;
  Event<> LevelUnloaded;

 private:
  // Null without a level, or for a level without a record.
  std::shared_ptr<LevelProgress> Progress() const;
  void StartTimeTracking() { _levelProgress = Progress(); }
  void StopTimeTracking() { _levelProgress.reset(); }
  void OnAppStatusChanged(AppStatus status);

  SignalBus& _signalBus;
  LevelProgressStorage& _levelProgressStorage;
  AppStatusMonitor& _appStatusMonitor;
  std::shared_ptr<mornetta::LoadedLevelInfo> _loadedLevelInfo;
  // The record whose time is being counted.
  std::shared_ptr<LevelProgress> _levelProgress;
  bool _isGuiding = false;
  Subscriptions _subscriptions;
};

}  // namespace mornetta

#pragma once

#include <memory>

#include "engine/container/lifecycle.hpp"
#include "engine/core/event.hpp"

namespace mornetta {

class AppStatusMonitor;
class LevelProgress;
class LevelProgressStorage;
class LivesConfig;
class LoadedLevelInfo;
class SignalBus;
enum class AppStatus;
struct BoosterApplied;
struct GrantLives;
struct TurnProcessingFinished;

// Holds the level in play, and keeps the part of its record that is neither the board's nor the dock's: time, mistakes,
// shuffles, lives and boosters.
class LevelLoader final : public IInitializable, public IDisposable, public ITickable {
 public:
  LevelLoader(SignalBus& signalBus, LevelProgressStorage& levelProgressStorage, AppStatusMonitor& appStatusMonitor,
              const LivesConfig& livesConfig);

  void Initialize() override;
  void Dispose() override { _subscriptions.Clear(); }
  void Tick() override;

  void LoadLevel(std::shared_ptr<mornetta::LoadedLevelInfo> info);
  void UnloadLevel();
  // Null while there is none.
  std::shared_ptr<mornetta::LoadedLevelInfo> LoadedLevelInfo() const { return _loadedLevelInfo; }
  bool IsReplay() const;
  // Brings the level's record up to date and writes it to the disk, as a pause would.
  void SaveProgress();
  // Counts a wrong word, takes its life and saves both; the turn's end shows them.
  void CountMistake();

  Event<std::shared_ptr<mornetta::LoadedLevelInfo>> LevelLoaded;
  Event<> LevelUnloaded;

 private:
  // Null without a level, or for a level without a record.
  std::shared_ptr<LevelProgress> Progress() const;
  void StartTimeTracking() { _levelProgress = Progress(); }
  void StopTimeTracking() { _levelProgress.reset(); }
  void RequestStoring();
  bool IsWorthStashing(const LevelProgress& progress) const;
  bool TakesLives() const;

  void OnAppStatusChanged(AppStatus status);
  void OnTurnProcessingFinished(const TurnProcessingFinished& signal);
  void OnBoosterApplied(const BoosterApplied& signal);
  void OnGrantLives(const GrantLives& signal);

  SignalBus& _signalBus;
  LevelProgressStorage& _levelProgressStorage;
  AppStatusMonitor& _appStatusMonitor;
  const LivesConfig& _livesConfig;
  std::shared_ptr<mornetta::LoadedLevelInfo> _loadedLevelInfo;
  // The record whose time is being counted.
  std::shared_ptr<LevelProgress> _levelProgress;
  // The tutorial's guided steps are being shown.
  bool _isGuiding = false;
  Subscriptions _subscriptions;
};

}  // namespace mornetta

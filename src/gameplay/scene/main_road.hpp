#pragma once

#include <memory>
#include <optional>

#include "engine/tasks/task.hpp"
#include "gameplay/levels/loaded_level_info.hpp"
#include "gameplay/ports/ads.hpp"

namespace mornetta {

class AppCore;
class IGamePlayAnalytics;
class IUiService;
class LevelProgressStorage;
class LevelProvider;
class UserData;

// The way into the standard and rare levels, which the menu, the result screens and the dialogs share.
class MainRoad {
 public:
  MainRoad(AppCore& appCore, const UserData& userData, const LevelProvider& levelProvider,
           const LevelProgressStorage& levelProgressStorage, IUiService& uiService, IGamePlayAnalytics& analytics,
           IAds& ads);

  // The rare level that is due, or else the next standard one, with its saved progress.
  std::shared_ptr<LoadedLevelInfo> NextLevel() const;
  // The same of one kind, standard or rare.
  std::shared_ptr<LoadedLevelInfo> NextLevel(LevelType levelType) const;

  // Reports the start, unless the level is continued, and enters it behind the full-screen fade.
  Task<> Play(std::shared_ptr<LoadedLevelInfo> level, AnalyticsLiteral::StartLevelPlacement placement,
              std::optional<InterstitialPlacement> interstitial = {}, CancellationToken cancellationToken = {});
  Task<> ReturnToMainMenu(InterstitialPlacement interstitial);
  // Enters the first level as the tutorial, at once and afresh.
  void StartTutorial();
  // From the settings, behind the full-screen fade.
  Task<> ReplayTutorial();

 private:
  void SendStartLevel(const LoadedLevelInfo& level) const;
  Task<> ClearScreen(std::optional<InterstitialPlacement> interstitial, CancellationToken cancellationToken);

  AppCore& _appCore;
  const UserData& _userData;
  const LevelProvider& _levelProvider;
  const LevelProgressStorage& _levelProgressStorage;
  IUiService& _uiService;
  IGamePlayAnalytics& _analytics;
  IAds& _ads;
};

}  // namespace mornetta

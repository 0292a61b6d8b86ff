/*
 * Prepares a level and leads into it, or leads back to the menu. A level is put together from the
 * player's current index, the provider's level and the stored progress. The usual order is fade
 * in, optional interstitial, hide the screens, change state, fade out, so that the change happens
 * behind the fade; only the first start of the tutorial switches at once.
 */
#include "gameplay/scene/main_road.hpp"

#include <utility>

#include "foundation/storage/user_data.hpp"
#include "foundation/ui/ui_service.hpp"
#include "gameplay/levels/level_progress_storage.hpp"
#include "gameplay/levels/level_provider.hpp"
#include "gameplay/ports/analytics.hpp"
#include "gameplay/scene/app_core.hpp"

namespace mornetta {

MainRoad::MainRoad(AppCore& appCore, const UserData& userData, const LevelProvider& levelProvider,
                   const LevelProgressStorage& levelProgressStorage, IUiService& uiService,
                   IGamePlayAnalytics& analytics, IAds& ads)
    : _appCore(appCore),
      _userData(userData),
      _levelProvider(levelProvider),
      _levelProgressStorage(levelProgressStorage),
      _uiService(uiService),
      _analytics(analytics),
      _ads(ads) {}

std::shared_ptr<LoadedLevelInfo> MainRoad::NextLevel() const { return NextLevel(_levelProvider.GetCurrentLevelType()); }

std::shared_ptr<LoadedLevelInfo> MainRoad::NextLevel(LevelType levelType) const {
  const int index = _userData.GetCurrentLevelIndex(levelType);
  auto level = _levelProvider.GetLevelAt(index, levelType);
  // The progress is looked up by the level's identifier, so this has to come before `level` is
  // moved into the result.
  auto progress = _levelProgressStorage.Pull(level.Id());
  // A rare level takes no hard flag, so `IsHardLevel` is asked only for the other kinds.
  if (levelType == LevelType::Rare) return LoadedLevelInfo::RareLevel(index, std::move(level), std::move(progress));
  return LoadedLevelInfo::StandardLevel(index, std::move(level), std::move(progress),
                                        _levelProvider.IsHardLevel(index, levelType));
}

Task<> MainRoad::Play(std::shared_ptr<LoadedLevelInfo> level, AnalyticsLiteral::StartLevelPlacement placement,
                      std::optional<InterstitialPlacement> interstitial, CancellationToken cancellationToken) {
  // Set first, because `SendStartLevel` reads the placement back from the level.
  level->SetPlacement(placement);
  // Sent before the fade, so the start is reported even when the token cancels what follows.
  if (placement != AnalyticsLiteral::StartLevelPlacement::continue_) SendStartLevel(*level);
  co_await ClearScreen(interstitial, cancellationToken);
  _appCore.GoToGame(level);
  // Not awaited: `Play` ends once the level's state is entered, without waiting for the fade to
  // lift.
  _uiService.FadeOutAsync({}, {}, cancellationToken).Forget();
}

Task<> MainRoad::ReturnToMainMenu(InterstitialPlacement interstitial) {
  // The caller has no token to pass, so it cannot call off a return that has begun.
  co_await ClearScreen(interstitial, {});
  _appCore.GoToMainMenu();
  _uiService.FadeOutAsync().Forget();
}

void MainRoad::StartTutorial() {
  // Index 0 is taken whatever level the player has reached.
  const auto first = _levelProvider.GetLevelAt(0, LevelType::Standard);
  const auto level = LoadedLevelInfo::Tutorial(first, _levelProgressStorage.PullNew(first.Id()));
  SendStartLevel(*level);
  _appCore.GoToGame(level);
}

// The pages go as the settings are left. Hiding them first would lead back to where they were opened.
Task<> MainRoad::ReplayTutorial() {
  // Unlike `StartTutorial`, a replay pulls no progress from the storage and reports no start.
  const auto level = LoadedLevelInfo::TutorialReplay(_levelProvider.GetLevelAt(0, LevelType::Standard));
  co_await _uiService.FadeInAsync();
  _appCore.GoToGame(level);
  _uiService.FadeOutAsync().Forget();
}

void MainRoad::SendStartLevel(const LoadedLevelInfo& level) const {
  _analytics.SendStartLevel(
      {level.Placement(), level.Id(), level.LevelType(), _levelProvider.GetBalanceVersion(level.LevelType()), {}});
}

Task<> MainRoad::ClearScreen(std::optional<InterstitialPlacement> interstitial, CancellationToken cancellationToken) {
  co_await _uiService.FadeInAsync({}, {}, cancellationToken);
  if (interstitial) co_await _ads.ShowInterstitialAsync(*interstitial, cancellationToken);
  // Hiding comes last and without an animation, because the fade already covers the screens. Done
  // earlier, it would show the player what lies beneath them.
  _uiService.HideAllScreensImmediately();
}

}  // namespace mornetta

/*
 * Shows what follows a win: an advert, the result screen for the level's type, and then either the
 * offer of a rare level or its postponement. OnEnter stores the level and starts Celebrate, which
 * runs these in that order. Its waits are bound to the visit, so leaving the state stops the rest.
 */
#include "app/states/level_complete_state.hpp"

#include <algorithm>
#include <utility>

#include "app/dialogs/rare_level_dialogs.hpp"
#include "app/screens/result_screens.hpp"
#include "foundation/config/app_configs.hpp"
#include "foundation/storage/user_data.hpp"
#include "foundation/util/back_button_handler.hpp"
#include "gameplay/levels/level_provider.hpp"
#include "gameplay/levels/loaded_level_info.hpp"
#include "gameplay/ports/ads.hpp"
#include "gameplay/ports/analytics.hpp"

namespace mornetta {

// A declaration is enough here: these screens are created by type id and used through
// ResultScreen.
class DailyChallengeLevelResultScreen;
class PeriodicEventLevelResultScreen;

namespace {

TypeId ResultScreenOf(LevelType levelType) {
  switch (levelType) {
    case LevelType::Standard:
      return TypeId::Of<StandardLevelResultScreen>();
    case LevelType::Rare:
      return TypeId::Of<RareLevelResultScreen>();
    case LevelType::PeriodicEvent:
      return TypeId::Of<PeriodicEventLevelResultScreen>();
    case LevelType::DailyChallenge:
      return TypeId::Of<DailyChallengeLevelResultScreen>();
  }
  // The switch has no default case, so a compiler can warn when a new level type lacks a screen; a
  // value outside the enum ends here.
  throw ArgumentOutOfRangeException("levelType");
}

}  // namespace

LevelCompleteState::LevelCompleteState(AppCore& context, IUiService& uiService, InputHandler& inputHandler,
                                       UserData& userData, const LevelProvider& levelProvider, IUAService& uaService,
                                       IAds& ads, const RateUsConfig& rateUsConfig,
                                       IBackButtonHandler& backButtonHandler)
    : LevelState(context, uiService, inputHandler),
      _userData(userData),
      _levelProvider(levelProvider),
      _uaService(uaService),
      _ads(ads),
      _rateUsConfig(rateUsConfig),
      _backButtonHandler(backButtonHandler) {}

void LevelCompleteState::OnEnter(std::shared_ptr<LoadedLevelInfo> loadedLevelInfo) {
  _loadedLevelInfo = std::move(loadedLevelInfo);
  Celebrate().Forget();
}

void LevelCompleteState::OnExit() {
  _backButtonHandler.StopTracking();
  // The banner was put up when the level was entered, and stays through the result screen.
  _ads.HideBanner();
  _uiService.HideAllScreensAsync().Forget();
}

Task<> LevelCompleteState::Celebrate() {
  _backButtonHandler.Track(this, &LevelCompleteState::OnBackKey);
  // No advert where the player may be asked for a rating.
  if (std::ranges::count(_rateUsConfig.LevelIndexes(), _userData.LevelIndex()) == 0) co_await ShowInterstitial();

  _uaService.SendUaFinishLevelAnalyticEvent(_userData.LevelIndex());
  ShowResultScreen();
  // The offer follows only a standard level. When a rare level is expected but not offered now,
  // for instance after a daily challenge, it is postponed.
  if (_levelProvider.GetCurrentLevelType() == LevelType::Rare && _loadedLevelInfo->LevelType() == LevelType::Standard) {
    co_await ShowDialogAfterPause<PlayRareLevelDialog>();
  } else if (_levelProvider.IsRareLevelExpected(_userData.LevelIndex())) {
    _userData.PostponeRareLevel();
  }
}

Task<> LevelCompleteState::ShowInterstitial() {
  const bool isEvent = _loadedLevelInfo->LevelType() == LevelType::PeriodicEvent;
  const auto placement = isEvent ? InterstitialPlacement::postcards_winscreen : InterstitialPlacement::winscreen;
  // Held until the coroutine ends, which keeps input off through the 300 ms pause and the advert
  // and gives it back also when a wait is cancelled.
  const auto suspended = _inputHandler.InputSuspended();
  co_await Delay(300ms, VisitToken());
  co_await WithCancellation(_ads.ShowInterstitialAsync(placement), VisitToken());
}

void LevelCompleteState::ShowResultScreen() {
  auto& screen =
      dynamic_cast<ResultScreen&>(_uiService.GetOrCreateScreen(ResultScreenOf(_loadedLevelInfo->LevelType())));
  // The payload must be in place before the screen is shown.
  screen.Payload = _loadedLevelInfo;
  screen.ShowAsync().Forget();
}

void LevelCompleteState::OnBackKey() {
  if (!_uiService.IsInTransition()) Context().GoToMainMenu();
}

}  // namespace mornetta

/*
 * Shows either the day just won or the reward for a completed month, and leads on to the calendar.
 * Start asks the service for a stashed month reward, and that one answer picks the view, the
 * heading and the texts.
 */
#include "meta/daily_challenges/ui/daily_challenge_level_result_screen.hpp"

#include <string>

#include "engine/locale/localization.hpp"
#include "gameplay/levels/loaded_level_info.hpp"
#include "gameplay/ports/ads.hpp"
#include "gameplay/scene/app_core.hpp"
#include "meta/daily_challenges/daily_challenge_service.hpp"
#include "meta/picture_providers.hpp"
#include "meta/ui/presentation.hpp"

namespace mornetta {

void DailyChallengeLevelResultScreen::SetDependencies(AppCore& appCore, DailyChallengeService& service,
                                                      const DailyChallengeRewardProvider& rewardProvider, IAds& ads) {
  _appCore = appCore;
  _service = service;
  _rewardProvider = rewardProvider;
  _ads = ads;
}

void DailyChallengeLevelResultScreen::Start() {
  ResultScreen::Start();
  StartAnimation();
  const Culture culture = Localization().SelectedCulture();
  // Asked for once and kept, so that the views and texts below cannot disagree.
  const auto month = _service->PopStashedMonthReward();
  _rewardView->SetActive(month.has_value());
  _defaultView->SetActive(!month);
  _levelTextPresenter->SetText(Localize(month ? "dc_result_month" : "dc_result_day"));
  if (month) {
    _rewardPresenter->SetSprite(_rewardProvider->GetArtwork(*month));
    FillIn(*_rewardText, MonthTitle(*month, culture));
  } else {
    // Without a reward the date comes from the level's payload: for 9 May the leaf shows May and a
    // large 9.
    _monthName->SetText(MonthTitle(Payload->Date(), culture));
    _dayNumber->SetText(std::to_string(Payload->Date().Day()));
  }
}

Task<> DailyChallengeLevelResultScreen::GoToDailyChallenges() {
  // Awaited, so the calendar opens after the interstitial step has finished.
  co_await ShowInterstitialOver(*this, *_uiService, *_ads, InterstitialPlacement::postcards_winscreen);
  _appCore->GoToDailyChallenges();
}

}  // namespace mornetta

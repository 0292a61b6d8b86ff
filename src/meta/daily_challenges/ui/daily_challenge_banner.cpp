/*
 * Builds the main menu banner for a day's challenge and carries a press on it through to the level
 * or the calendar. The builder creates the banner and dates it, and Start then sets the button and
 * may announce the feature. A press on the banner and the PlayLevelClicked signal from the
 * announcement dialog both end in OnPlayButtonClick, which checks completion, asks about a saved
 * attempt, shows an interstitial and plays.
 */
#include "meta/daily_challenges/ui/daily_challenge_banner.hpp"

#include <algorithm>

#include "engine/locale/localization.hpp"
#include "engine/scene/factories.hpp"
#include "engine/signals/signal_bus.hpp"
#include "foundation/signals/app_signals.hpp"
#include "foundation/ui/ui_service.hpp"
#include "foundation/util/date_time_provider.hpp"
#include "gameplay/ports/ads.hpp"
#include "gameplay/scene/app_core.hpp"
#include "meta/daily_challenges/daily_challenges_persistent_data.hpp"
#include "meta/daily_challenges/ui/daily_challenge_dialogs.hpp"
#include "meta/periodic_events/periodic_events_persistent_data.hpp"
#include "meta/periodic_events/ui/periodic_event_banner.hpp"
#include "meta/ui/presentation.hpp"

namespace mornetta {

auto DailyChallengeBanner::Builder::Create(const Ref<Node>& parent) const -> ISpecifyDate {
  return {_factory.Create<DailyChallengeBanner>(kTemplateKey, RequireParent(parent))};
}

auto DailyChallengeBanner::Builder::ISpecifyDate::WithDate(DateTime date) const -> IBuildBanner {
  banner.SetDate(date);
  return {banner};
}

void DailyChallengeBanner::SetDependencies(AppCore& appCore, DailyChallengeService& service,
                                           DailyChallengesPersistentData& persistentData,
                                           const PeriodicEventsPersistentData& periodicEvents, IUiService& uiService,
                                           IAds& ads, InputHandler& inputHandler, SignalBus& signalBus,
                                           const IDateTimeProvider& dateTimeProvider,
                                           const ISpecialOffersService& specialOffersService) {
  _appCore = appCore;
  _service = service;
  _persistentData = persistentData;
  _periodicEvents = periodicEvents;
  _uiService = uiService;
  _ads = ads;
  _inputHandler = inputHandler;
  _dateTimeProvider = dateTimeProvider;
  _specialOffersService = specialOffersService;
  Own(signalBus.Subscribe<PlayLevelClicked>(this, &DailyChallengeBanner::OnPlayButtonClick));
}

// Writes through _datePresenter, so BuildDailyChallengeBanner must have filled it. Start reads
// _date by way of UpdateButtonsVisual, so the date has to be set before that.
void DailyChallengeBanner::SetDate(DateTime date) {
  _date = date;
  _datePresenter->SetText(DayTitle(date, Localization().SelectedCulture()));
}

void DailyChallengeBanner::Start() {
  UpdateButtonsVisual();
  TryShowDailyChallengesNewDialog().Forget();
}

void DailyChallengeBanner::UpdateButtonsVisual() {
  const bool isOpen = !_service->IsDailyChallengeCompletedForToday();
  // Binds to one of the two key members without a copy. Completion wins below: once today is done,
  // the completed text shows even if _date has progress.
  const auto& actionKey = _service->GetProgress(_date) ? _continueActionTextKey : _playActionTextKey;
  _button.caption->SetText(Localize(isOpen ? actionKey : _completedTextKey));
  _button.ShowOpen(isOpen);
}

bool DailyChallengeBanner::IsDailyChallengesNewDialogNeeded() const {
  if (_persistentData->IsIntroductionBannerScreenShown()) return false;
  // An event banner under the same parent holds the notice back until its own screen has been
  // shown. Without such a banner the second test is not reached.
  return !GetNode().Parent()->GetInChildren<PeriodicEventBanner>() || _periodicEvents->IsNewEventScreenShown();
}

Task<> DailyChallengeBanner::TryShowDailyChallengesNewDialog() {
  if (!IsDailyChallengesNewDialogNeeded()) co_return;
  co_await WaitUntil([this] { return !_periodicEvents->HasStashedReward(); }, DestroyToken());
  co_await WaitForTurnOnMenu(*_specialOffersService, *_uiService, *_inputHandler, DestroyToken());
  _uiService->ShowScreen<DailyChallengeNewDialog>();
  // Set after both waits, so a wait that is cancelled leaves the notice for another visit.
  _persistentData->SetIntroductionBannerScreenShown(true);
}

Task<> DailyChallengeBanner::OnBannerPlayButtonClick() {
  if (_service->IsDailyChallengeCompletedForToday()) {
    // OnPlayButtonClick goes to the calendar without an interstitial, so a press on the banner
    // shows one here first. The dialog's signal skips this step.
    co_await ShowInterstitialOver(*this, *_uiService, *_ads, InterstitialPlacement::calendar);
  }
  co_await OnPlayButtonClick();
}

Task<> DailyChallengeBanner::OnPlayButtonClick() {
  // Since the banner was built, midnight may have passed or the clock may have been set back.
  const DateTime date = std::min(_date, _dateTimeProvider->Today());
  if (_service->IsDailyChallengeCompletedForToday() || _persistentData->IsDateCompleted(date)) {
    co_return _appCore->GoToDailyChallenges();
  }
  _service->GetLevelOf(date);

  // Kept from before the question, because a restart abandons the attempt and the placement below
  // still depends on there having been one.
  const bool hasAttempt = _service->GetProgress(date).has_value();
  if (hasAttempt) {
    constexpr auto kWords = DailyChallengeService::ReportedWords::StillToFind;
    // Closing the question ends here, before the interstitial and the level.
    if (!co_await DailyChallengeMainMenuRestartDialog::Ask(*this, *_uiService, *_service, date, kWords)) co_return;
  }
  co_await ShowInterstitialOver(*this, *_uiService, *_ads,
                                hasAttempt ? InterstitialPlacement::start : InterstitialPlacement::calendar);
  _service->Play(date);
}

}  // namespace mornetta

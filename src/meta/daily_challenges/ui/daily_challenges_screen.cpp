/*
 * Runs the calendar screen from its opening to the start of a level. Opening goes in a fixed
 * order: pages, the introduction on a first visit, the mark on a day just won, the selection of a
 * day, and last the back button. Play then takes the selected day and asks the player first if it
 * has a saved attempt or is already completed.
 */
#include "meta/daily_challenges/ui/daily_challenges_screen.hpp"

#include "engine/signals/signal_bus.hpp"
#include "foundation/signals/app_signals.hpp"
#include "foundation/ui/input_handler.hpp"
#include "foundation/ui/ui_service.hpp"
#include "foundation/util/back_button_handler.hpp"
#include "foundation/util/date_time_provider.hpp"
#include "gameplay/ports/ads.hpp"
#include "gameplay/scene/app_core.hpp"
#include "gameplay/screens/navigation_tabs.hpp"
#include "meta/daily_challenges/daily_challenges_persistent_data.hpp"
#include "meta/daily_challenges/ui/daily_challenge_calendar.hpp"
#include "meta/daily_challenges/ui/daily_challenge_dialogs.hpp"
#include "meta/daily_challenges/ui/reward_presenters.hpp"
#include "meta/ui/presentation.hpp"

namespace mornetta {

using ReportedWords = DailyChallengeService::ReportedWords;

void DailyChallengesScreen::SetDependencies(AppCore& appCore, DailyChallengeService& service,
                                            DailyChallengesPersistentData& persistentData, InputHandler& inputHandler,
                                            const IDateTimeProvider& dateTimeProvider, IAds& ads,
                                            IBackButtonHandler& backButtonHandler, SignalBus& signalBus) {
  _appCore = appCore;
  _service = service;
  _persistentData = persistentData;
  _inputHandler = inputHandler;
  _dateTimeProvider = dateTimeProvider;
  _ads = ads;
  _backButtonHandler = backButtonHandler;
  _signalBus = signalBus;
}

void DailyChallengesScreen::Start() {
  // Subscribed before Open, which makes the pages and chooses the month, so the reward panel does
  // not miss a change made there.
  Own(_signalBus->Subscribe<CurrentMonthChanged>([this](const CurrentMonthChanged& signal) {
    _calendarRewardPresenter->SetMonthRewardSprite(signal.CurrentDate);
  }));
  _navigationTabs->Initialize();
  Open().Forget();
}

Task<> DailyChallengesScreen::Open() {
  _calendar->CreatePages();
  // Awaited, so the celebration does not run behind the dialog. It also has to end before
  // CelebrateAndSelect suspends input, or the dialog could not be answered.
  if (!_persistentData->IsIntroductionScreenShown()) co_await ShowIntroductionScreenAsync(DestroyToken());
  co_await CelebrateAndSelect(DestroyToken());
  // A screen that is already fading out would take the key from the place that the player went to.
  if (IsOpen()) _backButtonHandler->Track(this, &DailyChallengesScreen::OnBackButtonPressed);
}

Task<> DailyChallengesScreen::ShowIntroductionScreenAsync(CancellationToken token) {
  _calendar->SetCurrentMonth(_dateTimeProvider->Today());
  co_await HoldInput(*_inputHandler, 1s, token);
  co_await WaitForDialog(_uiService->ShowScreen<DailyChallengesTutorialDialog>(), *this);
}

Task<> DailyChallengesScreen::CelebrateAndSelect(CancellationToken token) {
  // Lives until the coroutine ends, so input stays suspended through both the marking and the
  // selection.
  const auto suspended = _inputHandler->InputSuspended();
  DateTime toSelect = _dateTimeProvider->Today();
  // A won day without a page is passed over, and today is selected as usual.
  if (const auto won = _persistentData->PopStashedDateForAnimation(); won && _calendar->HasPageFor(*won)) {
    _calendar->SetCurrentMonth(*won);
    co_await _calendar->MarkDateAsCompletedAsync(*won, token);
    // Stays in the month just celebrated: a win on 10 January seen on 3 March selects from 31
    // January, while a win on 2 March still selects from 3 March.
    if (won->FirstOfMonth() != toSelect.FirstOfMonth()) toSelect = LastOfMonth(*won);
  }
  co_await _calendar->SelectClosestDateAsync(toSelect, token);
}

Task<> DailyChallengesScreen::Play() {
  const auto date = _calendar->GetSelectedDate();
  // The clock may have been set back since the day was selected.
  if (!date || *date > _dateTimeProvider->Today()) co_return;
  _service->GetLevelOf(*date);

  // Tested before completion, so a completed day with a saved attempt gets the question about the
  // attempt and not the offer of a replay.
  if (_service->GetProgress(*date)) {
    using Question = DailyChallengeMainMenuRestartDialog;
    if (!co_await Question::Ask(*this, *_uiService, *_service, *date, ReportedWords::OfTheLevel)) co_return;
  } else if (_persistentData->IsDateCompleted(*date)) {
    co_return co_await OfferReplay(*date);
  }
  co_await ShowInterstitialOver(*this, *_uiService, *_ads, InterstitialPlacement::calendar);
  _service->Play(*date);
}

Task<> DailyChallengesScreen::OfferReplay(DateTime date) {
  // Held past its closing, because the answer is read after the interstitial.
  const auto dialog = Shared(_uiService->ShowScreen<DailyChallengeCalendarRestartDialog>());
  dialog->SetDate(date);
  co_await WaitForDialog(*dialog, *this);
  co_await ShowInterstitialOver(*this, *_uiService, *_ads, InterstitialPlacement::calendar);
  if (!dialog->IsConfirmed()) co_return;
  _service->AbandonAttempt(date, AnalyticsLiteral::StartLevelPlacement::restart, ReportedWords::OfTheLevel);
  _service->Play(date);
}

void DailyChallengesScreen::GoToMainMenu() { _appCore->GoToMainMenu(); }

// For the info button: it shows the dialog alone, without the held input, the wait or the
// celebration of the first visit.
void DailyChallengesScreen::ShowIntroductionScreen() { _uiService->ShowScreen<DailyChallengesTutorialDialog>(); }

}  // namespace mornetta

/*
 * Runs the event screen from opening to leaving. Opening fills in the title, timer and carousel,
 * then shows the tutorial and the failure notice one after the other if they are due, and then
 * starts handing out stashed rewards. Swipes arrive as signals and decide whether the play button
 * starts a level or scrolls back to the page in progress. Waits are tied to this screen, through
 * its destroy token or by passing the screen itself.
 */
#include "meta/periodic_events/ui/periodic_event_screen.hpp"

#include "engine/locale/localization.hpp"
#include "engine/signals/signal_bus.hpp"
#include "foundation/signals/app_signals.hpp"
#include "foundation/ui/input_handler.hpp"
#include "foundation/ui/ui_service.hpp"
#include "foundation/util/back_button_handler.hpp"
#include "foundation/util/date_time_provider.hpp"
#include "gameplay/ports/ads.hpp"
#include "gameplay/scene/app_core.hpp"
#include "meta/periodic_events/event_level_launcher.hpp"
#include "meta/periodic_events/periodic_event_service.hpp"
#include "meta/periodic_events/periodic_events_persistent_data.hpp"
#include "meta/periodic_events/ui/carousel.hpp"
#include "meta/periodic_events/ui/periodic_event_dialogs.hpp"
#include "meta/periodic_events/ui/periodic_event_time_presenter.hpp"
#include "meta/reward_service.hpp"
#include "meta/ui/presentation.hpp"

namespace mornetta {

void PeriodicEventScreen::SetDependencies(AppCore& appCore, PeriodicEventsPersistentData& persistentData,
                                          const EventLevelLauncher& launcher, RewardService& rewardService,
                                          InputHandler& inputHandler, IAds& ads, SignalBus& signalBus,
                                          IBackButtonHandler& backButtonHandler,
                                          const IDateTimeProvider& dateTimeProvider) {
  _appCore = appCore;
  _persistentData = persistentData;
  _launcher = launcher;
  _rewardService = rewardService;
  _inputHandler = inputHandler;
  _ads = ads;
  _backButtonHandler = backButtonHandler;
  _dateTimeProvider = dateTimeProvider;
  // The screen owns the subscription, so that it does not outlive the screen and call into a
  // destroyed one.
  Own(signalBus.Subscribe<EventStagePageSwiped>(this, &PeriodicEventScreen::OnPageSwiped));
}

Task<> PeriodicEventScreen::Open() {
  _title->SetText(PeriodicEventService::GetEventTitle(Payload->Info().Id));
  _playButtonText->SetText(Localize(PlayButtonTextKey));
  _timePresenter->SetPeriodicEvent(*Payload);
  _carousel->SetPeriodicEvent(*Payload);
  // An event that has run out can still be opened and looked at, but offers nothing to play.
  _playButton->SetActive(Payload->IsOngoingAt(_dateTimeProvider->Now()));
  _carousel->SelectFirstAvailableCell();
  _carousel->ScrollToCurrentPageInstant();

  if (!_persistentData->IsIntroductionScreenShown()) {
    co_await HoldInput(*_inputHandler, 1s, DestroyToken());
    co_await WaitForDialog(_uiService->ShowScreen<PeriodicEventsTutorialDialog>(), *this);
  }
  if (Payload->IsExpired() && !Payload->IsNotifiedAboutFailure()) {
    co_await HoldInput(*_inputHandler, 1s, DestroyToken());
    // Recorded before the dialog is awaited, so leaving while it is open does not bring the notice
    // up again on the next visit.
    _persistentData->SetNotifiedAboutFailure();
    co_await WaitForDialog(_uiService->ShowScreen<PeriodicEventFailDialog>(), *this);
  }
  // Not awaited, so the back key below is tracked without waiting for the whole series of rewards.
  if (_persistentData->HasStashedReward()) HandOutRewards().Forget();
  // A screen that is already fading out would take the key from the place that the player went to.
  if (IsOpen()) _backButtonHandler->Track(this, &PeriodicEventScreen::OnBackButtonPressed);
}

Task<> PeriodicEventScreen::HandOutRewards() {
  // Each pass pays one reward and then celebrates it, until none is stashed. Because payment comes
  // first, an interrupted animation does not cost the player the reward.
  while (const auto paid = _rewardService->PayStashedReward(*_persistentData)) {
    {
      // Input is held for the animation only. The inner block ends before the dialog is shown, as
      // the player must be able to press its buttons.
      const auto suspended = _inputHandler->InputSuspended();
      // Switching off and on again replays the effect's entry animation, which otherwise would not
      // restart for a second reward.
      _openImageEffect->SetActive(false).SetActive(true);
      _carousel->ScrollToPageInstant(paid->StageIndex);
      co_await _carousel->AnimateCardReward(paid->StageIndex, DestroyToken());
    }
    co_await WaitForDialog(ShowRewardDialog(*_uiService, Payload.get(), paid->Reward), *this);
  }
  const auto suspended = _inputHandler->InputSuspended();
  _openImageEffect->SetActive(false);
  co_await Delay(500ms, DestroyToken());
  co_await _carousel->ScrollToCurrentPageAsync(DestroyToken());
}

void PeriodicEventScreen::OnPageSwiped(const EventStagePageSwiped& signal) {
  // With page 1 in progress, a swipe to page 2 sets the flag and turns the button into the way
  // back; a swipe back to page 1 clears it.
  _isActiveStageHidden = _carousel->GetPageInProgressIndex() != signal.PageIndex;
  _playButtonText->SetText(Localize(_isActiveStageHidden ? ToActiveStageButtonTextKey : PlayButtonTextKey));
}

Task<> PeriodicEventScreen::PlayLevel() {
  if (_isActiveStageHidden) co_return co_await _carousel->ScrollToCurrentPageAsync(DestroyToken());
  // A level started once the event has run out would count for nothing: the screen shows that it has.
  if (!_persistentData->HasOngoingEvent()) co_return ShowRunOut();
  const auto levelId = _carousel->TryGetSelectedLevelId();
  if (!levelId) co_return;
  // The level is prepared before the interstitial, so no advert is shown for a level that cannot
  // start.
  const auto level = _launcher->Prepare(*Payload, *levelId, PeriodicEventService::GetEventTitle(Payload->Info().Id));
  if (!level) co_return;
  co_await ShowInterstitialOver(*this, *_uiService, *_ads, InterstitialPlacement::postcards);
  HideAsync().Forget();
  _launcher->Launch(level, AnalyticsLiteral::StartLevelPlacement::postcards);
}

void PeriodicEventScreen::ShowRunOut() {
  _playButton->SetActive(false);
  // Setting the same event again makes the timer check the clock anew and replace the countdown
  // with its closing text.
  _timePresenter->SetPeriodicEvent(*Payload);
}

void PeriodicEventScreen::Close() {
  HideAsync().Forget();
  _appCore->GoToMainMenu();
}

void PeriodicEventScreen::ShowIntroductionScreen() { _uiService->ShowScreen<PeriodicEventsTutorialDialog>(); }

void PeriodicEventScreen::OnBackButtonPressed() { _appCore->GoToMainMenu(); }

}  // namespace mornetta

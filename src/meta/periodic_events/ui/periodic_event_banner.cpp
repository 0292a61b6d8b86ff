/*
 * Shows an event on the main menu and plays the scenes that go with its beginning and end. The
 * builder hands over the event, which fills the face; Start then checks the event's flags and
 * launches the tasks that are due. Those flags are read from the event and written through the
 * persistent data. The tasks wait for their turn before they show anything, and a banner whose
 * event is over finally destroys its own node.
 */
#include "meta/periodic_events/ui/periodic_event_banner.hpp"

#include <utility>

#include "engine/locale/localization.hpp"
#include "engine/scene/factories.hpp"
#include "engine/tween/shortcuts.hpp"
#include "foundation/ui/input_handler.hpp"
#include "foundation/ui/ui_service.hpp"
#include "foundation/util/date_time_provider.hpp"
#include "gameplay/ports/ads.hpp"
#include "gameplay/scene/app_core.hpp"
#include "meta/periodic_events/periodic_event_service.hpp"
#include "meta/periodic_events/periodic_events_persistent_data.hpp"
#include "meta/periodic_events/ui/periodic_event_dialogs.hpp"
#include "meta/periodic_events/ui/periodic_event_time_presenter.hpp"
#include "meta/picture_providers.hpp"
#include "meta/ui/presentation.hpp"

namespace mornetta {

void PeriodicEventBannerFace::SetDependencies(const IDateTimeProvider& dateTimeProvider,
                                              const PeriodicEventThemeIconProvider& iconProvider) {
  _dateTimeProvider = dateTimeProvider;
  _iconProvider = iconProvider;
}

void PeriodicEventBannerFace::Show(const PeriodicEvent& event) {
  _title->SetText(PeriodicEventService::GetEventTitle(event.Info().Id));
  ShowPicture(*_themeIcon, _iconProvider->GetIcon(event.Info()));
  // The time presenter gets the event itself, whereas the text on the button is settled once, when
  // the face is shown.
  _timePresenter->SetPeriodicEvent(event);
  UpdateUserActionText(event);
}

void PeriodicEventBannerFace::UpdateUserActionText(const PeriodicEvent& event) {
  // An event that is not ongoing can still be opened, but the button then offers a review instead
  // of play.
  const bool isPlayable = event.IsOngoingAt(_dateTimeProvider->Now());
  _button.ShowOpen(isPlayable);
  _button.caption->SetText(Localize(isPlayable ? _playTextKey : _reviewTextKey));
}

auto PeriodicEventBanner::Builder::Create(const Ref<Node>& parent) const -> ISpecifyPeriodicEvent {
  return {_factory.Create<PeriodicEventBanner>(kTemplateKey, RequireParent(parent))};
}

auto PeriodicEventBanner::Builder::ISpecifyPeriodicEvent::WithPeriodicEvent(std::shared_ptr<PeriodicEvent> event) const
    -> IBuildBanner {
  banner.SetPeriodicEvent(std::move(event));
  return {banner};
}

void PeriodicEventBanner::SetDependencies(AppCore& appCore, IUiService& uiService, InputHandler& inputHandler,
                                          PeriodicEventsPersistentData& persistentData, IAds& ads,
                                          const ISpecialOffersService& specialOffersService) {
  _appCore = appCore;
  _uiService = uiService;
  _inputHandler = inputHandler;
  _persistentData = persistentData;
  _ads = ads;
  _specialOffersService = specialOffersService;
}

void PeriodicEventBanner::SetPeriodicEvent(std::shared_ptr<PeriodicEvent> event) {
  // The event must not be null: it is dereferenced at once, and again in Start, so it has to be
  // set before Start runs.
  _event = std::move(event);
  _face->Show(*_event);
}

void PeriodicEventBanner::Start() {
  // The three checks are separate, and Start does not wait for the tasks. Each check tests the
  // flag that its task sets, which keeps a later banner from repeating the scene.
  if (_event->AllStagesCompleted() && !_event->IsCompletedEventBannerFade()) HideBanner().Forget();
  if (_event->IsExpired() && !_event->IsNotifiedAboutFailure()) ShowFailDialog().Forget();
  if (!_event->IsNewEventScreenShown() && !_event->IsFinished()) ShowIntroductionEventScreen().Forget();
}

Task<> PeriodicEventBanner::GoToEvent() {
  // The advertisement comes first; the scene changes once this wait is over.
  co_await ShowInterstitialOver(*this, *_uiService, *_ads, InterstitialPlacement::postcards);
  _appCore->GoToPeriodicEvent(_event);
}

Task<> PeriodicEventBanner::HideBanner() {
  // Held in a local variable to the end of the coroutine, so that input stays suspended through
  // the delay and the shrinking.
  const auto suspended = _inputHandler->InputSuspended();
  co_await Delay(PopupShowDelay, DestroyToken());
  // Marked after the delay but before the animation: a banner destroyed during the delay leaves
  // the flag unset, and one destroyed while shrinking does not fade again.
  _persistentData->SetCompletedEventBannerFade();
  co_await TweenScale(GetNode(), Vec2(0), ScaleDuration).SetEase(Ease::InBack);
  GetNode().Destroy();
}

Task<> PeriodicEventBanner::ShowFailDialog() {
  co_await HoldInput(*_inputHandler, PopupShowDelay, DestroyToken());
  // Set before the dialog opens, so leaving while it is on screen does not bring it back.
  _persistentData->SetNotifiedAboutFailure();
  co_await WaitForDialog(_uiService->ShowScreen<PeriodicEventFailDialog>(), *this);
  // Runs after the dialog is done with, and brings its own delay and its own flag.
  co_await HideBanner();
}

Task<> PeriodicEventBanner::ShowIntroductionEventScreen() {
  // A stashed reward goes first; only when none is left does the announcement queue for its turn
  // on the menu.
  co_await WaitUntil([this] { return !_persistentData->HasStashedReward(); }, DestroyToken());
  co_await WaitForTurnOnMenu(*_specialOffersService, *_uiService, *_inputHandler, DestroyToken());
  // The position is read after the waiting, so the dialog's copy lands where the banner is now.
  _uiService->ShowScreen<PeriodicEventNewDialog>(PeriodicEventScreenPayload{GetNode().WorldPosition()});
  _persistentData->SetNewEventShown();
}

}  // namespace mornetta

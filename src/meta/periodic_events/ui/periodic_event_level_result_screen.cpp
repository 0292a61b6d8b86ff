/*
 * Shows the outcome of an event level and leads on to the next level, the event or the menu. On
 * start it first checks that the level still belongs to the current event; if so, it zooms the
 * postcard to the tile just played and picks the buttons by the state of the stage. Both ways
 * onward wait for an interstitial and then read the event's state anew, since it may have changed
 * meanwhile.
 */
#include "meta/periodic_events/ui/periodic_event_level_result_screen.hpp"

#include "engine/locale/localization.hpp"
#include "engine/ui/text.hpp"
#include "gameplay/levels/loaded_level_info.hpp"
#include "gameplay/ports/ads.hpp"
#include "gameplay/scene/app_core.hpp"
#include "gameplay/screens/result_page.hpp"
#include "meta/periodic_events/event_level_launcher.hpp"
#include "meta/periodic_events/periodic_events_persistent_data.hpp"
#include "meta/picture_providers.hpp"
#include "meta/ui/presentation.hpp"

namespace mornetta {

void PeriodicEventLevelResultScreen::SetDependencies(AppCore& appCore,
                                                     const PeriodicEventsPersistentData& persistentData,
                                                     const PeriodicEventArtworkProvider& artworkProvider,
                                                     const EventLevelLauncher& launcher, IAds& ads) {
  _appCore = appCore;
  _persistentData = persistentData;
  _artworkProvider = artworkProvider;
  _launcher = launcher;
  _ads = ads;
}

void PeriodicEventLevelResultScreen::Start() {
  ResultScreen::Start();
  StartAnimation();
  // The player's data may have been deleted during the level: then only the way to the menu is left.
  const auto* event = _persistentData->CurrentEvent().get();
  // The id is compared as well as the index, because another event may have become current and it
  // too can have a level at this index.
  const bool isInEvent = event && event->Info().GetLevelIdByLevelIndex(Payload->LevelIndex()) == Payload->Id();
  _postcard->SetActive(isInEvent);
  if (!isInEvent) {
    if (auto* headline = GetNode().Find(ResultPage::kHeadline))
      headline->Get<Text>()->SetText(Localize("result_title"));
    _levelTextPresenter->SetText("");
    for (const auto& button : {_accentToEventButton, _nextLevelButton, _transparentToEventButton}) {
      button->SetActive(false);
    }
    return;
  }
  const auto [stage, position] = event->Info().GetStageByLevelIndex(Payload->LevelIndex());
  _levelTextPresenter->SetText(
      Localize("event_result_pieces", event->GetStageCompletedLevelsCount(stage), stage.Count()));

  ShowPicture(*_artwork, _artworkProvider->GetArtwork(stage.ArtworkLiteral));
  Node& picture = _artwork->GetNode();
  // Scaled by the stage's dimension, one tile fills the window: for a stage of 3 by 3 the picture
  // grows to three times the window's width, and the offset then brings the played tile into view.
  picture.SetScale(static_cast<float>(stage.GetDimension()));
  picture.SetAnchoredPosition(OffsetToTile(position, stage.GetDimension(), picture.Size()));

  // After the event has run out there is no next level to play, only the event to look at.
  const bool isStageCompleted = event->IsStageCompleted(stage);
  const bool isOngoing = _persistentData->HasOngoingEvent();
  // A completed stage shows only the accent button. An incomplete one shows the plain way to the
  // event, joined by the next level while the event runs. So exactly one button to the event is in
  // view.
  _accentToEventButton->SetActive(isStageCompleted);
  _nextLevelButton->SetActive(!isStageCompleted && isOngoing);
  _transparentToEventButton->SetActive(!isStageCompleted);
}

Task<> PeriodicEventLevelResultScreen::GoToNextLevel() {
  co_await ShowInterstitialOver(*this, *_uiService, *_ads, InterstitialPlacement::postcards_winscreen);
  // A level started once its event has run out would count for nothing.
  if (!_persistentData->HasOngoingEvent()) co_return ShowEvent();
  const auto& event = *_persistentData->CurrentEvent();
  const auto levelId = event.TryGetFirstIncompleteLevelId();
  // With no incomplete level, or none that could be prepared, nothing is launched and this screen
  // stays.
  if (const auto level = levelId ? _launcher->Prepare(event, *levelId, event.Info().Title) : nullptr) {
    _launcher->Launch(level, AnalyticsLiteral::StartLevelPlacement::postcards_winscreen);
  }
}

Task<> PeriodicEventLevelResultScreen::GoToEvent() {
  co_await ShowInterstitialOver(*this, *_uiService, *_ads, InterstitialPlacement::postcards_winscreen);
  ShowEvent();
}

void PeriodicEventLevelResultScreen::ShowEvent() {
  // Only the event's presence counts here, so an event that has run out is still opened.
  if (const auto event = _persistentData->CurrentEvent()) return _appCore->GoToPeriodicEvent(event);
  _appCore->GoToMainMenu();
}

}  // namespace mornetta

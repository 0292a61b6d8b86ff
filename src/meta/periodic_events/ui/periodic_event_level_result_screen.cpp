#include "meta/periodic_events/ui/periodic_event_level_result_screen.hpp"

#include "engine/locale/localization.hpp"
#include "gameplay/app/app_core.hpp"
#include "gameplay/levels/loaded_level_info.hpp"
#include "gameplay/ports/ads.hpp"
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
  const auto& event = _persistentData->Current();
  const auto [stage, position] = event.Info().GetStageByLevelIndex(Payload->LevelIndex());
  _levelTextPresenter->SetText(
      Localize("event_result_pieces", event.GetStageCompletedLevelsCount(stage), stage.Count()));

  ShowPicture(*_artwork, _artworkProvider->GetArtwork(stage.ArtworkLiteral));
  Node& picture = _artwork->GetNode();
  picture.SetScale(static_cast<float>(stage.GetDimension()));
  picture.SetAnchoredPosition(OffsetToTile(position, stage.GetDimension(), picture.Size()));

  const bool isStageCompleted = event.IsStageCompleted(stage);
  _accentToEventButton->SetActive(isStageCompleted);
  _nextLevelButton->SetActive(!isStageCompleted);
  _transparentToEventButton->SetActive(!isStageCompleted);
}

Task<> PeriodicEventLevelResultScreen::GoToNextLevel() {
  co_await ShowInterstitialOver(*this, *_uiService, *_ads, InterstitialPlacement::postcards_winscreen);
  const auto& event = _persistentData->Current();
  const auto levelId = event.TryGetFirstIncompleteLevelId();
  if (const auto level = levelId ? _launcher->Prepare(event, *levelId, event.Info().Title) : nullptr) {
    _launcher->Launch(level, AnalyticsLiteral::StartLevelPlacement::postcards_winscreen);
  }
}

Task<> PeriodicEventLevelResultScreen::GoToEvent() {
  co_await ShowInterstitialOver(*this, *_uiService, *_ads, InterstitialPlacement::postcards_winscreen);
  _appCore->GoToPeriodicEvent(_persistentData->CurrentEvent());
}

}  // namespace mornetta

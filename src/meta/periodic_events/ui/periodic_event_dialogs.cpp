/*
 * Fills the dialogs that announce an event, explain it and hand out its rewards. The announcement
 * and the final reward read the current event from the persistent data, while the stage reward
 * comes as a payload, so it does not depend on which event is current. Texts and pictures are
 * filled in once, in Start. ShowRewardDialog chooses between the two reward dialogs.
 */
#include "meta/periodic_events/ui/periodic_event_dialogs.hpp"

#include <cstddef>

#include "foundation/ui/ui_service.hpp"
#include "gameplay/scene/app_core.hpp"
#include "meta/periodic_events/periodic_event_service.hpp"
#include "meta/periodic_events/periodic_events_persistent_data.hpp"
#include "meta/periodic_events/ui/periodic_event_banner.hpp"
#include "meta/picture_providers.hpp"
#include "meta/ui/presentation.hpp"

namespace mornetta {

namespace {

// Each image lies in a frame, which is hidden when the event has no stage for it.
void ShowPostcards(const std::vector<Ref<Image>>& images, const PeriodicEventInfo& info,
                   const PeriodicEventArtworkProvider& provider) {
  for (std::size_t index = 0; index < images.size(); ++index) {
    // Five images and three stages leave the frames at 3 and 4 hidden; stages beyond the last
    // image are not shown.
    const bool exists = index < info.Stages.size();
    images[index]->GetNode().Parent()->SetActive(exists);
    if (exists) ShowPicture(*images[index], provider.GetArtwork(info.Stages[index].Reward.ArtworkLiteral));
  }
}

}  // namespace

void PeriodicEventNewDialog::SetDependencies(const PeriodicEventService& service,
                                             const PeriodicEventsPersistentData& persistentData,
                                             const PeriodicEventArtworkProvider& artworkProvider, AppCore& appCore) {
  _service = service;
  _persistentData = persistentData;
  _artworkProvider = artworkProvider;
  _appCore = appCore;
}

void PeriodicEventNewDialog::Start() {
  const auto& event = _persistentData->Current();
  FillIn(*_description, _service->GetCurrentEventTitle());
  ShowPostcards(_artworks, event.Info(), *_artworkProvider);
  _bannerArea->Show(event);
  // The position arrives in world coordinates because the banner and this copy lie under different
  // parents.
  _bannerArea->GetNode().SetWorldPosition(Payload.BannerPosition);
}

void PeriodicEventNewDialog::OnPlayEventClicked() {
  // Not awaited: the move to the event starts without waiting for the screens to close.
  _uiService->HideAllScreensAsync().Forget();
  // Takes the event that is current at the moment of the click, as a shared pointer, and not the
  // one read in Start.
  _appCore->GoToPeriodicEvent(_persistentData->CurrentEvent());
}

// Recorded when the slides are finished, not when they open, so a tutorial broken off earlier is
// not marked as shown.
void PeriodicEventsTutorialDialog::OnFinished() { _persistentData->SetIntroductionScreenShown(true); }

void PeriodicEventStageRewardDialog::Start() {
  // The payload is the reward itself, which also names the postcard to show.
  ShowBooster(Payload, *_boosterCount, *_boosterIcon);
  ShowPicture(*_artwork, _artworkProvider->GetArtwork(Payload.ArtworkLiteral));
  _artworkName->SetText(_artworkProvider->GetName(Payload.ArtworkLiteral));
}

void PeriodicEventRewardDialog::SetDependencies(const PeriodicEventArtworkProvider& artworkProvider,
                                                const PeriodicEventsPersistentData& persistentData,
                                                const PeriodicEventService& service) {
  _artworkProvider = artworkProvider;
  _persistentData = persistentData;
  _service = service;
}

void PeriodicEventRewardDialog::Start() {
  const auto& info = _persistentData->Current().Info();
  FillIn(*_description, _service->GetCurrentEventTitle());
  ShowPostcards(_artworks, info, *_artworkProvider);
  // The last stage is at StageCount() - 1, so index 2 for three stages; the event needs at least
  // one stage.
  ShowBooster(info.GetStageAt(info.StageCount() - 1).Reward, *_boosterCount, *_boosterIcon);
}

UiDialog& ShowRewardDialog(IUiService& uiService, const PeriodicEvent* event, const StageReward& reward) {
  // The event may be null, which leads to the stage dialog. When all stages are completed the
  // given reward is not passed on, as the event's dialog looks up the last stage's reward by
  // itself.
  if (event && event->AllStagesCompleted()) return uiService.ShowScreen<PeriodicEventRewardDialog>();
  return uiService.ShowScreen<PeriodicEventStageRewardDialog>(reward);
}

}  // namespace mornetta

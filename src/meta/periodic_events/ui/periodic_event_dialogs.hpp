/*
 * Declares the dialogs of an event's life, from announcement to final reward, and the function
 * that picks a reward dialog. Dialogs get what they show in two ways: services and data are
 * injected, and what belongs to a single showing comes as a payload. The banner's position and a
 * stage's reward are such payloads. The final reward dialog has none and reads the current event,
 * so that event must still be the completed one when it opens.
 */
#pragma once

#include <string_view>
#include <vector>

#include "foundation/ui/ui_screen.hpp"
#include "meta/periodic_events/periodic_event_info.hpp"
#include "meta/ui/slides_dialog.hpp"

namespace mornetta {

class AppCore;
class PeriodicEvent;
class PeriodicEventArtworkProvider;
class PeriodicEventBannerFace;
class PeriodicEventService;
class PeriodicEventsPersistentData;

// Passed by the banner when it opens the announcement, so the dialog needs no reference to the
// banner itself.
struct PeriodicEventScreenPayload {
  Vec2 BannerPosition{0};  // in the world
};

// Announces an event, with a copy of its banner lit up over the real one.
class PeriodicEventNewDialog final : public UiDialog, public IUiScreenPayloaded<PeriodicEventScreenPayload> {
 public:
  void SetDependencies(const PeriodicEventService& service, const PeriodicEventsPersistentData& persistentData,
                       const PeriodicEventArtworkProvider& artworkProvider, AppCore& appCore);
  void OnPlayEventClicked();

 private:
  // A friend, because the private Refs have no setters; the same holds for the reward dialogs
  // below.
  friend void BuildPeriodicEventNewDialog(PeriodicEventNewDialog& dialog);

  void Start() override;

  Ref<Text> _description;
  // The banner's face without the banner, so the copy displays the event but starts no tasks.
  Ref<PeriodicEventBannerFace> _bannerArea;
  // One image per possible stage, in stage order; those without a stage are hidden along with
  // their frames.
  std::vector<Ref<Image>> _artworks;
  Injected<const PeriodicEventService> _service;
  Injected<const PeriodicEventsPersistentData> _persistentData;
  Injected<const PeriodicEventArtworkProvider> _artworkProvider;
  Injected<AppCore> _appCore;
};

// Explains events in a series of slides; the slides come from the base class, and this class adds
// the record that they were seen.
class PeriodicEventsTutorialDialog final : public SlidesDialog {
 public:
  static constexpr std::string_view OkButtonTextKey = "event_tutorial_step_2_button_text";

  void SetDependencies(PeriodicEventsPersistentData& persistentData) { _persistentData = persistentData; }

 private:
  void OnFinished() override;

  // Not const, unlike in the other dialogs here, since finishing the slides writes to it.
  Injected<PeriodicEventsPersistentData> _persistentData;
};

// The event ended with stages left to play.
class PeriodicEventFailDialog final : public UiDialog {};

// Shows the reward of a single stage while the event still goes on. It takes the reward as its
// payload and needs just the artwork provider to turn the reward's literal into a picture and a
// name.
class PeriodicEventStageRewardDialog final : public UiDialog, public IUiScreenPayloaded<StageReward> {
 public:
  void SetDependencies(const PeriodicEventArtworkProvider& artworkProvider) { _artworkProvider = artworkProvider; }

 private:
  friend void BuildPeriodicEventStageRewardDialog(PeriodicEventStageRewardDialog& dialog);

  void Start() override;

  Ref<Image> _artwork;
  Ref<Text> _artworkName;
  Ref<Text> _boosterCount;
  Ref<Image> _boosterIcon;
  Injected<const PeriodicEventArtworkProvider> _artworkProvider;
};

// The whole event is completed: all its postcards, and the last stage's reward.
class PeriodicEventRewardDialog final : public UiDialog {
 public:
  void SetDependencies(const PeriodicEventArtworkProvider& artworkProvider,
                       const PeriodicEventsPersistentData& persistentData, const PeriodicEventService& service);

 private:
  friend void BuildPeriodicEventRewardDialog(PeriodicEventRewardDialog& dialog);

  void Start() override;

  Ref<Text> _description;
  // Filled in the same way as in the announcement, one image per stage.
  std::vector<Ref<Image>> _artworks;
  Ref<Text> _boosterCount;
  Ref<Image> _boosterIcon;
  Injected<const PeriodicEventArtworkProvider> _artworkProvider;
  // Source of the event shown; Start reads it once, for both the postcards and the last reward.
  Injected<const PeriodicEventsPersistentData> _persistentData;
  Injected<const PeriodicEventService> _service;
};

// The dialog for a reward that was just paid: the event's when that is completed, else the stage's.
UiDialog& ShowRewardDialog(IUiService& uiService, const PeriodicEvent* event, const StageReward& reward);

void BuildPeriodicEventNewDialog(PeriodicEventNewDialog& dialog);
void BuildPeriodicEventsTutorialDialog(PeriodicEventsTutorialDialog& dialog);
void BuildPeriodicEventFailDialog(PeriodicEventFailDialog& dialog);
void BuildPeriodicEventStageRewardDialog(PeriodicEventStageRewardDialog& dialog);
void BuildPeriodicEventRewardDialog(PeriodicEventRewardDialog& dialog);

}  // namespace mornetta

/*
 * Declares the screen that shows an event's postcards as pages. The event comes as the payload, a
 * shared pointer, so it stays alive while the screen holds it, even if the player's data lets go
 * of it. The builder fills the node references, the dependencies come separately, and both must be
 * in place before the screen starts.
 */
#pragma once

#include <memory>
#include <string_view>

#include "foundation/ui/ui_screen.hpp"

namespace mornetta {

class AppCore;
class EventLevelLauncher;
class IAds;
class IBackButtonHandler;
class IDateTimeProvider;
class InputHandler;
class PeriodicEvent;
class PeriodicEventScreenCarousel;
class PeriodicEventsPersistentData;
class PeriodicEventTimePresenter;
class RewardService;
class SignalBus;
class Text;
struct EventStagePageSwiped;

// An event's postcards: where a level is picked, and where a finished stage is celebrated and paid.
class PeriodicEventScreen final : public UiScreen, public IUiScreenPayloaded<std::shared_ptr<PeriodicEvent>> {
 public:
  // The two texts of the one play button; the page in view decides between them.
  static constexpr std::string_view PlayButtonTextKey = "event_screen_play_button_text";
  static constexpr std::string_view ToActiveStageButtonTextKey = "event_screen_to_active_stage_button_text";

  void SetDependencies(AppCore& appCore, PeriodicEventsPersistentData& persistentData,
                       const EventLevelLauncher& launcher, RewardService& rewardService, InputHandler& inputHandler,
                       IAds& ads, SignalBus& signalBus, IBackButtonHandler& backButtonHandler,
                       const IDateTimeProvider& dateTimeProvider);

  // While another page is in view, it brings back the one in progress instead.
  Task<> PlayLevel();
  void Close();
  void ShowIntroductionScreen();
  void OnBackButtonPressed();

 private:
  friend void BuildPeriodicEventScreen(PeriodicEventScreen& screen);

  // Opening waits for dialogs, so it runs on as a task of its own after this returns.
  void Start() override { Open().Forget(); }
  Task<> Open();
  Task<> HandOutRewards();
  void OnPageSwiped(const EventStagePageSwiped& signal);
  void ShowRunOut();

  Ref<Text> _title;
  Ref<PeriodicEventTimePresenter> _timePresenter;
  Ref<PeriodicEventScreenCarousel> _carousel;
  Ref<Node> _playButton;
  Ref<Text> _playButtonText;
  Ref<Node> _openImageEffect;
  // True while the page in view is not the one in progress. It changes only with a swipe signal,
  // and starts false because opening scrolls to the current page.
  bool _isActiveStageHidden = false;
  Injected<AppCore> _appCore;
  // Not const, as the screen records the failure notice and has stashed rewards taken out of it.
  Injected<PeriodicEventsPersistentData> _persistentData;
  Injected<const EventLevelLauncher> _launcher;
  Injected<RewardService> _rewardService;
  Injected<InputHandler> _inputHandler;
  Injected<IAds> _ads;
  Injected<IBackButtonHandler> _backButtonHandler;
  Injected<const IDateTimeProvider> _dateTimeProvider;
};

void BuildPeriodicEventScreen(PeriodicEventScreen& screen);

}  // namespace mornetta

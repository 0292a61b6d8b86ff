#pragma once

#include "gameplay/screens/result_screen.hpp"

namespace mornetta {

class AppCore;
class EventLevelLauncher;
class IAds;
class Image;
class PeriodicEventArtworkProvider;
class PeriodicEventsPersistentData;

// Shows the piece of the postcard that the level uncovered.
class PeriodicEventLevelResultScreen final : public ResultScreen {
 public:
  void SetDependencies(AppCore& appCore, const PeriodicEventsPersistentData& persistentData,
                       const PeriodicEventArtworkProvider& artworkProvider, const EventLevelLauncher& launcher,
                       IAds& ads);

  // The event's next level, not the main road's.
  Task<> GoToNextLevel();
  Task<> GoToEvent();

 private:
  friend void BuildPeriodicEventLevelResultScreen(PeriodicEventLevelResultScreen& screen);

  void Start() override;
  // The menu, when the player's data has lost the event.
  void ShowEvent();

  Ref<Node> _postcard;
  Ref<Image> _artwork;
  Ref<Node> _nextLevelButton;
  Ref<Node> _transparentToEventButton;
  Ref<Node> _accentToEventButton;
  Injected<AppCore> _appCore;
  Injected<const PeriodicEventsPersistentData> _persistentData;
  Injected<const PeriodicEventArtworkProvider> _artworkProvider;
  Injected<const EventLevelLauncher> _launcher;
  Injected<IAds> _ads;
};

void BuildPeriodicEventLevelResultScreen(PeriodicEventLevelResultScreen& screen);

}  // namespace mornetta

#pragma once

#include <memory>

#include "engine/ui/text.hpp"
#include "foundation/services/audio_clips.hpp"
#include "foundation/ui/ui_screen.hpp"

namespace mornetta {

class IAudioService;
class LoadedLevelInfo;
class MainRoad;

// The base of every screen that follows a win. The payload is the level that was won.
class ResultScreen : public UiScreen, public IUiScreenPayloaded<std::shared_ptr<LoadedLevelInfo>> {
 public:
  ResultScreen() { Injects<ResultScreen>(); }

  void SetDependencies(MainRoad& mainRoad, IAudioService& audioService);

  // The next level of the main road, whatever kind was won.
  void GoToNextLevel();
  void GoToMainMenu();

 protected:
  // Plays the win sound; a derived screen calls it first.
  void Start() override;
  // Sets off the particles and animators, which a template leaves asleep.
  void StartAnimation();

  Ref<Text> _levelTextPresenter;

 private:
  friend class ResultPage;

  AudioClipReference _winSfx;
  Injected<MainRoad> _mainRoad;
  Injected<IAudioService> _audioService;
};

}  // namespace mornetta

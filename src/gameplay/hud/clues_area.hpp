#pragma once

#include "engine/core/time.hpp"
#include "engine/scene/node.hpp"
#include "engine/tasks/task.hpp"
#include "engine/tween/tween.hpp"

namespace mornetta {

class BoosterService;
class BoostersPresenter;
class Button;
class CanvasGroup;
class InputHandler;
class SignalBus;
class UiControlsService;

// Sizes the clue area, within its parent, for one booster button or for a row of them.
class CluesPresenter final : public Component {
 public:
  struct Sizes {
    Vec2 smallSizeDelta{1060, 406};
    Vec2 smallSizePosition{0, -422};
    Vec2 largeSizeOffsetMax{0, -219};
  };

  CluesPresenter(BoostersPresenter& boostersPresenter, Sizes sizes);

  void OnBoostersCreated(int count);

 private:
  Sizes _sizes;
};

// While the magnifier waits for a clue to be picked, this veils everything else and offers a way out.
class CluesChoiceArea final : public Component {
 public:
  static constexpr Seconds FadeDuration = 0.25s;

  void SetDependencies(SignalBus& signalBus, UiControlsService& uiControlsService, const BoosterService& boosterService,
                       InputHandler& inputHandler);

  void EnableControls();
  void DisableControls();
  Task<> FadeInAsync();
  Task<> FadeOutAsync();
  Task<> Close();

 private:
  friend void BuildCluesChoiceArea(CluesChoiceArea& area);

  void Start() override;
  Task<> Open();
  Task<> FadeAsync(float from, float to);

  Ref<CanvasGroup> _content;
  Ref<Button> _closeChoiceAreaButton;
  Injected<SignalBus> _signalBus;
  Injected<UiControlsService> _uiControlsService;
  Injected<const BoosterService> _boosterService;
  Injected<InputHandler> _inputHandler;
};

// On a node that covers the screen.
void BuildCluesChoiceArea(CluesChoiceArea& area);

}  // namespace mornetta

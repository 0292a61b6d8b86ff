#pragma once

#include "engine/core/time.hpp"
#include "engine/scene/node.hpp"
#include "engine/tasks/task.hpp"
#include "foundation/util/game_enums.hpp"

namespace mornetta {

class BoosterService;
class CanvasGroup;
class ISpecialOffersService;
class InputHandler;
class LevelLoader;
class SignalBus;
class UiControlsService;
class UserData;
struct BoosterTutorialHandCompleted;

// Introduces the magnifier and the fireworks at the levels where they open: a dialog, then a hand on the button.
class BoosterTutorialController final : public Component {
 public:
  static constexpr Seconds FadeDuration = 0.5s;
  static constexpr Seconds DelayBeforeTutorial = 1s;

  void SetDependencies(SignalBus& signalBus, UserData& userData, BoosterService& boosterService,
                       InputHandler& inputHandler, UiControlsService& uiControlsService,
                       ISpecialOffersService& specialOffersService, const LevelLoader& levelLoader);

  void OnMagnifierDialogClosed() { CloseDialog(BoosterName::magnifier).Forget(); }
  void OnFireworksDialogClosed() { CloseDialog(BoosterName::fireworks).Forget(); }

 private:
  friend void BuildBoosterTutorial(BoosterTutorialController& controller);

  void Start() override;
  void IntroduceNext();
  CanvasGroup& DialogOf(BoosterName booster) const;
  Task<> ShowDialog(BoosterName booster);
  Task<> CloseDialog(BoosterName booster);
  Task<> OnHandCompleted(BoosterTutorialHandCompleted signal);

  // Takes the taps while input is meant to be off, for any other suspension that ends meanwhile turns input on.
  Ref<Node> _touchGuard;
  Ref<CanvasGroup> _magnifierBoosterDialog;
  Ref<CanvasGroup> _fireworksBoosterDialog;
  Injected<SignalBus> _signalBus;
  Injected<UserData> _userData;
  Injected<BoosterService> _boosterService;
  Injected<InputHandler> _inputHandler;
  Injected<UiControlsService> _uiControlsService;
  Injected<ISpecialOffersService> _specialOffersService;
  Injected<const LevelLoader> _levelLoader;
  int _currentTutorialStep = 0;
};

// On a node that covers the screen.
void BuildBoosterTutorial(BoosterTutorialController& controller);

}  // namespace mornetta

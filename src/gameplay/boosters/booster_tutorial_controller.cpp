/*
 * Introduces newly opened boosters one at a time. Once the level is ready it asks BoosterService
 * which introduction is due, opens that booster's dialog, and when the dialog closes fires a
 * request for a pointing hand. The completed hand comes back as a signal, and only then is the
 * introduction recorded as shown. After the magnifier the search runs again, which is how
 * fireworks due at the same level get their turn.
 */
#include "gameplay/boosters/booster_tutorial_controller.hpp"

#include <utility>

#include "engine/scene/graphic.hpp"
#include "engine/signals/signal_bus.hpp"
#include "engine/tasks/frame_loop.hpp"
#include "engine/tween/shortcuts.hpp"
#include "foundation/signals/booster_signals.hpp"
#include "foundation/signals/tutorial_signals.hpp"
#include "foundation/storage/user_data.hpp"
#include "foundation/ui/input_handler.hpp"
#include "gameplay/boosters/booster_service.hpp"
#include "gameplay/levels/level_loader.hpp"
#include "gameplay/levels/loaded_level_info.hpp"
#include "gameplay/ports/features.hpp"
#include "gameplay/views/tile_view.hpp"
#include "gameplay/views/ui_controls.hpp"

namespace mornetta {
namespace {

constexpr Seconds kFadeOutDuration = 0.25s;
constexpr int kHandOnButton = 1;
// CluePresenter holds the same number in a constant of its own. The two must agree, or the
// magnifier's introduction is never recorded as shown.
constexpr int kHandOnClue = 2;

// Keeps a node active while it lives.
class Shown {
 public:
  explicit Shown(Ref<Node> node) : _node(std::move(node)) { _node->SetActive(true); }
  Shown(const Shown&) = delete;
  Shown& operator=(const Shown&) = delete;
  // Runs however the scope is left, by its normal end or by an exception, so an interrupted wait
  // does not leave the node active.
  ~Shown() {
    if (_node) _node->SetActive(false);
  }

 private:
  Ref<Node> _node;
};

}  // namespace

void BoosterTutorialController::SetDependencies(SignalBus& signalBus, UserData& userData,
                                                BoosterService& boosterService, InputHandler& inputHandler,
                                                UiControlsService& uiControlsService,
                                                ISpecialOffersService& specialOffersService,
                                                const LevelLoader& levelLoader) {
  _signalBus = signalBus;
  _userData = userData;
  _boosterService = boosterService;
  _inputHandler = inputHandler;
  _uiControlsService = uiControlsService;
  _specialOffersService = specialOffersService;
  _levelLoader = levelLoader;
}

void BoosterTutorialController::Start() {
  // Subscribed ahead of the early return, so a completed hand is heard even when no level was
  // loaded at the start.
  Own(_signalBus->Subscribe<BoosterTutorialHandCompleted>(this, &BoosterTutorialController::OnHandCompleted));
  const auto level = _levelLoader->LoadedLevelInfo();
  if (!level) return;
  // Two guides at once would each forbid what the other asks for.
  if (level->IsTutorial()) {
    Own(_signalBus->Subscribe<TutorialStepsShowed>(this, &BoosterTutorialController::IntroduceNext));
  } else {
    IntroduceNext();
  }
}

// Where both open at one level, the fireworks wait for the magnifier.
void BoosterTutorialController::IntroduceNext() {
  _boosterService->SkipPassedIntroductions();
  const bool magnifier = _boosterService->IsIntroductionDue(BoosterName::magnifier);
  const bool fireworks = _boosterService->IsIntroductionDue(BoosterName::fireworks);
  if (magnifier || fireworks) ShowDialog(magnifier ? BoosterName::magnifier : BoosterName::fireworks).Forget();
}

// Whatever is not the magnifier gets the fireworks dialog, so a third booster would need a case
// here.
CanvasGroup& BoosterTutorialController::DialogOf(BoosterName booster) const {
  return booster == BoosterName::magnifier ? *_magnifierBoosterDialog : *_fireworksBoosterDialog;
}

Task<> BoosterTutorialController::ShowDialog(BoosterName booster) {
  // This and the guard below live to the end of the coroutine, through both the delay and the
  // fade. They are released in reverse order: first the guard, then the input.
  const auto suspended = _inputHandler->InputSuspended();
  // A magnifier taken up before its introduction would leave the introduction nothing to point at.
  const Shown guard(_touchGuard);
  co_await Delay(DelayBeforeTutorial, DestroyToken());
  DialogOf(booster).GetNode().SetActive(true);
  // CloseDialog raises the step before it sends it, so starting from 0 makes the first request
  // carry 1, kHandOnButton.
  _currentTutorialStep = 0;
  co_await TweenAlpha(DialogOf(booster), 1, FadeDuration).From(0);
}

Task<> BoosterTutorialController::CloseDialog(BoosterName booster) {
  DialogOf(booster).GetNode().SetActive(false);
  {
    // The board is uncovered, and not yet blocked.
    const auto suspended = _inputHandler->InputSuspended();
    const Shown guard(_touchGuard);
    co_await TweenAlpha(DialogOf(booster), 0, kFadeOutDuration);
  }
  // The block above has ended, so the guard and the suspension are already lifted when the hand
  // asks for a tap.
  _signalBus->Fire(BoosterTutorialHandRequested{booster, ++_currentTutorialStep});
  if (booster == BoosterName::magnifier) {
    _uiControlsService->Apply(UiActionType::ShowMagnifierBooster);
  } else {
    _uiControlsService->Apply(UiActionType::ShowFireworksBooster);
    _signalBus->Fire(BoosterTutorialOverlayRequested{booster});
  }
}

Task<> BoosterTutorialController::OnHandCompleted(BoosterTutorialHandCompleted signal) {
  // The fireworks are finished with the tap on the button. The magnifier needs step 2 as well: its
  // step 1 matches neither branch and records nothing.
  if (signal.BoosterName == BoosterName::fireworks && signal.Step == kHandOnButton) {
    _userData->SetFireworksBoosterTutorialShown();
  } else if (signal.BoosterName == BoosterName::magnifier && signal.Step == kHandOnClue) {
    // Recorded before the waits below, because the IntroduceNext at the end would otherwise find
    // the magnifier still due and open its dialog again.
    _userData->SetMagnifierBoosterTutorialShown();
    // The player sees the syllable that the magnifier lit before anything covers it.
    co_await Delay(kHintFadeDuration, DestroyToken());
    co_await _specialOffersService->TryShowBeginnerOffer();
    // The offer is awaited without the destroy token, so this component may be gone by the time it
    // returns.
    if (!IsDestroyed()) IntroduceNext();
  }
}

}  // namespace mornetta

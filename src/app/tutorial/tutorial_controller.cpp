/*
 * Runs the tutorial as a chain of numbered steps. StartTutorial subscribes to the steps and shows
 * the first; a finished step raises its number, CompleteStep reports it and ShowNextStep moves on,
 * until the count passes the last step and StopTutorialAsync gives the controls back. The
 * animator's integer parameter decides which step is visible, while signals on the bus tell the
 * board and the buttons what the player may touch. SetDependencies must run before any of this,
 * since it stores the services and subscribes to the start request.
 */
#include "app/tutorial/tutorial_controller.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "app/tutorial/tutorial_steps.hpp"
#include "engine/core/console.hpp"
#include "engine/scene/animator.hpp"
#include "engine/signals/signal_bus.hpp"
#include "engine/tasks/frame_loop.hpp"
#include "foundation/signals/gameplay_signals.hpp"
#include "foundation/storage/user_data.hpp"
#include "foundation/ui/input_handler.hpp"
#include "foundation/util/timers.hpp"
#include "gameplay/hud/tutorial_constants.hpp"
#include "gameplay/levels/level_loader.hpp"
#include "gameplay/levels/level_signals.hpp"
#include "gameplay/ports/ads.hpp"
#include "gameplay/ports/analytics.hpp"

namespace mornetta {
namespace {

using namespace TutorialConstants;

// Step numbers count from 1 and are compared with _currentStep in AllowOnly. They have to match
// the order of the tutorial's script, where steps 6 and 11 submit a word and step 12 uses a hint;
// inserting a step before them means shifting these numbers too.
constexpr std::array kAllowedSubmitSteps{6, 11};
constexpr std::array kAllowedHintSteps{12};
constexpr Seconds kStopDelay = 0.5s;

}  // namespace

void TutorialController::SetDependencies(UserData& userData, IGamePlayAnalytics& analytics, GameStopwatch& stopwatch,
                                         SignalBus& signalBus, IAds& ads, const LevelLoader& levelLoader,
                                         InputHandler& inputHandler) {
  _userData = userData;
  _analytics = analytics;
  _stopwatch = stopwatch;
  _signalBus = signalBus;
  _ads = ads;
  _levelLoader = levelLoader;
  _inputHandler = inputHandler;
  Own(signalBus.Subscribe<StartTutorialRequest>(this, &TutorialController::StartTutorial));
}

// The animator stays off until StartTutorial turns it on, and StopTutorialAsync turns it off
// again.
void TutorialController::Awake() { _tutorialAnimator->SetEnabled(false); }

void TutorialController::OnDestroy() {
  // The stopwatch is shared with the controller of the next level's screen.
  if (_isTutorialInProcess) _stopwatch->Stop();
}

void TutorialController::StartTutorial() {
  // On a restart, the last screen's controller still hears the request.
  if (IsDestroyed()) return;
  _stopwatch->Start();
  // ShowNextStep increments before it shows anything, so 0 here leads to step 1.
  _currentStep = 0;
  _isTutorialInProcess = true;
  _ads->HideBanner();
  // A player who only looks at the tutorial again keeps the boosters that were earned or bought.
  if (!_userData->TutorialCompleted()) _userData->ResetBoosters();
  _tutorialAnimator->SetEnabled(true);
  _tutorialAnimator->Rebind();
  if (_skipButton) _skipButton->SetActive(true);
  _signalBus->Fire<TutorialStarted>();
  AllowAllTiles(true);
  // Without this, a second start would leave the old subscriptions in place, and one finished step
  // would move the tutorial on twice.
  _completions.Clear();
  for (const auto& step : _tutorialSteps) {
    _completions += step->OnStepCompleted.Subscribe(this, &TutorialController::CompleteStep);
  }
  _signalBus->Fire<ButtonClickAllowed>();
  ShowNextStep();
}

void TutorialController::ShowNextStep() {
  // The time sent with a step is counted from here, so it covers that step alone.
  _stopwatch->Reset();
  // With 13 steps, the call after step 13 raises the count to 14. No step has that number, so
  // setting it on the animator hides them all before the tutorial stops.
  if (++_currentStep > std::ssize(_tutorialSteps)) {
    _tutorialAnimator->SetInteger(AnimationStepKey, _currentStep);
    StopTutorialAsync().Forget();
    return;
  }
  const TutorialStep& step = *_tutorialSteps[static_cast<std::size_t>(_currentStep - 1)];
  // Permissions are sent before the step appears, so that its tile or button already answers when
  // the player sees it.
  AllowOnly(step);
  // A step that guides a tile takes the next tap at once: the hand is already on that tile.
  if (dynamic_cast<const TutorialStepTile*>(&step)) {
    _tutorialAnimator->SetInteger(AnimationStepKey, _currentStep);
  } else {
    ShowStepWithInputPaused().Forget();
  }
}

// The number only has to belong to one of the steps; it is not compared with _currentStep. Steps
// out of turn stay quiet because they listen only while their node is active.
void TutorialController::CompleteStep(int stepNumber) {
  const auto hasNumber = [stepNumber](const auto& step) { return step->StepNumber() == stepNumber; };
  if (!_isTutorialInProcess || std::ranges::none_of(_tutorialSteps, hasNumber)) return;
  // Closes the whole board between steps. AllowOnly opens a tile again only for a tap or drag
  // step, so during reading and button steps the board stays closed.
  AllowAllTiles(false);
  if (!_levelLoader->IsReplay()) {
    _analytics->SendTutorialStep(
        {AnalyticsLiteral::TutorialPlacement::install, _currentStep, _stopwatch->ElapsedSeconds()});
  }
  ShowNextStep();
}

// Serves both the normal end and a skip. The subscriptions go first, so no step can complete
// during the delay, while _isTutorialInProcess stays true until the delay is over. Whichever call
// gets past the delay first clears that flag and does the cleanup; a second one returns without
// repeating it.
Task<> TutorialController::StopTutorialAsync(CancellationToken cancellationToken) {
  _stopwatch->Stop();
  _completions.Clear();
  // The wait ends early if the caller cancels or if this component is destroyed.
  const auto waiting = CancellationTokenSource::Linked({cancellationToken, DestroyToken()});
  co_await Delay(kStopDelay, waiting.Token());
  // A skip may overlap the end of the last step.
  if (!std::exchange(_isTutorialInProcess, false)) co_return;

  if (_skipButton) _skipButton->SetActive(false);
  _tutorialAnimator->SetEnabled(false);
  for (const auto& step : _tutorialSteps) step->GetNode().SetActive(false);
  _currentStep = 0;
  AllowAllTiles(true);
  _signalBus->Fire<TutorialStepsShowed>();
  // The player finishes the level as any other, with the whole bar.
  _signalBus->Fire(
      ButtonClickAllowed{{SubmitButtonKey, HintButtonKey, SettingsButtonKey, PauseButtonKey, BackButtonKey}});
}

Task<> TutorialController::SkipTutorial() {
  // The flag stays set across the wait, so repeated presses of the skip button cannot complete the
  // level twice.
  if (std::exchange(_isSkipping, true)) co_return;
  co_await StopTutorialAsync();
  _isSkipping = false;
  Console::Log("Skip tutorial");
  // This also runs when the normal end has already done the cleanup, so the skip still wins the
  // level. With no level loaded, no signal is sent.
  if (auto level = _levelLoader->LoadedLevelInfo()) _signalBus->Fire(LevelCompleted{std::move(level)});
}

void TutorialController::AllowOnly(const TutorialStep& step) {
  ButtonClickAllowed buttons;
  if (std::ranges::count(kAllowedSubmitSteps, _currentStep) > 0) buttons.AllowedButtons.emplace_back(SubmitButtonKey);
  if (std::ranges::count(kAllowedHintSteps, _currentStep) > 0) buttons.AllowedButtons.emplace_back(HintButtonKey);
  _signalBus->Fire(buttons);

  // Both gestures are set each time: the one the step wants gets the tile's coordinates, the other
  // is sent without any. Other kinds of step match neither branch.
  if (const auto* tap = dynamic_cast<const TutorialStepTileSelect*>(&step)) {
    _signalBus->Fire<CellViewDragAllowed>();
    _signalBus->Fire(CellViewClickAllowed{.Coords = {tap->Coords()}});
  } else if (const auto* drag = dynamic_cast<const TutorialStepTileDrag*>(&step)) {
    _signalBus->Fire(CellViewDragAllowed{.Coords = {drag->Coords()}});
    _signalBus->Fire<CellViewClickAllowed>();
  }
}

void TutorialController::AllowAllTiles(bool allowed) {
  _signalBus->Fire(CellViewDragAllowed{.IsAllowedAll = allowed});
  _signalBus->Fire(CellViewClickAllowed{.IsAllowedAll = allowed});
}

Task<> TutorialController::ShowStepWithInputPaused() {
  // The handle lives in the coroutine's frame, so input stays paused for the full delay. It must
  // remain a named local: a temporary would be gone before the step is shown.
  const auto suspended = _inputHandler->InputSuspended();
  _tutorialAnimator->SetInteger(AnimationStepKey, _currentStep);
  co_await Delay(DisableInputStepDuration, DestroyToken());
}

}  // namespace mornetta

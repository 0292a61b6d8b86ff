#pragma once

#include <vector>

#include "engine/core/time.hpp"
#include "engine/scene/node.hpp"
#include "engine/tasks/task.hpp"

namespace mornetta {

class Animator;
class GameStopwatch;
class IAds;
class IGamePlayAnalytics;
class InputHandler;
class LevelLoader;
class SignalBus;
class TutorialStep;
class UserData;

// Leads a new player through the first level, allowing at each step only what that step asks for.
class TutorialController final : public Component {
 public:
  static constexpr Seconds DisableInputStepDuration = 0.75s;

  void SetDependencies(UserData& userData, IGamePlayAnalytics& analytics, GameStopwatch& stopwatch,
                       SignalBus& signalBus, IAds& ads, const LevelLoader& levelLoader, InputHandler& inputHandler);

  bool IsTutorialInProcess() const { return _isTutorialInProcess; }
  // From 1; 0 while no step is shown.
  int CurrentStep() const { return _currentStep; }

  void StartTutorial();
  void ShowNextStep();
  void CompleteStep(int stepNumber);
  // Ends the guidance; the player finishes the level.
  Task<> StopTutorialAsync(CancellationToken cancellationToken = {});
  // Ends the guidance and wins the level.
  Task<> SkipTutorial();

 private:
  friend void BuildTutorial(TutorialController& controller);

  void Awake() override;
  void OnDestroy() override;
  void AllowOnly(const TutorialStep& step);
  void AllowAllTiles(bool allowed);
  Task<> ShowStepWithInputPaused();

  Ref<Animator> _tutorialAnimator;
  Ref<Node> _skipButton;
  std::vector<Ref<TutorialStep>> _tutorialSteps;
  Injected<UserData> _userData;
  Injected<IGamePlayAnalytics> _analytics;
  Injected<GameStopwatch> _stopwatch;
  Injected<SignalBus> _signalBus;
  Injected<IAds> _ads;
  Injected<const LevelLoader> _levelLoader;
  Injected<InputHandler> _inputHandler;
  int _currentStep = 0;
  bool _isTutorialInProcess = false;
  bool _isSkipping = false;
  // Empty from the moment that the tutorial begins to stop.
  Subscriptions _completions;
};

// On a node that covers the screen.
void BuildTutorial(TutorialController& controller);

}  // namespace mornetta

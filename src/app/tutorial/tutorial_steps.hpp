#pragma once

#include <string>

#include "engine/scene/node.hpp"
#include "engine/tasks/task.hpp"
#include "foundation/util/coords.hpp"

namespace mornetta {

class Button;
class Dock;
class SignalBus;

// One thing for the player to do. It listens only while its node is active.
class TutorialStep : public Component {
 public:
  explicit TutorialStep(int stepNumber) : _stepNumber(stepNumber) { Injects<TutorialStep>(); }

  void SetDependencies(SignalBus& signalBus) { _signalBus = signalBus; }
  int StepNumber() const { return _stepNumber; }
  void ForceStepComplete();

  // With the step's number.
  Event<int> OnStepCompleted;
  Event<> OnEnableEvent;
  Event<> OnDisableEvent;

 protected:
  virtual void Listen(Subscriptions& subscriptions) = 0;

  Injected<SignalBus> _signalBus;

 private:
  void OnEnable() final;
  void OnDisable() final;

  int _stepNumber;
  Subscriptions _listening;
};

// Done by a click on its button, if it has one, by a submitted word or by a booster.
class TutorialStepButtonClick final : public TutorialStep {
 public:
  struct Settings {
    Ref<Button> button;
    // Where the button is lifted to meanwhile, over whatever veils the screen; none to leave it where it is.
    Ref<Node> buttonsTransform;
    // The button is the step's own, and works only once.
    bool isDialog = false;
  };

  TutorialStepButtonClick(int stepNumber, Settings settings)
      : TutorialStep(stepNumber), _settings(std::move(settings)) {}

  void SetDependencies(const Dock& dock) { _dock = dock; }

 private:
  void Listen(Subscriptions& subscriptions) override;
  Task<> LiftButton();
  void OnButtonClicked();

  Settings _settings;
  Ref<Node> _parentTransform;
  Injected<const Dock> _dock;
};

class TutorialStepTile : public TutorialStep {
 public:
  TutorialStepTile(int stepNumber, mornetta::Coords coords) : TutorialStep(stepNumber), _coords(coords) {}

  mornetta::Coords Coords() const { return _coords; }

 private:
  mornetta::Coords _coords;
};

class TutorialStepTileDrag final : public TutorialStepTile {
 public:
  using TutorialStepTile::TutorialStepTile;

 private:
  void Listen(Subscriptions& subscriptions) override;
};

class TutorialStepTileSelect final : public TutorialStepTile {
 public:
  using TutorialStepTile::TutorialStepTile;

 private:
  void Listen(Subscriptions& subscriptions) override;
};

// Lets a template switch an object elsewhere in the scene, by the class name of a component on it.
class EnableUIObjectComponent final : public Component {
 public:
  EnableUIObjectComponent(std::string objectType, bool enable) : _objectType(std::move(objectType)), _enable(enable) {}

  void SetActive();

 private:
  std::string _objectType;
  bool _enable;
};

}  // namespace mornetta

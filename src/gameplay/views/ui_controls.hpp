#pragma once

#include "engine/container/lifecycle.hpp"
#include "engine/core/ordered_map.hpp"
#include "engine/scene/node.hpp"
#include "foundation/util/game_enums.hpp"

namespace mornetta {

class SignalBus;
struct UiControlInteractivityChanged;

// Which of the gameplay controls take touches, as one table with a preset for each guided situation.
class UiControlsService final : public IInitializable {
 public:
  using ControlInfos = OrderedMap<UiControlType, bool>;

  explicit UiControlsService(SignalBus& signalBus) : _signalBus(signalBus) {}

  void Initialize() override { InitControls(); }
  // Rewrites the table to the action's preset, if it has one.
  const ControlInfos& GetControlInfosByActionType(UiActionType actionType);
  // The same, and tells the controls with `UiControlInteractivityChanged`.
  void Apply(UiActionType actionType);

 private:
  void InitControls();
  void OnInitialize();
  void OnClickMagnifierBooster() { OnInitialize(); }
  void OnCloseMagnifierBooster();
  void OnShowMagnifierBooster();
  void OnShowFireworksBooster();
  void SetInitialControlValues(bool value);

  SignalBus& _signalBus;
  ControlInfos _controlInfos;
};

// Switches the touch area on its node, if there is one, as the table says.
class UiChangesListener : public Component {
 public:
  explicit UiChangesListener(UiControlType controlType) : _controlType(controlType) {}

  void SetDependencies(SignalBus& signalBus);
  void SetControlInteractivity(bool interactable);

 protected:
  virtual void OnUiControlInteractivityChanged(const UiControlInteractivityChanged& signal);

 private:
  UiControlType _controlType;
};

// On the panel that keeps touches from the board. It lies between its siblings, the hint bar and the clues, and puts
// above itself the one that the player is to tap.
class UiBlockerChangesListener final : public UiChangesListener {
 public:
  UiBlockerChangesListener(Node& hints, Node& clues)
      : UiChangesListener(UiControlType::BoardBlocker), _hintsTransform(hints), _cluesTransform(clues) {}

 private:
  void Awake() override { _initSiblingIndex = GetNode().SiblingIndex(); }
  void OnUiControlInteractivityChanged(const UiControlInteractivityChanged& signal) override;

  Ref<Node> _hintsTransform;
  Ref<Node> _cluesTransform;
  int _initSiblingIndex = 0;
};

}  // namespace mornetta

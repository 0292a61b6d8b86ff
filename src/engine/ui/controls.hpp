#pragma once

#include <functional>
#include <vector>

#include "engine/scene/node.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/event_system.hpp"

namespace mornetta {

// A control that is tapped anywhere in its node's rectangle.
class Selectable : public Component, public IPointerPressHandler, public IPointerClickHandler {
 public:
  // Its own switch.
  bool IsInteractable() const { return _interactable; }
  Selectable& SetInteractable(bool interactable);
  // Its own switch and the canvas groups above it.
  bool AcceptsClick() const override;

  // A child that dips while the control is pressed. The control's own rectangle stays, so the finger cannot slip off.
  Selectable& SetFace(Node& face);
  // Called with true when the control's own switch goes off, and with false when it comes back on.
  Selectable& SetDisabledLook(std::function<void(bool disabled)> look);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) final;

 protected:
  virtual void OnClick() = 0;
  void Awake() override;
  void OnDisable() override;

 private:
  void ShowPressed(bool pressed);

  bool _interactable = true;
  bool _pressed = false;
  Ref<Node> _face;
  Tween _feedback;
  std::function<void(bool)> _disabledLook;
};

class Button final : public Selectable {
 public:
  Event<> Clicked;

 private:
  void OnClick() override { Clicked.Raise(); }
};

class ToggleGroup;

// A control that a tap turns on or off.
class Toggle final : public Selectable {
 public:
  bool IsOn() const { return _isOn; }
  Toggle& SetIsOn(bool on) { return Set(on, true); }
  Toggle& SetIsOnWithoutNotify(bool on) { return Set(on, false); }
  ToggleGroup* Group() const;
  Toggle& SetGroup(Ref<ToggleGroup> group);
  // A node that is active only while the toggle is on.
  Toggle& SetCheckmark(Node& checkmark);

  Event<bool> ValueChanged;

 private:
  void OnClick() override;
  Toggle& Set(bool on, bool notify);
  void TurnOthersOff(bool notify) const;

  bool _isOn = false;
  Ref<ToggleGroup> _group;
  Ref<Node> _checkmark;
};

// Toggles of which at most one is on.
class ToggleGroup : public Component {
 public:
  // Whether a tap may turn off the toggle that is on. Code always may.
  bool AllowsSwitchOff() const { return _allowSwitchOff; }
  ToggleGroup& SetAllowSwitchOff(bool allow);

  // In the order in which they joined.
  std::vector<Toggle*> Toggles() const;
  // Null when none is on.
  Toggle* ActiveToggle() const;
  void SetAllTogglesOff(bool notify = true);

 private:
  friend class Toggle;

  bool _allowSwitchOff = false;
  std::vector<Ref<Toggle>> _toggles;
};

// Shows a value between two bounds as the length of a bar.
class Slider final : public Component {
 public:
  float Value() const { return _value; }
  Slider& SetValue(float value);
  float MinValue() const { return _min; }
  float MaxValue() const { return _max; }
  Slider& SetRange(float min, float max);
  float NormalizedValue() const;

  // The bar: a node that is stretched from the left edge of its parent, and hidden at the minimum.
  Slider& SetFill(Node& fill);

 private:
  float _min = 0;
  float _max = 1;
  float _value = 0;
  Ref<Node> _fill;
};

}  // namespace mornetta

#pragma once

#include "engine/ports/display.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/controls.hpp"

namespace mornetta {

class Image;

enum class SwitchTransition { None = 0, Tween = 1 };

// An on/off switch with a sliding knob. Every part of its look is optional.
class Switcher final : public Selectable {
 public:
  using SwitchEvent = Event<bool>;

  // The knob's anchors go from the left edge of its parent to the right one.
  Switcher& SetHandle(Node& knob);
  // The image goes from its own colour to this one.
  Switcher& SetBackground(Image& image, Color colorWhenOn);
  Switcher& SetBackdrop(Image& image, Sprite whenOn, Sprite whenOff);
  Switcher& SetTransition(SwitchTransition transition);

  void Set(bool value, bool sendCallback = true, bool instant = false);
  void SetIsOnWithoutNotify(bool value) { Set(value, false, true); }
  void OnSubmit();

  // Writing it shows nothing and tells nobody.
  bool isOn = false;
  SwitchEvent onValueChanged;

 private:
  void Awake() override;
  void OnEnable() override;
  void Start() override { OnEnable(); }
  void OnClick() override { Set(!isOn); }

  void ShowProgress(float progress);
  void PlayEffect(bool instant);
  void UpdateBackdrop();

  Ref<Image> _backdropImage;
  Sprite _enabledSoundSprite;
  Sprite _disabledSoundSprite;
  Ref<Image> _background;
  Color _offColor;
  Color _onColor;
  SwitchTransition _switchTransition = SwitchTransition::Tween;
  Ref<Node> _handle;
  Tween _tween;
};

}  // namespace mornetta

/*
 * Turns `isOn` into a look: progress 0 is off and 1 is on, and it places the knob and mixes the
 * background colour. Clicks and submits go through `Set`, while enabling redraws the current state
 * at once and raises no event.
 */
#include "foundation/ui/switcher.hpp"

#include <utility>

#include "engine/ui/image.hpp"

namespace mornetta {

Switcher& Switcher::SetHandle(Node& knob) {
  _handle = knob;
  return *this;
}

// The off colour is read here, so the image must already have it.
Switcher& Switcher::SetBackground(Image& image, Color colorWhenOn) {
  _background = image;
  _offColor = image.GetColor();
  _onColor = colorWhenOn;
  return *this;
}

Switcher& Switcher::SetBackdrop(Image& image, Sprite whenOn, Sprite whenOff) {
  _backdropImage = image;
  _enabledSoundSprite = std::move(whenOn);
  _disabledSoundSprite = std::move(whenOff);
  return *this;
}

Switcher& Switcher::SetTransition(SwitchTransition transition) {
  _switchTransition = transition;
  return *this;
}

void Switcher::Set(bool value, bool sendCallback, bool instant) {
  // Setting the value it already has neither animates nor raises the event.
  if (std::exchange(isOn, value) == value) return;
  PlayEffect(instant || _switchTransition == SwitchTransition::None);
  UpdateBackdrop();
  // Handlers already read the new `isOn`, though the knob may still be sliding.
  if (sendCallback) onValueChanged.Raise(value);
}

void Switcher::OnSubmit() {
  if (IsActiveAndEnabled() && AcceptsClick()) OnClick();
}

void Switcher::Awake() {
  Selectable::Awake();
  // One paused tween serves both directions, so it must outlive each run.
  _tween = Tween(*this, 0.15s, [this](float progress) { ShowProgress(progress); })
               .SetEase(Ease::InOutSine)
               .SetAutoKill(false)
               .Pause();
}

void Switcher::OnEnable() {
  PlayEffect(true);
  UpdateBackdrop();
}

void Switcher::ShowProgress(float progress) {
  if (_handle) _handle->SetAnchors({progress, _handle->AnchorMin().y}, {progress, _handle->AnchorMax().y});
  if (_background) _background->SetColor(Lerp(_offColor, _onColor, progress));
}

void Switcher::PlayEffect(bool instant) {
  if (!_handle) return;
  if (!instant) return isOn ? _tween.PlayForward() : _tween.PlayBackwards();
  // The tween is brought to the matching end too, so that the next animated change starts from
  // there.
  isOn ? _tween.Complete() : _tween.Rewind();
  ShowProgress(isOn ? 1 : 0);
}

void Switcher::UpdateBackdrop() {
  if (_backdropImage) _backdropImage->SetSprite(isOn ? _enabledSoundSprite : _disabledSoundSprite);
}

}  // namespace mornetta

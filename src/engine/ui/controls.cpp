/*
 * Turns pointer events into button presses, toggles and slider fills. Selectable shows a press by
 * scaling its face and passes a click on to OnClick only while it accepts clicks; Toggle flips
 * itself there and, when switched on, turns off the others in its group. Group and toggles refer
 * to each other through references that can become empty, so these are tested before use.
 */
#include "engine/ui/controls.hpp"

#include <algorithm>

#include "engine/scene/graphic.hpp"
#include "engine/tween/shortcuts.hpp"

namespace mornetta {
namespace {

// A wide button and a small one dip by about as many units.
constexpr float kPressDip = 24;
constexpr float kSmallestPressedScale = 0.9F;

}  // namespace

Selectable& Selectable::SetInteractable(bool interactable) {
  if (std::exchange(_interactable, interactable) == interactable) return *this;
  ShowPressed(false);
  if (_disabledLook) _disabledLook(!interactable);
  return *this;
}

bool Selectable::AcceptsClick() const { return _interactable && CanvasGroup::AllowInteraction(GetNode()); }

Selectable& Selectable::SetFace(Node& face) {
  _face = face;
  return *this;
}

Selectable& Selectable::SetDisabledLook(std::function<void(bool)> look) {
  _disabledLook = std::move(look);
  // SetInteractable reports changes only, so a look given to a control already disabled is applied
  // here.
  if (_disabledLook && !_interactable) _disabledLook(true);
  return *this;
}

void Selectable::OnPointerDown(const PointerEvent&) { ShowPressed(AcceptsClick()); }

void Selectable::OnPointerUp(const PointerEvent&) { ShowPressed(false); }

void Selectable::OnPointerClick(const PointerEvent&) {
  if (AcceptsClick()) OnClick();
}

void Selectable::Awake() { GetNode().GetOrAdd<HitBox>(); }

void Selectable::OnDisable() {
  // Completing comes first: a press tween ends at the dipped scale, which the next line then
  // resets.
  _feedback.Complete();
  if (std::exchange(_pressed, false) && _face) _face->SetScale(1);
}

void Selectable::ShowPressed(bool pressed) {
  if (std::exchange(_pressed, pressed) == pressed || !_face) return;
  // A face 480 units wide shrinks to 1 - 24 / 480 = 0.95; one of 100 would reach 0.76 and is held
  // at 0.9. The inner limit avoids dividing by a zero width.
  const float dipped = std::max(1 - kPressDip / std::max(_face->Size().x, 1.0F), kSmallestPressedScale);
  // Otherwise the old tween would go on writing the scale against the new one.
  _feedback.Kill();
  _feedback = pressed ? TweenScale(*_face, Vec2(dipped), 60ms).SetUnscaled()
                      : TweenScale(*_face, Vec2(1), 160ms).SetEase(Ease::OutBack).SetUnscaled();
}

ToggleGroup* Toggle::Group() const { return _group.Get(); }

Toggle& Toggle::SetGroup(Ref<ToggleGroup> group) {
  if (group == _group) return *this;
  if (_group) std::erase(_group->_toggles, Ref(*this));
  _group = std::move(group);
  if (_group) {
    std::erase(_group->_toggles, Ref<Toggle>());
    _group->_toggles.emplace_back(*this);
  }
  // A toggle that is on when it joins wins over the one already on.
  if (_isOn) TurnOthersOff(true);
  return *this;
}

Toggle& Toggle::SetCheckmark(Node& checkmark) {
  _checkmark = checkmark.SetActive(_isOn);
  return *this;
}

void Toggle::OnClick() {
  if (!_isOn || !_group || _group->AllowsSwitchOff()) SetIsOn(!_isOn);
}

Toggle& Toggle::Set(bool on, bool notify) {
  if (std::exchange(_isOn, on) == on) return *this;
  if (_checkmark) _checkmark->SetActive(on);
  // The others go off before this one reports, so its listeners do not find the old choice still
  // on.
  if (on) TurnOthersOff(notify);
  if (notify) ValueChanged.Raise(on);
  return *this;
}

void Toggle::TurnOthersOff(bool notify) const {
  if (!_group) return;
  for (Toggle* other : _group->Toggles()) {
    if (other != this) other->Set(false, notify);
  }
}

ToggleGroup& ToggleGroup::SetAllowSwitchOff(bool allow) {
  _allowSwitchOff = allow;
  return *this;
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
  std::vector<Toggle*> toggles;
  for (const auto& toggle : _toggles) {
    if (toggle) toggles.push_back(toggle.Get());
  }
  return toggles;
}

Toggle* ToggleGroup::ActiveToggle() const {
  const auto found = std::ranges::find_if(_toggles, [](const auto& toggle) { return toggle && toggle->IsOn(); });
  return found == _toggles.end() ? nullptr : found->Get();
}

// Whether the last one may go off is checked in Toggle::OnClick, so this can leave a group with
// none on.
void ToggleGroup::SetAllTogglesOff(bool notify) {
  for (Toggle* toggle : Toggles()) notify ? toggle->SetIsOn(false) : toggle->SetIsOnWithoutNotify(false);
}

Slider& Slider::SetValue(float value) {
  // Written so that a NaN fails the comparison and becomes the minimum.
  _value = value > _min ? std::min(value, _max) : _min;
  if (_fill) _fill->SetAnchors({0, 0}, {NormalizedValue(), 1}).SetActive(_value > _min);
  return *this;
}

Slider& Slider::SetRange(float min, float max) {
  _min = min;
  // A maximum below the minimum is raised to it: 5 and 3 give the range 5 to 5, whose normalized
  // value is 0.
  _max = std::max(min, max);
  return SetValue(_value);
}

float Slider::NormalizedValue() const { return _max > _min ? (_value - _min) / (_max - _min) : 0; }

Slider& Slider::SetFill(Node& fill) {
  _fill = fill;
  return SetValue(_value);
}

}  // namespace mornetta

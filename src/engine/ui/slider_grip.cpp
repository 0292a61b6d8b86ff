/*
 * Turns a press or drag on the node into a value for its `Slider`, and each frame moves the
 * handle's anchors to the slider's value. A press goes through `OnDrag`, so the value jumps to the
 * pointer at once.
 */
#include "engine/ui/slider_grip.hpp"

namespace mornetta {

SliderGrip& SliderGrip::SetHandle(Node& handle) {
  _handle = handle;
  return *this;
}

void SliderGrip::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  OnDrag(event);
}

void SliderGrip::OnDrag(const PointerEvent& event) {
  const Rect track = GetNode().LocalRect();
  // An empty track would divide by zero below.
  if (!AcceptsClick() || track.IsEmpty()) return;
  auto& slider = GetNode().Require<Slider>();
  const float before = slider.Value();
  const float along = (GetNode().ToLocal(event.worldPosition).x - track.x) / track.width;
  slider.SetValue(Lerp(slider.MinValue(), slider.MaxValue(), along));
  // Compared after setting, so a drag that leaves the slider's value as it was raises nothing.
  if (slider.Value() != before) ValueChanged.Raise(slider.Value());
}

// Every frame, since code may set the value too.
void SliderGrip::LateUpdate() {
  if (!_handle) return;
  const float along = GetNode().Require<Slider>().NormalizedValue();
  _handle->SetAnchors({along, _handle->AnchorMin().y}, {along, _handle->AnchorMax().y});
}

}  // namespace mornetta

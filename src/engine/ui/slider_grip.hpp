#pragma once

#include "engine/ui/controls.hpp"

namespace mornetta {

// Lets the player set the `Slider` of its node by pressing and dragging. A slider without one only shows its value.
class SliderGrip final : public Selectable, public IDragHandler {
 public:
  // A child that is anchored where the bar ends.
  SliderGrip& SetHandle(Node& handle);

  // With the slider's value, when the player has changed it.
  Event<float> ValueChanged;

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 private:
  void OnClick() override {}
  void LateUpdate() override;

  Ref<Node> _handle;
};

}  // namespace mornetta

#pragma once

#include "engine/scene/graphic.hpp"

namespace mornetta {

// Marks a node's rectangle, by default that of its own, in the editor profile only.
class RectDrawer final : public Graphic {
 public:
  explicit RectDrawer(Ref<Node> rectTransform = {});

  void Paint(Painter& painter) const override;

  bool WhenSelected = true;

 private:
  void Start() override;
  void Update() override;

  Ref<Node> _rectTransform;
  bool _shown = false;
};

}  // namespace mornetta

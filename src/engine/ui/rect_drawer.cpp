/*
 * Paints a faint box with four edge strips over a node's world rectangle; `Start` removes the
 * component outside the editor, and `Update` decides whether `Paint` shows anything.
 */
#include "engine/ui/rect_drawer.hpp"

#include <utility>

#include "engine/application.hpp"
#include "engine/ports/display.hpp"
#include "engine/ui/event_system.hpp"

namespace mornetta {

RectDrawer::RectDrawer(Ref<Node> rectTransform) : _rectTransform(std::move(rectTransform)) {
  SetColor({0.25F, 0.9F, 1, 0.1F});
}

void RectDrawer::Start() {
  if (!Application().IsEditor()) return Remove();
  if (!_rectTransform) _rectTransform = GetNode();
}

// The selection is compared with this component's own node, even when another node's rectangle is
// marked.
void RectDrawer::Update() { Change(_shown, !WhenSelected || Input().Selected() == &GetNode()); }

void RectDrawer::Paint(Painter& painter) const {
  if (!_shown || !_rectTransform) return;
  constexpr float kLine = 3;
  const Rect box = _rectTransform->WorldRect();
  // The box is in world coordinates, so the inverse cancels this node's own transform and the
  // strips stay 3 world units thick.
  const Affine fromWorld = GetNode().LocalToWorld().Inverse();
  for (const Rect& part :
       {box, Rect{box.x, box.y, box.width, kLine}, Rect{box.x, box.Max().y - kLine, box.width, kLine},
        Rect{box.x, box.y, kLine, box.height}, Rect{box.Max().x - kLine, box.y, kLine, box.height}}) {
    painter.Draw(DrawPicture{.sprite = nullptr, .rect = part}, {}, fromWorld);
  }
}

}  // namespace mornetta

#pragma once

#include <optional>
#include <variant>

#include "engine/ports/display.hpp"
#include "engine/scene/node.hpp"

namespace mornetta {

// What a node inherits from those above it.
struct DrawState {
  float alpha = 1;
  // The outermost group above that fades as one, and how far everything in it is faded.
  const void* fade = nullptr;
  float fadeAlpha = 1;
  bool blocksRaycasts = true;
  // Which of the scene's clips cuts it, or `kUnclipped`. A clip is a node's rectangle, within its outer clip's, and is
  // measured as the frame is drawn, so that moving a node leaves what is drawn, and in which order, as collected.
  static constexpr int kUnclipped = -1;
  int clip = kUnclipped;
  bool clipsToNode = false;

  // Cuts everything below the node that is being collected to its rectangle.
  void ClipToNode() { clipsToNode = true; }
};

// Takes a graphic's shapes, in its node's own units.
class Painter {
 public:
  Painter(DrawList& list, Affine toScreen, Color color, std::optional<Rect> clip)
      : _list(list), _toScreen(toScreen), _color(color), _clip(clip) {}

  // Shapes that cannot be seen are dropped.
  void Draw(std::variant<DrawPicture, DrawText> shape, Color tint = {}, const Affine& placement = {});
  // A picture that may soon be drawn in place of one drawn now, or over it (see `DrawList::ahead`).
  void DrawAhead(DrawPicture picture);
  // A painter that draws only within the rectangle.
  Painter ClippedTo(const Rect& rect) const;
  // A painter with this colour in place of the graphic's own, and faded as much.
  Painter InColor(Color color) const { return {_list, _toScreen, color.WithAlpha(color.a * _color.a), _clip}; }

 private:
  DrawList& _list;
  Affine _toScreen;
  Color _color;
  std::optional<Rect> _clip;
};

// A component that shows, or catches the pointer, within its node's rectangle; on a canvas or out in the world.
class Graphic : public Component {
 public:
  Color GetColor() const { return _color; }
  Graphic& SetColor(Color color);
  Graphic& SetAlpha(float alpha) { return SetColor(_color.WithAlpha(alpha)); }

  // Whether it catches the pointer and so hides what lies beneath from it. Off at first.
  bool IsRaycastTarget() const { return _raycastTarget; }
  Graphic& SetRaycastTarget(bool target);

  virtual void Paint(Painter& painter) const = 0;

 private:
  const Graphic* AsGraphic() const final { return this; }

  Color _color;
  bool _raycastTarget = false;
};

// Catches the pointer without showing.
class HitBox : public Graphic {
 public:
  HitBox() { SetRaycastTarget(true); }
  void Paint(Painter&) const override {}
};

// Fades and locks everything below its node.
class CanvasGroup final : public Component {
 public:
  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { Rearrange(_alpha, std::clamp(alpha, 0.0F, 1.0F)); }
  // Off: the controls below still catch the pointer, but do not act.
  bool IsInteractable() const { return _interactable; }
  void SetInteractable(bool interactable) { Change(_interactable, interactable); }
  // Off: the pointer passes through everything below.
  bool BlocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool blocks) { Rearrange(_blocksRaycasts, blocks); }

  // On: it is a screen, whose items fade together, so that a renderer may draw them unfaded once and fade that
  // picture (`DrawList::fades`). Off at first, as for a group that dims its items for good.
  bool FadesAsOne() const { return _fadesAsOne; }
  void SetFadesAsOne(bool asOne) { Rearrange(_fadesAsOne, asOne); }

  // What the groups on and above a node come to.
  static bool AllowInteraction(const Node& node);
  static float AlphaOf(const Node& node);

 private:
  void Affect(DrawState& state) const override;

  float _alpha = 1;
  bool _fadesAsOne = false;
  bool _interactable = true;
  bool _blocksRaycasts = true;
};

// Cuts everything below its node to the node's rectangle.
class Mask final : public Component {
  void Affect(DrawState& state) const override { state.ClipToNode(); }
};

}  // namespace mornetta

#pragma once

#include <optional>

#include "engine/scene/node.hpp"
#include "engine/ui/event_system.hpp"

namespace mornetta {

enum class ScrollAxis { Horizontal, Vertical };
enum class ScrollEdges { Elastic, Clamped };

// A window, its node's rectangle, onto a larger child that is dragged along one axis. A drag across that axis goes to
// the scroll view around this one, if there is any.
class ScrollView final : public Component, public IDragHandler, public IScrollHandler {
 public:
  explicit ScrollView(ScrollAxis axis = ScrollAxis::Vertical) : _axis(axis) {}

  // A child that sizes itself along the axis, as a fitted layout does. It is stretched across the view.
  Node& Content() const { return *_content; }
  ScrollView& SetContent(Node& content);
  ScrollView& SetEdges(ScrollEdges edges);
  ScrollView& SetInertia(bool inertia);

  // Along the axis: 0 at the left or top, 1 at the right or bottom, and beyond while an elastic edge is stretched.
  float NormalizedPosition() const;
  // It holds, whatever becomes of the sizes, until the player scrolls.
  void SetNormalizedPosition(float position);
  // Scrolls so that a node of the content starts at the view's start, or as near as the content reaches.
  void ScrollTo(const Node& item);
  bool IsDragging() const { return _drag.has_value(); }

  // With the normalised position, late in every frame in which the content moved.
  Event<float> PositionChanged;
  // A turn of the wheel counts as a short drag.
  Event<> DragBegan;
  Event<> DragEnded;

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnScroll(const PointerEvent& event) override;

 private:
  struct Drag {
    float pointer;
    float offset;
  };

  void Awake() override;
  void OnDisable() override;
  void LateUpdate() override;
  void UpdateLayout() override;
  void Affect(DrawState& state) const override;

  float Along(Vec2 vector) const { return _axis == ScrollAxis::Horizontal ? vector.x : vector.y; }
  float PointerOffset(Vec2 worldPoint) const;
  float Range() const;
  ScrollView* Outer() const;
  void MoveTo(float offset);
  void Coast(float seconds);
  void FinishDrag();

  ScrollAxis _axis;
  ScrollEdges _edges = ScrollEdges::Elastic;
  bool _inertia = true;
  Ref<Node> _content;

  float _offset = 0;  // how far the content is scrolled from its start
  float _lastOffset = 0;
  float _velocity = 0;
  std::optional<float> _heldPosition;
  std::optional<Drag> _drag;
  Ref<ScrollView> _passedTo;
};

}  // namespace mornetta

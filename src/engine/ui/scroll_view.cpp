/*
 * Scrolls a content node along one axis by drag, wheel, inertia or code. Every path ends in
 * `MoveTo`, which alone writes `_offset` and shifts the content. `LateUpdate` then compares that
 * offset with the last frame's to measure the drag's speed, lets the content coast when nothing
 * holds it, and raises `PositionChanged` at most once a frame. A set `_heldPosition` turns
 * coasting off and is applied again at each layout until the player scrolls. A drag given to an
 * outer view is remembered in `_passedTo`, so its later events follow it there.
 */
#include "engine/ui/scroll_view.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/graphic.hpp"
#include "engine/tasks/frame_loop.hpp"
#include "engine/ui/layout.hpp"

namespace mornetta {
namespace {

constexpr float kWheelStep = 180;
// Rates a second.
constexpr float kFriction = 2.6F;
constexpr float kEdgeFriction = 30;
// A stretch of 100 is down to about 79 after a sixtieth of a second, as e^(-14/60) is 0.79.
constexpr float kSpringBack = 14;
constexpr float kVelocitySmoothing = 20;
// Below these it counts as at rest.
constexpr float kLeastSpeed = 20;
constexpr float kLeastStretch = 0.5F;
// Offsets are whole multiples of this, so that a motion which only ever nears its goal still ends.
constexpr float kFinestStep = 1.0F / 64;

// How far the content follows a pull beyond its edge: less and less.
float Stretch(float pull, float viewLength) {
  // The result nears the view's length but never reaches it: in a view of 400, a pull of 100 gives
  // 50 / 1.125, about 44. The floor of 1 keeps a view without size from dividing by zero.
  constexpr float kGive = 0.5F;
  return pull * kGive / (1 + std::abs(pull) * kGive / std::max(viewLength, 1.0F));
}

}  // namespace

ScrollView& ScrollView::SetContent(Node& content) {
  if (_axis == ScrollAxis::Vertical) {
    content.StretchTop(0, content.Size().y);
  } else {
    content.Place(Anchor::Left, {0, 0}, {content.Size().x, 0}).SetAnchors({0, 0}, {0, 1});
  }
  // Set before `MoveTo`, which would otherwise have no node to move.
  _content = content;
  MoveTo(0);
  return *this;
}

ScrollView& ScrollView::SetEdges(ScrollEdges edges) {
  _edges = edges;
  return *this;
}

ScrollView& ScrollView::SetInertia(bool inertia) {
  _inertia = inertia;
  return *this;
}

// A held position is reported as it was set, even while the content is too short to scroll.
// Otherwise a range of zero gives 0 instead of a division by zero.
float ScrollView::NormalizedPosition() const { return _heldPosition.value_or(Range() > 0 ? _offset / Range() : 0); }

void ScrollView::SetNormalizedPosition(float position) {
  _heldPosition = position;
  _velocity = 0;
  MoveTo(position * Range());
}

void ScrollView::ScrollTo(const Node& item) {
  // The layout must be current before the item is measured, or a list filled in this frame would
  // give old places.
  FitToContent(Content());
  // In the content's own space y points up, so an item whose top is at -300 needs an offset of
  // 300.
  const Rect rect = Content().LocalToWorld().Inverse().Bounds(item.WorldRect());
  _heldPosition.reset();
  _velocity = 0;
  MoveTo(std::clamp(Along({rect.x, -rect.Max().y}), 0.0F, Range()));
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  const Vec2 way = event.worldPosition - event.pressWorldPosition;
  // Swapping x and y makes `Along` read the other axis. In a vertical view a way of (30, 10)
  // compares 10 with 30 and counts as across; a tie stays here. Without an outer view the drag
  // stays here too.
  const bool across = std::abs(Along(way)) < std::abs(Along({way.y, way.x}));
  _passedTo = across ? Outer() : nullptr;
  if (_passedTo) return _passedTo->OnBeginDrag(event);

  _heldPosition.reset();
  _velocity = 0;
  _drag = Drag{PointerOffset(event.worldPosition), _offset};
  DragBegan.Raise();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (_passedTo) return _passedTo->OnDrag(event);
  if (!_drag) return;
  // Reckoned from where the drag began, not from the last event, so a stretched edge adds up no
  // error over many events.
  const float wanted = _drag->offset + PointerOffset(event.worldPosition) - _drag->pointer;
  const float within = std::clamp(wanted, 0.0F, Range());
  // A position that code set in the middle of the drag gives way to the finger.
  _heldPosition.reset();
  MoveTo(within + (_edges == ScrollEdges::Elastic ? Stretch(wanted - within, Along(GetNode().Size())) : 0));
}

void ScrollView::OnEndDrag(const PointerEvent&) { FinishDrag(); }

void ScrollView::OnScroll(const PointerEvent& event) {
  const bool sideways = _axis == ScrollAxis::Horizontal && event.scroll.x != 0;
  // A wheel turned up or down over a horizontal view scrolls the outer one; only where there is
  // none does it move this view.
  if (auto* outer = Outer(); outer && _axis == ScrollAxis::Horizontal && !sideways) return outer->OnScroll(event);
  if (_drag) return;

  _heldPosition.reset();
  _velocity = 0;
  DragBegan.Raise();
  // Turning down, a negative y, raises the offset: -1 scrolls 180 further. The clamp keeps the
  // wheel from stretching an edge.
  MoveTo(std::clamp(_offset + (sideways ? event.scroll.x : -event.scroll.y) * kWheelStep, 0.0F, Range()));
  DragEnded.Raise();
}

void ScrollView::Awake() { GetNode().GetOrAdd<HitBox>(); }

void ScrollView::OnDisable() {
  _velocity = 0;
  // A drag cut short still raises `DragEnded`, here or in the view that took it over.
  if (!IsDestroyed()) FinishDrag();
}

void ScrollView::LateUpdate() {
  const auto seconds = static_cast<float>(Frames().UnscaledDeltaTime().count());
  if (_drag && _inertia && seconds > 0) {
    // At 60 frames a second each frame moves the speed a third of the way to the newest sample, so
    // one jerky frame does not decide the throw. From 0.05 seconds on the sample counts in full.
    _velocity = Lerp(_velocity, (_offset - _lastOffset) / seconds, std::min(seconds * kVelocitySmoothing, 1.0F));
  } else if (!_drag && !_heldPosition) {
    Coast(seconds);
  }
  if (std::exchange(_lastOffset, _offset) != _offset) PositionChanged.Raise(NormalizedPosition());
}

void ScrollView::UpdateLayout() {
  if (!_content || !_heldPosition) return;
  FitToContent(*_content);
  MoveTo(*_heldPosition * Range());
}

void ScrollView::Affect(DrawState& state) const { state.ClipToNode(); }

float ScrollView::PointerOffset(Vec2 worldPoint) const { return Along(GetNode().ToLocal(worldPoint) * Vec2(-1, 1)); }

float ScrollView::Range() const { return _content ? std::max(Along(_content->Size() - GetNode().Size()), 0.0F) : 0; }

ScrollView* ScrollView::Outer() const {
  // The search starts at the parent so that it cannot find this view itself.
  const Node* parent = GetNode().Parent();
  return parent ? parent->GetInParent<ScrollView>() : nullptr;
}

void ScrollView::MoveTo(float offset) {
  // Not clamped here, since stretched edges need offsets outside the range. The rounding lets
  // `LateUpdate` compare offsets for exact equality.
  _offset = std::round(offset / kFinestStep) * kFinestStep;
  if (_content) _content->SetAnchoredPosition(_axis == ScrollAxis::Horizontal ? Vec2(-_offset, 0) : Vec2(0, _offset));
}

// Runs without inertia too, with a speed of zero, as a stretched edge must still spring back. The
// exponentials make the decay nearly independent of the frame rate.
void ScrollView::Coast(float seconds) {
  const float moved = _offset + _velocity * seconds;
  const float within = std::clamp(moved, 0.0F, Range());
  const float stretch = _edges == ScrollEdges::Elastic ? (moved - within) * std::exp(-kSpringBack * seconds) : 0;
  _velocity *= std::exp(-(moved == within ? kFriction : kEdgeFriction) * seconds);
  if (std::abs(_velocity) < kLeastSpeed) _velocity = 0;
  MoveTo(within + (std::abs(stretch) < kLeastStretch ? 0 : stretch));
}

void ScrollView::FinishDrag() {
  // Both states are cleared before anything is called, so a listener already sees `IsDragging` as
  // false and a second call does nothing. The speed is left for `Coast`.
  if (const auto outer = std::exchange(_passedTo, nullptr)) outer->FinishDrag();
  if (std::exchange(_drag, std::nullopt)) DragEnded.Raise();
}

}  // namespace mornetta

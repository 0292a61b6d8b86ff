/*
 * Turns pointer, wheel and key input into calls on the handlers of scene nodes. A press raycasts
 * once and keeps in `_gesture` the nearest node for each kind of handler; moves may turn it into a
 * drag, and the release ends it with a drop or a click. `Reaches` decides whether the pointer and
 * the wheel get through. `BeginFrame` has to run before a frame's input, as it clears what that
 * frame reports.
 */
#include "engine/ui/event_system.hpp"

#include <algorithm>

#include "engine/core/console.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/scene.hpp"

namespace mornetta {
namespace {

template <class Handler>
std::vector<Handler*> HandlersOn(const Node& node) {
  std::vector<Handler*> handlers;
  for (auto* component : node.Components()) {
    auto* handler = dynamic_cast<Handler*>(component);
    if (handler && component->IsActiveAndEnabled()) handlers.push_back(handler);
  }
  return handlers;
}

template <class Handler>
Node* NearestWith(Node* node) {
  while (node && HandlersOn<Handler>(*node).empty()) node = node->Parent();
  return node;
}

// The handlers are listed before the first call, so one that an earlier handler disables still
// gets the event.
template <class Handler>
void Send(const Node* node, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
  if (!node) return;
  for (auto* handler : HandlersOn<Handler>(*node)) RunGuarded([&] { (handler->*method)(event); });
}

Vec2 ToWorld(Vec2 position) { return CurrentScene().MainCamera().ScreenToWorldPoint(position); }

}  // namespace

PointerEvent EventSystem::NewPointerEvent() const {
  return {.position = _position,
          .worldPosition = ToWorld(_position),
          .pressWorldPosition = ToWorld(_gesture ? _gesture->start : _position),
          .dragged = _gesture && _gesture->dragging ? _gesture->draggable : nullptr};
}

// A hit on a child counts, since the search goes upwards, but a node whose middle is covered by an
// unrelated graphic does not pass.
bool EventSystem::IsTappable(const Node& node) const {
  const Vec2 middle = CurrentScene().MainCamera().WorldToScreenPoint(node.WorldRect().Center());
  if (!Rect::FromCorners({0, 0}, Display().Size()).Contains(middle)) return false;
  Node* hit = HitAt(middle);
  return Reaches(hit) && NearestWith<IPointerClickHandler>(hit) == &node &&
         std::ranges::any_of(HandlersOn<IPointerClickHandler>(node), &IPointerClickHandler::AcceptsClick);
}

void EventSystem::Click(Node& node) const { Send(&node, &IPointerClickHandler::OnPointerClick, NewPointerEvent()); }

void EventSystem::BeginFrame() {
  _keys.clear();
  _wentDown = _wentUp = false;
  // Here rather than when the switch is thrown, which may be inside one of this gesture's own handlers.
  if (_gesture && !Reaches(_gesture->hit.Get())) Release(false);
}

void EventSystem::Handle(const PointerInput& input) {
  using Phase = PointerInput::Phase;
  if (input.phase == Phase::Cancel) return CancelGesture();
  _position = input.position;
  // A second press first ends the old gesture; otherwise `Press` would overwrite it and its nodes
  // would miss `OnPointerUp` or `OnEndDrag`.
  if (_gesture && (input.phase == Phase::Down || !Reaches(_gesture->hit.Get()))) Release(false);

  if (input.phase == Phase::Down) {
    _down = _wentDown = true;
    Press();
    return;
  }
  // Runs for the release too, so a pointer that jumps past the threshold in its last input ends a
  // drag and does not click.
  if (_gesture) Move();
  if (input.phase == Phase::Up) {
    _wentUp = std::exchange(_down, false);
    if (_gesture) Release(Reaches(_gesture->hit.Get()));
  }
}

void EventSystem::Handle(const WheelInput& input) {
  _position = input.position;
  Node* hit = HitAt(_position);
  if (!Reaches(hit)) return;
  auto event = NewPointerEvent();
  event.scroll = input.notches;
  Send(NearestWith<IScrollHandler>(hit), &IScrollHandler::OnScroll, event);
}

void EventSystem::Handle(const KeyInput& input) {
  if (_modal) {
    ModalKeyPressed.Raise(input.key);
  } else {
    _keys.insert(input.key);
  }
}

void EventSystem::CancelGesture() {
  _wentUp = std::exchange(_down, false);
  if (_gesture) Release(false);
}

// With no modal node the argument is not looked at, so null passes while input is on. That is why
// `Press` tests the hit itself.
bool EventSystem::Reaches(const Node* node) const { return _modal ? node && node->IsWithin(*_modal) : _enabled; }

Node* EventSystem::HitAt(Vec2 position) const { return CurrentScene().Raycast(ToWorld(position)); }

void EventSystem::Press() {
  Node* hit = HitAt(_position);
  if (!hit || !Reaches(hit)) return;
  Node* pressed = NearestWith<IPointerPressHandler>(hit);
  _gesture = Gesture{_position, hit, pressed, NearestWith<IPointerClickHandler>(hit), NearestWith<IDragHandler>(hit)};
  _selected = pressed;
  Send(pressed, &IPointerPressHandler::OnPointerDown, NewPointerEvent());
}

void EventSystem::Move() {
  Node* draggable = _gesture->draggable.Get();
  if (!draggable) return;
  if (!_gesture->dragging) {
    // At a scale factor of 2 the threshold is 40 pixels: a move by (30, 30) gives 1800, not below
    // 1600, and starts the drag.
    const float threshold = kDragThreshold * Canvas::ScaleFactor();
    if (SquaredDistance(_position, _gesture->start) < threshold * threshold) return;
    _gesture->dragging = true;
    // The drag takes the press away from another node. Clearing `pressed` keeps `Release` from
    // sending it a second `OnPointerUp`.
    if (_gesture->pressed.Get() != draggable) {
      Send(std::exchange(_gesture->pressed, nullptr).Get(), &IPointerPressHandler::OnPointerUp, NewPointerEvent());
    }
    Send(draggable, &IDragHandler::OnBeginDrag, NewPointerEvent());
  }
  // A handler may have called the gesture off.
  if (_gesture) Send(draggable, &IDragHandler::OnDrag, NewPointerEvent());
}

void EventSystem::Release(bool completed) {
  // Built while the gesture still exists, as it reads the start and the dragged node. The gesture
  // is then cleared before any handler runs, so a handler that cancels input does not release it
  // twice.
  const PointerEvent event = NewPointerEvent();
  const Gesture gesture = *std::exchange(_gesture, std::nullopt);
  Node* under = completed ? HitAt(_position) : nullptr;

  Send(gesture.pressed.Get(), &IPointerPressHandler::OnPointerUp, event);
  if (gesture.dragging) {
    if (gesture.draggable) Send(NearestWith<IDropHandler>(under), &IDropHandler::OnDrop, event);
    Send(gesture.draggable.Get(), &IDragHandler::OnEndDrag, event);
  } else if (NearestWith<IPointerClickHandler>(under) == gesture.clicked.Get()) {
    // Press and release may hit different children of the same click handler. An uncompleted
    // release has null in `under`, which matches only a gesture without a click handler, and then
    // nothing is sent.
    Send(gesture.clicked.Get(), &IPointerClickHandler::OnPointerClick, event);
  }
}

}  // namespace mornetta

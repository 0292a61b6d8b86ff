#pragma once

#include <optional>
#include <set>

#include "engine/core/ambient.hpp"
#include "engine/ports/input.hpp"
#include "engine/scene/node.hpp"

namespace mornetta {

struct PointerEvent {
  Vec2 position{0, 0};  // screen pixels, y up
  Vec2 worldPosition{0, 0};
  Vec2 pressWorldPosition{0, 0};
  Vec2 scroll{0, 0};  // notches of the wheel
  Ref<Node> dragged;
};

// A component takes pointer events by having one of these interfaces. An event goes to the nearest node that takes its
// kind, from the graphic under the pointer upwards.

struct IPointerClickHandler {
  virtual ~IPointerClickHandler() = default;
  // Pressed and released on the same node, with no drag in between.
  virtual void OnPointerClick(const PointerEvent& event) = 0;
  // Whether a click would do anything now. It only informs `IsTappable`; the handler is called either way.
  virtual bool AcceptsClick() const { return true; }
};

struct IPointerPressHandler {
  virtual ~IPointerPressHandler() = default;
  virtual void OnPointerDown(const PointerEvent& event) = 0;
  // Also when the press turns into a drag, or is cancelled.
  virtual void OnPointerUp(const PointerEvent& event) = 0;
};

struct IDragHandler {
  virtual ~IDragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  // After the drop; also, with no drop, when input is switched off or the pointer is lost.
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

struct IDropHandler {
  virtual ~IDropHandler() = default;
  virtual void OnDrop(const PointerEvent& event) = 0;
};

struct IScrollHandler {
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(const PointerEvent& event) = 0;
};

// Turns the pointer into clicks, drags and drops, and keeps the state of the pointer and the keys.
class EventSystem {
 public:
  // In canvas units. A finger, or a hand on a mouse, moves a little in every tap.
  static constexpr float kDragThreshold = 20;
  // The only pointer there is.
  static constexpr int kPrimaryPointer = -1;

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled) { _enabled = enabled; }

  // While this node lives it alone takes the pointer, even with input off, and keys go only to `ModalKeyPressed`. It is
  // for what the system lays over the game.
  void SetModal(Ref<Node> node) { _modal = std::move(node); }
  Node* Modal() const { return _modal.Get(); }
  Event<Key> ModalKeyPressed;

  // Where the finger is, in screen pixels, while it is down.
  std::optional<Vec2> Touch() const { return _down ? std::optional(_position) : std::nullopt; }
  // Where it is or last was.
  Vec2 PointerPosition() const { return _position; }
  bool WasPointerPressed() const { return _wentDown; }
  bool WasPointerReleased() const { return _wentUp; }
  bool WasKeyPressed(Key key) const { return _keys.contains(key); }
  bool IsPointerOverGraphic(int pointerId = kPrimaryPointer) const {
    return pointerId == kPrimaryPointer && HitAt(_position) != nullptr;
  }
  PointerEvent NewPointerEvent() const;

  Node* Selected() const { return _selected.Get(); }
  void SetSelected(Ref<Node> node) { _selected = std::move(node); }

  // Whether a tap at the middle of the node would reach it and act.
  bool IsTappable(const Node& node) const;
  // Clicks the node as a tap would, wherever it is and whether or not input is on.
  void Click(Node& node) const;

  // From the engine.
  void BeginFrame();
  void Handle(const PointerInput& input);
  void Handle(const WheelInput& input);
  void Handle(const KeyInput& input);
  void CancelGesture();

 private:
  struct Gesture {
    Vec2 start{0, 0};
    Ref<Node> hit;
    Ref<Node> pressed;
    Ref<Node> clicked;
    Ref<Node> draggable;
    bool dragging = false;
  };

  bool Reaches(const Node* node) const;
  Node* HitAt(Vec2 position) const;
  void Press();
  void Move();
  void Release(bool completed);

  Ambient<EventSystem> _ambient{*this};
  bool _enabled = true;
  Ref<Node> _modal;
  Ref<Node> _selected;
  Vec2 _position{0, 0};
  bool _down = false;
  bool _wentDown = false;
  bool _wentUp = false;
  std::set<Key> _keys;
  std::optional<Gesture> _gesture;
};

inline EventSystem& Input() { return Ambient<EventSystem>::Get(); }

}  // namespace mornetta

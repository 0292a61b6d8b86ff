#pragma once

#include <variant>

#include "engine/core/math.hpp"

namespace mornetta {

enum class Key { Escape, Space, F1 };

// The one finger, or the mouse. Positions are screen pixels from the bottom left.
struct PointerInput {
  enum class Phase { Down, Move, Up, Cancel };
  Phase phase = Phase::Move;
  Vec2 position{0, 0};
};

struct WheelInput {
  Vec2 position{0, 0};
  Vec2 notches{0, 0};  // y is positive away from the player
};

struct KeyInput {
  Key key = Key::Escape;
};

enum class LifecycleInput { Paused, Resumed, FocusLost, FocusGained, Exposed, Quit };

// What a platform posts to the engine.
using InputEvent = std::variant<PointerInput, WheelInput, KeyInput, LifecycleInput>;

}  // namespace mornetta

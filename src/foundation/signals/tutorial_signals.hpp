#pragma once

#include <string>
#include <vector>

#include "foundation/util/coords.hpp"

namespace mornetta {

struct StartTutorialRequest {};
struct TutorialStarted {};
// The guided steps are over; the level goes on.
struct TutorialStepsShowed {};
// The tutorial level is won.
struct TutorialCompleted {};

// Each of these replaces the last list of what the player may touch.

struct ButtonClickAllowed {
  std::vector<std::string> AllowedButtons;
};

struct CellViewClickAllowed {
  std::vector<mornetta::Coords> Coords;
  bool IsAllowedAll = false;
};

struct CellViewDragAllowed {
  std::vector<mornetta::Coords> Coords;
  bool IsAllowedAll = false;
};

}  // namespace mornetta

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/time.hpp"

namespace mornetta {

// What it cost to get from one stop of the tour to the next. Times are the processor's, so they leave out the waits for
// the disk and for other programs.
struct StopCost {
  Seconds slowestUpdate{};
  Seconds slowestDraw{};         // in software, with the rasterising of whatever is new
  std::int64_t idleRedraws = 0;  // in five seconds, once the screen has had its time to settle
};

std::vector<std::string> TourStopNames();

// Starts the game and taps through its screens and its largest level. Throws when a stop is not reached.
std::vector<StopCost> MakeTour();
struct FlightCost {
  Seconds time{};  // of the processor, in all threads
  int rasterisations = 0;
};

// Starts the game, opens its largest level and taps a tile: the cost of its flight to the dock, drawn as in a window.
FlightCost TimeAFlight();

}  // namespace mornetta

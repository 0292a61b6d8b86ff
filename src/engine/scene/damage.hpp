#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/ports/display.hpp"

namespace mornetta {

// The width of a line of text, in ems.
using MeasureLine = std::function<float(std::string_view line, FontWeight weight)>;

// The parts of the screen whose pixels may differ between two lists, in whole pixels with y up: a few rectangles,
// which do not overlap. Drawing `after` within them over a screen that shows `before` gives the picture that drawing
// `after` whole would. Empty when the two look alike.
std::vector<Rect> Damage(const DrawList& before, const DrawList& after, const MeasureLine& measure);
// The parts of the areas that lie outside all the holes, which do not overlap.
std::vector<Rect> Outside(std::vector<Rect> areas, const std::vector<Rect>& holes);
// A few whole-pixel rectangles that cover the areas (pixels, y up) and what filtering reaches past their edges.
std::vector<Rect> Cover(const std::vector<Rect>& areas, Vec2Int screenSize);
// Where a picture is blurred (whole pixels, y up) once it has been drawn anew within `drawn`, and there stretched
// within `stretched`: what was blurred outside of what was drawn, and a cover of what was stretched. What is drawn over
// again is sharp as it was drawn, so the areas follow what moves rather than grow along its way.
std::vector<Rect> StillBlurred(const std::vector<Rect>& blurred, const std::vector<Rect>& drawn,
                               const std::vector<Rect>& stretched, Vec2Int screenSize);

}  // namespace mornetta

/*
 * Formats colours as hexadecimal text and rich-text tags; alpha is left out.
 */
#include "engine/ui/color_markup.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace mornetta {

std::string HexChannel(float channel) {
  // Rounds to the nearest step: 0.5 gives 127.5, then 128, written as 80.
  return fmt::format("{:02X}", std::lround(std::clamp(channel, 0.0F, 1.0F) * 255));
}

std::string HexColor(Color color) { return "#" + HexChannel(color.r) + HexChannel(color.g) + HexChannel(color.b); }

std::string ColorMarkup(std::string_view text, Color color) {
  return fmt::format("<color={}>{}</color>", HexColor(color), text);
}

}  // namespace mornetta

#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.hpp"

namespace mornetta {

// Two upper-case digits for a channel, which is clamped to 0..1.
std::string HexChannel(float channel);
// "#FF8000"
std::string HexColor(Color color);
// The text inside a rich-text colour tag.
std::string ColorMarkup(std::string_view text, Color color);

}  // namespace mornetta

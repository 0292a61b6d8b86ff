#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gameplay/levels/word.hpp"

namespace mornetta {

// Why these words, in one level, could make a player who knows the answer submit a wrong word; none when they are fair.
std::optional<std::string> FindUnfairness(const std::vector<Word>& words);

}  // namespace mornetta

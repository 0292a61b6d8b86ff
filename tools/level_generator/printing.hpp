#pragma once

#include <string>
#include <vector>

namespace mornetta {

class LevelsGenerator;
class Random;
struct GeneratedLevelInfo;

// The level in work: its layers from the top, then its word cards.
std::string LevelText(const LevelsGenerator& generator);
// A line for each level: its shape and how it plays.
std::string ListText(const std::vector<GeneratedLevelInfo>& levels, Random& random);

}  // namespace mornetta

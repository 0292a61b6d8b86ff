#pragma once

#include "level_generator/generated_level_info.hpp"

namespace mornetta {

class Random;

// How a layout plays, on average, for someone who takes any word that can be built, from any tiles that spell it.
struct PlaytestResult {
  // Words that can be built from free tiles, up to the three that the dock offers.
  int choicesAtStart = 0;
  double choicesPerTurn = 0;
  // The share of games that come to a turn with nothing to build, where the game would shuffle.
  double stalls = 0;
};

PlaytestResult Playtest(const GeneratedLevelInfo& level, int games, Random& random);

}  // namespace mornetta

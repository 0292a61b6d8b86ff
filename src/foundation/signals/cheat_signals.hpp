/*
 * Signal types for moving through levels, switching views and other cheats; the empty ones say all
 * they have to by their type.
 */
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/locale/text.hpp"

namespace mornetta {

struct WinLevelRequested {};

// Asks the tiles of one word to show themselves.
class PingSyllablesForWord {
 public:
  // "ba-na-na".
  explicit PingSyllablesForWord(std::string_view word) : _syllables(Split(word, '-')) {}

  // Matches a whole syllable: for "ba-na-na", "na" fits and "nan" does not, and the repeated "na"
  // changes nothing.
  bool Fits(std::string_view syllable) const { return std::ranges::find(_syllables, syllable) != _syllables.end(); }

 private:
  std::vector<std::string> _syllables;
};

struct EnableHand {
  bool IsEnabled = false;
};

struct EnableGameplayUi {
  bool IsEnabled = false;
};

struct NextLevelRequested {};
struct PreviousLevelRequested {};
struct RestartLevelRequested {};

struct SkipLevels {
  int Count = 0;
};

struct CampaignDefault {};
struct CampaignHigh {};

}  // namespace mornetta

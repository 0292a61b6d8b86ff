/*
 * Holds the keys that the tutorial and the buttons share, and the test of whether a signal allows
 * a button.
 */
#pragma once

#include <algorithm>
#include <string_view>

#include "foundation/signals/tutorial_signals.hpp"

namespace mornetta::TutorialConstants {

inline constexpr const char* AnimationStepKey = "Step";

// The names by which `ButtonClickAllowed` lists the buttons.
inline constexpr const char* SubmitButtonKey = "Submit";
inline constexpr const char* HintButtonKey = "Hint";
inline constexpr const char* SettingsButtonKey = "Settings";
inline constexpr const char* PauseButtonKey = "Pause";
inline constexpr const char* BackButtonKey = "Back";

// Compares the whole key, case included. An empty list allows no button.
inline bool Allows(const ButtonClickAllowed& signal, std::string_view key) {
  return std::ranges::find(signal.AllowedButtons, key) != signal.AllowedButtons.end();
}

}  // namespace mornetta::TutorialConstants

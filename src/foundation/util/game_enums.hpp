#pragma once

#include "engine/core/enum.hpp"

// The enumerations that every layer shares. Their numbers and names are in saved files and on the wire.

namespace mornetta {

enum class LevelType { Standard, Rare, PeriodicEvent, DailyChallenge };

enum class BoosterName { show_syllables = 1, show_random_syllable, magnifier, fireworks };

enum class CurrencyType { Coins };

enum class EnergySource { Restore, Ads, Purchase, Cheats };

// The gameplay controls whose touch areas are switched together.
enum class UiControlType {
  BoardBlocker,
  BackButton,
  SettingsButton,
  BotButton,
  SkipButton,
  PauseButton,
  ShowSyllablesBoosterButton,
  ShowRandomSyllableBoosterButton,
  MagnifierBoosterButton,
  FireworksBoosterButton,
  FireworksOverlayButton,
};

// The situations that preset those controls.
enum class UiActionType {
  Initialize,
  ClickMagnifierBooster,
  CloseMagnifierBooster,
  ShowMagnifierBooster,
  ShowFireworksBooster,
  ShowCluesChoiceArea,
};

}  // namespace mornetta

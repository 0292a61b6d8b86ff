#pragma once

#include <string>

#include "foundation/util/game_enums.hpp"

namespace mornetta {

// A use is paid for, or free: the dock may apply it.
struct BoosterApplicationApproved {
  mornetta::BoosterName BoosterName{};
  bool IsFree = false;
};

// The booster took effect; only now is it spent.
struct BoosterApplied {
  mornetta::BoosterName BoosterName{};
  bool IsFree = false;
};

struct BoosterAmountChanged {
  mornetta::BoosterName BoosterName{};
  int Count = 0;  // now owned
};

struct OpenCluesChoiceArea {};
struct CloseCluesChoiceArea {};

struct BoosterMagnifierClueSelected {
  std::string Clue;
};

struct BoosterTutorialHandRequested {
  mornetta::BoosterName BoosterName{};
  int Step = 0;
};

struct BoosterTutorialHandCompleted {
  mornetta::BoosterName BoosterName{};
  int Step = 0;
};

struct BoosterTutorialOverlayRequested {
  mornetta::BoosterName BoosterName{};
};

}  // namespace mornetta

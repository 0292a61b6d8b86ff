/*
 * Signal types for the pause dialog, the fireworks overlay and the enabling of controls.
 */
#pragma once

#include "engine/core/ordered_map.hpp"
#include "foundation/util/game_enums.hpp"

namespace mornetta {

struct UiControlInteractivityInfo {
  // The namespace is spelled out because the field has its type's name.
  mornetta::UiControlType UiControlType{};
  bool Interactable = false;
};

struct PauseDialogShown {};
struct PauseDialogClosed {};

struct UiControlInteractivityChanged {
  // Whether each control is interactable.
  OrderedMap<UiControlType, bool> UiControlInteractivityInfo;
  mornetta::UiActionType UiActionType{};
};

struct FireworksOverlayButtonClicked {};

}  // namespace mornetta

/*
 * Holds one table of which controls take touches, rewrites it to a preset for each guided action,
 * and sends it out as a signal. Each listener looks up its own control in that table and switches
 * its touch area. The blocker also reorders its neighbours, so that the one to be tapped lies
 * above it.
 */
#include "gameplay/views/ui_controls.hpp"

#include "engine/scene/graphic.hpp"
#include "engine/signals/signal_bus.hpp"
#include "foundation/signals/ui_signals.hpp"

namespace mornetta {
namespace {

using enum UiControlType;

// Presets reset just the controls listed here, so one left out would have no entry for its
// listener to look up.
constexpr UiControlType kControls[] = {BoardBlocker,
                                       BackButton,
                                       SettingsButton,
                                       SkipButton,
                                       PauseButton,
                                       BotButton,
                                       ShowSyllablesBoosterButton,
                                       ShowRandomSyllableBoosterButton,
                                       MagnifierBoosterButton,
                                       FireworksBoosterButton,
                                       FireworksOverlayButton};

}  // namespace

const UiControlsService::ControlInfos& UiControlsService::GetControlInfosByActionType(UiActionType actionType) {
  // Fills the table if `Initialize` has not run yet, so an action without a preset still returns
  // every control.
  InitControls();
  switch (actionType) {
    case UiActionType::Initialize:
      OnInitialize();
      break;
    case UiActionType::ClickMagnifierBooster:
      OnClickMagnifierBooster();
      break;
    case UiActionType::CloseMagnifierBooster:
      OnCloseMagnifierBooster();
      break;
    case UiActionType::ShowMagnifierBooster:
      OnShowMagnifierBooster();
      break;
    case UiActionType::ShowFireworksBooster:
      OnShowFireworksBooster();
      break;
    // Has no preset: the table keeps the values of the previous action.
    case UiActionType::ShowCluesChoiceArea:
      break;
  }
  return _controlInfos;
}

void UiControlsService::Apply(UiActionType actionType) {
  _signalBus.Fire(UiControlInteractivityChanged{GetControlInfosByActionType(actionType), actionType});
}

void UiControlsService::InitControls() {
  // A filled table is left alone, so calling this before each action does not disturb the current
  // preset.
  if (_controlInfos.empty()) SetInitialControlValues(false);
}

void UiControlsService::OnInitialize() {
  SetInitialControlValues(true);
  // The blocker is the exception, because switched on it would keep touches from the board.
  _controlInfos[BoardBlocker] = false;
}

void UiControlsService::OnCloseMagnifierBooster() {
  SetInitialControlValues(false);
  // The reverse of `OnInitialize`: everything is off but the blocker. The two booster presets
  // start from here and open only what the player is to tap.
  _controlInfos[BoardBlocker] = true;
}

void UiControlsService::OnShowMagnifierBooster() {
  OnCloseMagnifierBooster();
  _controlInfos[MagnifierBoosterButton] = true;
}

void UiControlsService::OnShowFireworksBooster() {
  OnCloseMagnifierBooster();
  _controlInfos[FireworksBoosterButton] = true;
  _controlInfos[FireworksOverlayButton] = true;
}

void UiControlsService::SetInitialControlValues(bool value) {
  for (const UiControlType control : kControls) _controlInfos[control] = value;
}

void UiChangesListener::SetDependencies(SignalBus& signalBus) {
  // From injection on, so that a control which is hidden for now does not miss a change.
  Own(signalBus.Subscribe<UiControlInteractivityChanged>(this, &UiChangesListener::OnUiControlInteractivityChanged));
}

void UiChangesListener::SetControlInteractivity(bool interactable) {
  if (auto* touchArea = GetNode().Get<Graphic>()) touchArea->SetRaycastTarget(interactable);
}

void UiChangesListener::OnUiControlInteractivityChanged(const UiControlInteractivityChanged& signal) {
  SetControlInteractivity(signal.UiControlInteractivityInfo.at(_controlType));
}

void UiBlockerChangesListener::OnUiControlInteractivityChanged(const UiControlInteractivityChanged& signal) {
  // The base switches the blocker's own touch area; the rest only changes the order of the
  // siblings.
  UiChangesListener::OnUiControlInteractivityChanged(signal);
  // With the blocker at 3, a booster action sends the clues to 2 and the hints to 4; every other
  // action does the opposite.
  const bool pointsAtBooster = signal.UiActionType == UiActionType::ShowMagnifierBooster ||
                               signal.UiActionType == UiActionType::ShowFireworksBooster;
  (pointsAtBooster ? _cluesTransform : _hintsTransform)->SetSiblingIndex(_initSiblingIndex - 1);
  (pointsAtBooster ? _hintsTransform : _cluesTransform)->SetSiblingIndex(_initSiblingIndex + 1);
  // Moving the two siblings can shift the blocker, so its own index is restored last.
  GetNode().SetSiblingIndex(_initSiblingIndex);
}

}  // namespace mornetta

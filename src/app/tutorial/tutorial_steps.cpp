/*
 * Defines when each kind of tutorial step counts as done. Enabling a step's node calls its Listen,
 * which fills _listening with subscriptions; disabling the node clears them. Whatever a step waits
 * for ends in ForceStepComplete, which raises the step's number for the controller.
 */
#include "app/tutorial/tutorial_steps.hpp"

#include "engine/scene/scene.hpp"
#include "engine/signals/signal_bus.hpp"
#include "engine/tasks/frame_loop.hpp"
#include "engine/ui/controls.hpp"
#include "foundation/signals/booster_signals.hpp"
#include "foundation/signals/gameplay_signals.hpp"
#include "gameplay/board/tile_signals.hpp"
#include "gameplay/dock/dock.hpp"
#include "gameplay/views/cell_drag_view.hpp"

namespace mornetta {

// Does nothing on a destroyed step, so a late signal or click is harmless there.
void TutorialStep::ForceStepComplete() {
  if (!IsDestroyed()) OnStepCompleted.Raise(_stepNumber);
}

void TutorialStep::OnEnable() {
  OnEnableEvent.Raise();
  Listen(_listening);
}

void TutorialStep::OnDisable() {
  OnDisableEvent.Raise();
  // Listen subscribes anew on every enable, so leaving these in place would complete a step
  // several times after it is shown again.
  _listening.Clear();
}

void TutorialStepButtonClick::Listen(Subscriptions& subscriptions) {
  if (_settings.button) {
    LiftButton().Forget();
    subscriptions += _settings.button->Clicked.Subscribe(this, &TutorialStepButtonClick::OnButtonClicked);
  }
  subscriptions += _signalBus->Subscribe<SubmitRequested>([this] {
    // The dock has heard it first. If it lacked the energy, the word is still there to submit.
    if (_dock->IsTurnInProgress()) ForceStepComplete();
  });
  subscriptions += _signalBus->Subscribe<BoosterApplied>(this, &TutorialStep::ForceStepComplete);
}

Task<> TutorialStepButtonClick::LiftButton() {
  _settings.button->SetEnabled(true);
  if (!_settings.buttonsTransform) co_return;
  co_await Delay(0.5s, DestroyToken());
  // The old parent is kept for OnButtonClicked, which puts the button back. It stays null if the
  // button was not lifted.
  _parentTransform = _settings.button->GetNode().Parent();
  _settings.button->GetNode().SetParent(*_settings.buttonsTransform);
}

void TutorialStepButtonClick::OnButtonClicked() {
  ForceStepComplete();
  if (_parentTransform) _settings.button->GetNode().SetParent(*_parentTransform);
  if (_settings.isDialog) _settings.button->SetEnabled(false);
}

void TutorialStepTileDrag::Listen(Subscriptions& subscriptions) {
  subscriptions += _signalBus->Subscribe<CellDocked>([this](const CellDocked& signal) {
    // Docking another tile, or a signal without a view, leaves the step open.
    if (signal.CellView && signal.CellView->GetCell()->Coords() == Coords()) ForceStepComplete();
  });
}

// Any change in the number of docked tiles completes the step, whichever tile it was. The limit to
// one tile comes from the controller, which allows clicks only at this step's coordinates.
void TutorialStepTileSelect::Listen(Subscriptions& subscriptions) {
  subscriptions += _signalBus->Subscribe<DockedCellCountChanged>(this, &TutorialStep::ForceStepComplete);
}

void EnableUIObjectComponent::SetActive() {
  for (const auto* component : CurrentScene().Root().GetAllInChildren<Component>()) {
    // Compares the exact type name and switches only the first match; with no match nothing
    // happens.
    if (component->Type().Name() != _objectType) continue;
    component->GetNode().SetActive(_enable);
    return;
  }
}

}  // namespace mornetta

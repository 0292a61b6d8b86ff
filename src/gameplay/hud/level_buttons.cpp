/*
 * Ties the buttons around the board to the dock, the level and the tutorial. Clicks merely fire
 * signals, and the work is done by whoever listens. Whether a button can be pressed is worked out
 * again when the docked cells change, a level loads or the tutorial allows a certain button,
 * depending on the button.
 */
#include "gameplay/hud/level_buttons.hpp"

#include <string>

#include "engine/signals/signal_bus.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/text.hpp"
#include "foundation/config/gameplay_configs.hpp"
#include "foundation/signals/gameplay_signals.hpp"
#include "gameplay/dock/dock.hpp"
#include "gameplay/hud/tutorial_constants.hpp"
#include "gameplay/levels/level_loader.hpp"

namespace mornetta {

void SubmitRequestButton::SetDependencies(SignalBus& signalBus, LevelLoader& levelLoader,
                                          const EnergyConfig& energyConfig) {
  _signalBus = signalBus;
  _energyConfig = energyConfig;
  Own(levelLoader.LevelLoaded.Subscribe(this, &SubmitRequestButton::OnLevelLoaded));
  Own(signalBus.Subscribe<DockedCellCountChanged>(this, &SubmitRequestButton::UpdateInteractable));
  Own(signalBus.Subscribe<TutorialStarted>([this] { _isTutorialInProcess = true; }));
  Own(signalBus.Subscribe<TutorialStepsShowed>([this] { _isTutorialInProcess = false; }));
  Own(signalBus.Subscribe<ButtonClickAllowed>([this](const ButtonClickAllowed& signal) {
    _allowed = TutorialConstants::Allows(signal, TutorialConstants::SubmitButtonKey);
    UpdateInteractable();
  }));
}

void SubmitRequestButton::UpdateInteractable() {
  // The tutorial's permission comes first. Given that, an occupied slot is enough, and during the
  // tutorial submit works even with an empty dock.
  GetNode().Require<Button>().SetInteractable(_allowed && (_isTutorialInProcess || _dock->HasOccupiedSlots()));
}

void SubmitRequestButton::OnClick() { _signalBus->Fire<SubmitRequested>(); }

void SubmitRequestButton::OnLevelLoaded() {
  // Both flags are reset before the refresh at the end, so a tutorial left midway in the last
  // level can't keep submit locked in this one.
  _isTutorialInProcess = false;
  _allowed = true;
  // Not on waking: the remote configuration may arrive later than that.
  _energyPriceHolder->SetActive(_energyConfig->IsEnabled());
  _energyPrice->SetText(std::to_string(_energyConfig->SubmitPrice()));
  UpdateInteractable();
}

void ClearDockButton::SetDependencies(SignalBus& signalBus, LevelLoader& levelLoader) {
  _signalBus = signalBus;
  Own(signalBus.Subscribe<DockedCellCountChanged>(this, &ClearDockButton::UpdateInteractable));
  Own(levelLoader.LevelLoaded.Subscribe(this, &ClearDockButton::UpdateInteractable));
  // It is hidden while the tutorial builds words, which it would undo.
  const auto show = [this] { GetNode().SetActive(true); };
  // HideInTutorial on the same node hides the button when the tutorial starts. Unloading the level
  // shows it again too, for a tutorial that never got through its steps.
  Own(signalBus.Subscribe<TutorialStepsShowed>(show));
  Own(levelLoader.LevelUnloaded.Subscribe(show));
}

void ClearDockButton::UpdateInteractable() { GetNode().Require<Button>().SetInteractable(_dock->HasOccupiedSlots()); }

void ClearDockButton::OnClick() { _signalBus->Fire<ClearDockRequest>(); }

void PauseButton::SetDependencies(SignalBus& signalBus) {
  // The button keeps the state that the last such signal gave it; loading a level doesn't reset it
  // here.
  Own(signalBus.Subscribe<ButtonClickAllowed>([this](const ButtonClickAllowed& signal) {
    GetNode().Require<Button>().SetInteractable(TutorialConstants::Allows(signal, TutorialConstants::PauseButtonKey));
  }));
}

void HideInTutorial::SetDependencies(SignalBus& signalBus) {
  // The component switches off its own node, so its subscriptions have to keep working while that
  // node is inactive, or it would never come back.
  Own(signalBus.Subscribe<TutorialStarted>([this] { GetNode().SetActive(false); }));
  Own(signalBus.Subscribe<TutorialStepsShowed>([this] { GetNode().SetActive(true); }));
}

}  // namespace mornetta

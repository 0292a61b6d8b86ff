/*
 * Carries the player from one dialog to the next, erases the data on the second confirmation, and
 * finally restarts the game from the tutorial.
 */
#include "app/dialogs/delete_my_data_dialogs.hpp"

#include "app/player_data_eraser.hpp"
#include "foundation/ui/input_handler.hpp"
#include "foundation/ui/ui_service.hpp"
#include "foundation/util/back_button_handler.hpp"
#include "gameplay/scene/main_road.hpp"

namespace mornetta {

void DeleteMyDataDialogBase::Awake() { _backKeyHold = _backButtonHandler->Suspend(); }

void DeleteMyDataDialogBase::OnDestroy() { _backKeyHold.Release(); }

template <class TDialog>
void DeleteMyDataDialogBase::ShowNext() {
  _uiService->ShowScreen<TDialog>();
}

void DeleteMyDataDialog::OnConfirm() { ShowNext<DeleteMyDataConfirmationDialog>(); }

void DeleteMyDataConfirmationDialog::OnConfirm() {
  // Erased before the farewell is shown, so that dialog appears only if the erasing did not throw.
  _eraser->EraseEverything();
  ShowNext<DeleteMyDataFarewellDialog>();
}

void DeleteMyDataFarewellDialog::SetDependencies(MainRoad& mainRoad, InputHandler& inputHandler) {
  _mainRoad = mainRoad;
  _inputHandler = inputHandler;
}

Task<> DeleteMyDataFarewellDialog::StartOver() {
  {
    // The block sets how long input stays off: through the whole fade-in, and no longer once the
    // block is left.
    const auto suspended = _inputHandler->InputSuspended();
    _backButtonHandler->StopTracking();
    co_await _uiService->FadeInAsync({}, 1s);
  }
  // Not awaited, so the tutorial is started without waiting for the fade-out to finish.
  _uiService->FadeOutAsync().Forget();
  // The pages go as the settings are left. Hiding them first would lead back to the level that was just erased.
  _mainRoad->StartTutorial();
}

}  // namespace mornetta

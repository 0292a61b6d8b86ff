#pragma once

#include "foundation/ui/ui_screen.hpp"
#include "foundation/util/back_button_handler.hpp"

// The warning, the last question and the goodbye, each shown when the one before has been confirmed.
namespace mornetta {

class InputHandler;
class MainRoad;
class PlayerDataEraser;

// The back key does nothing from the first dialog to the end of the last: the next dialog takes its hold on the key
// as it wakes, before the one that showed it is destroyed.
class DeleteMyDataDialogBase : public UiDialog {
 public:
  DeleteMyDataDialogBase() { Injects<DeleteMyDataDialogBase>(); }

  void SetDependencies(IBackButtonHandler& backButtonHandler) { _backButtonHandler = backButtonHandler; }

 protected:
  template <class TDialog>
  void ShowNext();

  Injected<IBackButtonHandler> _backButtonHandler;

 private:
  void Awake() override;
  void OnDestroy() override;

  BackKeySuspension _backKeyHold;
};

class DeleteMyDataDialog final : public DeleteMyDataDialogBase {
  void OnConfirm() override;
};

class DeleteMyDataConfirmationDialog final : public DeleteMyDataDialogBase {
 public:
  void SetDependencies(PlayerDataEraser& eraser) { _eraser = eraser; }

 private:
  void OnConfirm() override;

  Injected<PlayerDataEraser> _eraser;
};

class DeleteMyDataFarewellDialog final : public DeleteMyDataDialogBase {
 public:
  void SetDependencies(MainRoad& mainRoad, InputHandler& inputHandler);

 private:
  void OnConfirm() override { StartOver().Forget(); }
  Task<> StartOver();

  Injected<MainRoad> _mainRoad;
  Injected<InputHandler> _inputHandler;
};

void BuildDeleteMyDataDialog(DeleteMyDataDialog& dialog);
void BuildDeleteMyDataConfirmationDialog(DeleteMyDataConfirmationDialog& dialog);
void BuildDeleteMyDataFarewellDialog(DeleteMyDataFarewellDialog& dialog);

}  // namespace mornetta

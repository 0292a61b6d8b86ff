/*
 * Builds the small notices with a single button and decides when two of them appear. The
 * connection notice is shown on demand, when a caller needs the network and there is none. The
 * notice about unsaved progress is polled on each tick and held back until the screens are ready
 * for it.
 */
#include "app/dialogs/notice_dialogs.hpp"

#include <string>
#include <string_view>
#include <utility>

#include "app/states/bootstrap_state.hpp"
#include "commerce/store/purchase_failed_dialog.hpp"
#include "foundation/services/app_services.hpp"
#include "foundation/storage/unit_of_work.hpp"
#include "foundation/ui/kit/dialog_card.hpp"
#include "foundation/ui/ui_service.hpp"
#include "gameplay/scene/app_core.hpp"

namespace mornetta {
namespace {

// A picture over the texts "<key>_title" and "<key>_text".
DialogCard Notice(UiDialog& dialog, const std::string& key, std::string_view picture) {
  const DialogCard card(dialog, key + "_title");
  card.Add(Illustration(picture, 300));
  card.Add(BodyLabel(key + "_text"));
  return card;
}

ButtonWidget OkButton(UiDialog& dialog) {
  return PrimaryButton("Confirm", "notice_ok").OnClick(dialog, &UiDialog::Confirm);
}

}  // namespace

// On false the player has already been told, so a caller only has to stop.
bool ConnectionNotice::RequireConnection() {
  if (_network.IsInternetReachable()) return true;
  Show();
  return false;
}

void ConnectionNotice::Show() { _uiService.ShowScreen<CheckInternetConnectionDialog>(); }

void ProgressNotSavedNotice::Tick() {
  // Both flags are gathered before the early return and stay set, so a purchase dialog or a
  // storage notice seen during a transition still counts later.
  _isTold |= _uiService.IsScreenShown<PurchaseFailedDialog>();
  _mustTell |= UnitOfWork::TakeNotice();
  if (!_mustTell || _uiService.IsInTransition() ||
      _appCore.StateMachine().CurrentStateType() == TypeId::Of<BootstrapState>()) {
    return;
  }
  _mustTell = false;
  // The first time, _isTold is false: the dialog is shown and the flag set. Later notices, or one
  // after a failed purchase dialog, are dropped silently.
  if (!std::exchange(_isTold, true)) _uiService.ShowScreen<ProgressNotSavedDialog>();
}

void BuildProgressNotSavedDialog(ProgressNotSavedDialog& dialog) {
  // It only closes: nothing waits on its answer.
  Notice(dialog, "not_saved", "icons/save_failed")
      .Add(PrimaryButton("Close", "notice_ok").OnClick(dialog, &UiDialog::Cancel));
}

void BuildCheckInternetConnectionDialog(CheckInternetConnectionDialog& dialog) {
  Notice(dialog, "no_connection", "icons/wifi_off").Add(OkButton(dialog));
}

void BuildNoVideoAvailableDialog(NoVideoAvailableDialog& dialog) {
  Notice(dialog, "no_video", "icons/video").Add(OkButton(dialog));
}

void BuildStartupFailedDialog(StartupFailedDialog& dialog) {
  // Still a plain confirm, but labelled as a retry, so OkButton does not fit.
  Notice(dialog, "startup_failed", "brand/mascot_sad")
      .Add(PrimaryButton("Confirm", "startup_failed_retry").OnClick(dialog, &UiDialog::Confirm));
}

}  // namespace mornetta

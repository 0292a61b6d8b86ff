/*
 * Builds the contents of the dialogs shown over a level. Each builder puts a card on its dialog,
 * adds pictures, texts and buttons to it, and binds the clicks to the dialog's own methods or to
 * the common Confirm and Cancel. Nodes that a dialog changes later are stored in its fields here,
 * so a builder has to run before that dialog's Start.
 */
#include <string>
#include <utility>

#include "app/dialogs/level_dialogs.hpp"
#include "engine/locale/localization.hpp"
#include "foundation/ui/kit/dialog_card.hpp"
#include "foundation/ui/kit/kit.hpp"

namespace mornetta {
namespace {

constexpr float kIconSize = 60;

ButtonWidget MenuButton(std::string name, std::string key, std::string_view icon) {
  const auto button = PlainButton(std::move(name), std::move(key)).WithIcon(icon, kIconSize);
  button.Icon().SetColor(Theme::kBrown);
  return button;
}

// Confirm is the prominent button and Cancel the plain one; the keys choose only the labels, so
// each caller decides what the two answers mean.
void AddAnswers(const DialogCard& card, UiDialog& dialog, std::string confirmKey, std::string cancelKey) {
  card.Add(Spacer(8));
  card.Add(PrimaryButton("Confirm", std::move(confirmKey))).OnClick(dialog, &UiDialog::Confirm);
  card.Add(PlainButton("Cancel", std::move(cancelKey))).OnClick(dialog, &UiDialog::Cancel);
}

}  // namespace

void BuildPauseDialog(PauseDialog& dialog) {
  const DialogCard card(dialog, "pause_title");
  card.Add(Illustration("brand/mascot", 280));
  // Resuming is a cancel, which is how it reaches PauseDialog::OnCancel and fires
  // PauseDialogClosed.
  card.Add(PrimaryButton("Cancel", "pause_resume").WithIcon("icons/play", kIconSize))
      .OnClick(dialog, &UiDialog::Cancel);
  card.Add(MenuButton("Restart", "pause_restart", "icons/restart")).OnClick(dialog, &PauseDialog::Restart);
  // Kept because Start shows it for rare levels only.
  dialog._skipButton =
      card.Add(MenuButton("SkipRareLevel", "pause_skip", "icons/skip")).OnClick(dialog, &PauseDialog::SkipRareLevel);
  card.Add(MenuButton("GoToSettings", "pause_settings", "icons/settings")).OnClick(dialog, &PauseDialog::GoToSettings);
  card.Add(MenuButton("GoToMainMenu", "pause_main_menu", "icons/home")).OnClick(dialog, &PauseDialog::GoToMainMenu);
}

void BuildTryAgainDialog(TryAgainDialog& dialog) {
  const DialogCard card(dialog, "try_again_title");
  const Box picture = card.Add(Row(0));
  picture.Add(Illustration("brand/mascot_sad", 320));
  picture.Add(Illustration("icons/heart_broken", 190));
  card.Add(BodyLabel("try_again_text"));
  card.Add(Spacer(8));
  // Keeps the button's label, not the button: Start writes the number of lives into it.
  dialog._livesOffered =
      card.Add(VideoButton("OnGetOneMoreLife")).OnClick(dialog, &TryAgainDialog::OnGetOneMoreLife).Label();
  card.Add(MenuButton("Restart", "pause_restart", "icons/restart")).OnClick(dialog, &TryAgainDialog::Restart);
}

void BuildInGameRestartLevelConfirmationDialog(InGameRestartLevelConfirmationDialog& dialog) {
  const DialogCard card(dialog, "restart_title");
  card.Add(Illustration("brand/mascot", 300));
  // Set to the unfilled question on purpose. Start reads it back as a format and puts in the kind
  // and number of the level.
  dialog._textPresenter = card.Add(HeadingLabel().Named("Question").WithText(Localize("restart_question")));
  card.Add(BodyLabel("restart_text"));
  // Built by hand instead of with AddAnswers, to give the confirming button its warning style.
  card.Add(DangerButton("Confirm", "pause_restart")).OnClick(dialog, &UiDialog::Confirm);
  card.Add(PlainButton("Cancel", "restart_cancel")).OnClick(dialog, &UiDialog::Cancel);
}

void BuildGoToMainMenuConfirmationDialog(GoToMainMenuConfirmationDialog& dialog) {
  const DialogCard card(dialog, "leave_level_title");
  card.Add(Illustration("icons/tab_home", 220));
  card.Add(BodyLabel("leave_level_text"));
  AddAnswers(card, dialog, "pause_main_menu", "pause_resume");
}

void BuildNoTurnsLeftDialog(NoTurnsLeftDialog& dialog) {
  const DialogCard card(dialog, "no_turns_title");
  card.Add(Illustration("brand/mascot_sad", 300));
  card.Add(BodyLabel("no_turns_text"));
  // Cancel is labelled as the way to the main menu here, not as a return to the level.
  AddAnswers(card, dialog, "pause_restart", "pause_main_menu");
}

}  // namespace mornetta

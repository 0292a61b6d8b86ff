/*
 * Builds the contents of the rare level dialogs: the offer, the skip question and the
 * introduction. The offer and the introduction share one crown picture.
 */
#include "app/dialogs/rare_level_dialogs.hpp"
#include "foundation/ui/kit/dialog_card.hpp"

namespace mornetta {
namespace {

Box CrownInLight() {
  const Box picture("Picture", {DialogCard::kContentWidth, 380});
  picture.Add(Illustration("ui/rays", 520).Tinted(Theme::kPurple.WithAlpha(0.3F)).At(Anchor::Center));
  picture.Add(Illustration("ui/glow", 420).Tinted(Theme::kGold.WithAlpha(0.6F)).At(Anchor::Center));
  picture.Add(Illustration("icons/crown", 290).At(Anchor::Center));
  // The offsets are from the centre and set the two sparkles on opposite sides of the crown.
  picture.Add(Illustration("ui/sparkle", 72).Tinted(Theme::kPurple).At(Anchor::Center, {-220, 90}));
  picture.Add(Illustration("ui/sparkle", 52).Tinted(Theme::kPurple).At(Anchor::Center, {215, -70}));
  return picture;
}

}  // namespace

void BuildPlayRareLevelDialog(PlayRareLevelDialog& dialog) {
  const DialogCard card(dialog, "rare_offer_title");
  // Bound to the dialog's own Close instead of Cancel, so the skip question is asked before the
  // offer goes away.
  card.AddCloseButton("Close").OnClick(dialog, &PlayRareLevelDialog::Close);
  card.Add(CrownInLight());
  card.Add(BodyLabel("rare_offer_text"));
  card.Add(VideoButton("Play", "rare_offer_play").OnClick(dialog, &PlayRareLevelDialog::Play));
}

void BuildSkipRareLevelConfirmationDialog(SkipRareLevelConfirmationDialog& dialog) {
  const DialogCard card(dialog, "rare_skip_title");
  card.Add(Illustration("brand/mascot_sad", 320));
  // Empty until Start picks the wording for the place the skip was asked from.
  dialog._textPresenter = card.Add(BodyLabel());
  // Here the prominent button is Cancel, which keeps the level; skipping is the plain one.
  card.Add(PrimaryButton("Cancel", "rare_skip_cancel").OnClick(dialog, &UiDialog::Cancel));
  card.Add(PlainButton("Confirm", "rare_skip_confirm").OnClick(dialog, &UiDialog::Confirm));
}

void BuildRareLevelOpenedDialog(RareLevelOpenedDialog& dialog) {
  const DialogCard card(dialog, "rare_intro_title");
  card.Add(CrownInLight());
  card.Add(BodyLabel("rare_intro_text"));
  // This confirm is what records the introduction as seen.
  card.Add(PrimaryButton("Confirm", "rare_intro_confirm").OnClick(dialog, &UiDialog::Confirm));
}

}  // namespace mornetta

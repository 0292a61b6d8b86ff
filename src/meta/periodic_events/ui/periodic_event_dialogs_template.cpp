/*
 * Builds the node trees of the event dialogs and hands the parts that change later, such as
 * pictures, descriptions and booster chips, to the dialog's own fields. Each builder starts from a
 * card or a slide deck bound to its dialog, adds widgets in reading order and binds the buttons to
 * the dialog's methods. The helpers above the builders hold what several dialogs share: the fan of
 * postcards, the prize panel, and the collect button with its confetti.
 */
#include <string>
#include <vector>

#include "engine/locale/localization.hpp"
#include "foundation/ui/back_key_button.hpp"
#include "meta/periodic_events/ui/periodic_event_banner.hpp"
#include "meta/periodic_events/ui/periodic_event_dialogs.hpp"
#include "meta/ui/meta_kit.hpp"

namespace mornetta {

namespace {

// Three postcards spread like a hand of cards. Returns their pictures, from the left.
std::vector<Ref<Image>> AddFan(const Box& room, float size, const std::vector<std::string>& keys = {"", "", ""}) {
  // Distance of the outer cards' centres from the middle. It leaves 36 units between an untilted
  // card's edge and the edge of the content, which gives the tilted corners somewhere to go. With
  // a content width of 900 and a size of 300 it would be 264. The keys are read by index without a
  // check, so a caller must pass three.
  const float reach = (DialogCard::kContentWidth - size) / 2 - 36;
  const auto left = room.Add(Postcard(size, keys[0]).Tilted(8).At(Anchor::Center, {-reach, -14}));
  const auto right = room.Add(Postcard(size, keys[2]).Tilted(-8).At(Anchor::Center, {reach, -14}));
  const auto middle = room.Add(Postcard(size, keys[1]).At(Anchor::Center, {0, 14}));
  // The middle card is added last but returned second, so the order here must stay left, middle,
  // right whatever the order of adding.
  return {left.Picture(), middle.Picture(), right.Picture()};
}

RewardChip AddPrize(const DialogCard& card) {
  return card.Add(Panel(PanelStyle::Inset).Padded(Insets::All(20))).Add(RewardChip(132));
}

void AddCollectButton(const DialogCard& card, UiDialog& dialog) {
  card.Add(PrimaryButton("Confirm", "event_reward_collect").OnClick(dialog, &UiDialog::Confirm));
  card.Add(Confetti().At(Anchor::Top, {0, -300}));
}

// A postcard of which two tiles are still covered.
void DrawHalfUncovered(const Box& room) {
  const auto postcard = room.Add(Postcard(400, "postcards/ev_1_1"));
  for (const auto& [corner, number] : {std::pair(Anchor::TopRight, "2"), std::pair(Anchor::BottomLeft, "3")}) {
    // The tiles hang on the picture's own node, so their corners are those of the picture. At 186
    // units on a card of 400, two tiles fit along a side with a gap between them.
    const auto tile = Plate({}, Color::Rgb(0xBFE8A8)).Sized({186, 186}).At(corner).In(postcard.Picture().GetNode());
    tile.Add(TitleLabel().WithText(number).Stretched());
  }
}

}  // namespace

void BuildPeriodicEventNewDialog(PeriodicEventNewDialog& dialog) {
  const DialogCard card(dialog, "event_new_title");
  card.AddCloseButton().OnClick(dialog, &UiDialog::Cancel).GetNode().Add<BackKeyButton>();
  dialog._artworks = AddFan(card.Add(Box("Postcards", {0, 330})), 270);
  dialog._description = card.Add(BodyLabel().WithText(Localize("event_new_text")));
  card.Add(PrimaryButton("OnPlayEventClicked", "event_new_play")
               .OnClick(dialog, &PeriodicEventNewDialog::OnPlayEventClicked));

  // The card stands below the place of the menu's banners.
  Node& stage = *card.Content().Parent();
  // Only the card's stage moves down. The banner area is added to the stage's parent, not to the
  // stage, so this shift does not carry it along.
  stage.SetAnchoredPosition({0, -250});
  dialog._bannerArea = stage.Parent()->AddChild("Banner Area").Add<PeriodicEventBannerFace>();
  BuildPeriodicEventBannerFace(*dialog._bannerArea);
  // A button as large as the banner makes the whole face clickable, with the same handler as the
  // play button on the card.
  ButtonWidget("OnPlayEventClicked", BannerLayout::kSize)
      .OnClick(dialog, &PeriodicEventNewDialog::OnPlayEventClicked)
      .In(dialog._bannerArea->GetNode());
}

void BuildPeriodicEventsTutorialDialog(PeriodicEventsTutorialDialog& dialog) {
  const SlideDeck deck(dialog, "event_tutorial_title", "event_tutorial_step_1_button_text",
                       std::string(PeriodicEventsTutorialDialog::OkButtonTextKey));
  DrawHalfUncovered(deck.AddSlide("event_tutorial_step_1"));
  const auto prize = deck.AddSlide("event_tutorial_step_2");
  prize.Add(Postcard(360, "postcards/ev_1_1").Tilted(5).At(Anchor::Center, {-140, 0}));
  prize.Add(Illustration("icons/gift", 240).At(Anchor::Center, {220, -10}));
  AddFan(deck.AddSlide("event_tutorial_step_3"), 290, {"postcards/ev_1_1", "postcards/ev_1_2", "postcards/ev_1_3"});
}

void BuildPeriodicEventFailDialog(PeriodicEventFailDialog& dialog) {
  const DialogCard card(dialog, "event_fail_title");
  card.Add(Illustration("brand/mascot_sad", 340));
  card.Add(BodyLabel("event_fail_text"));
  card.Add(PrimaryButton("Confirm", "event_fail_ok").OnClick(dialog, &UiDialog::Confirm));
}

void BuildPeriodicEventStageRewardDialog(PeriodicEventStageRewardDialog& dialog) {
  const DialogCard card(dialog, "event_stage_reward_title");
  dialog._artwork = card.Add(Row()).Add(Postcard(600)).Picture();
  const auto texts = card.Add(Column(6));
  dialog._artworkName = texts.Add(HeadingLabel().Named("Name"));
  texts.Add(CaptionLabel("event_stage_reward_text"));
  const auto prize = AddPrize(card);
  // One chip serves both fields: it converts to the icon for the first and to the count for the
  // second.
  dialog._boosterIcon = prize;
  dialog._boosterCount = prize;
  AddCollectButton(card, dialog);
}

void BuildPeriodicEventRewardDialog(PeriodicEventRewardDialog& dialog) {
  const DialogCard card(dialog, "event_reward_title");
  card.Add(Illustration("icons/trophy", 190));
  dialog._artworks = AddFan(card.Add(Box("Postcards", {0, 370})), 300);
  dialog._description = card.Add(BodyLabel().WithText(Localize("event_reward_text")));
  const auto prize = AddPrize(card);
  dialog._boosterIcon = prize;
  dialog._boosterCount = prize;
  AddCollectButton(card, dialog);
}

}  // namespace mornetta

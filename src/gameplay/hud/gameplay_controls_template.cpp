/*
 * Builds the row under the dock: clear and submit on the left, boosters on the right, and the
 * blocker and clue sizing that go with them. The two groups are separate bands placed over the
 * same area, so the dock buttons are padded to stay clear of the boosters. BoostersCreated carries
 * the number of visible boosters to both the padding and the CluesPresenter, which is why the
 * boosters are built before either of them.
 */
#include <vector>

#include "foundation/ui/kit/kit.hpp"
#include "foundation/util/project_utils.hpp"
#include "gameplay/boosters/booster_icon_provider.hpp"
#include "gameplay/debug/debug_templates.hpp"
#include "gameplay/dock/dock.hpp"
#include "gameplay/hud/booster_buttons.hpp"
#include "gameplay/hud/clues_area.hpp"
#include "gameplay/hud/gameplay_controls.hpp"
#include "gameplay/hud/level_buttons.hpp"
#include "gameplay/views/play_area.hpp"
#include "gameplay/views/ui_controls.hpp"

namespace mornetta {
namespace {

constexpr float kButtonHeight = 140;
constexpr float kBoosterWidth = 140;
constexpr float kGap = 20;
constexpr float kBoosterGap = 22;
// Over the board and the dock, under a tile in the hand.
constexpr int kGuidedOrder = 0;

struct BoosterSlot {
  BoosterName booster;
  UiControlType control;
};

// The order here is the order of the buttons in the bar. Each entry pairs a booster with the
// control type that its UiChangesListener answers to.
constexpr BoosterSlot kBoosters[] = {
    {BoosterName::show_syllables, UiControlType::ShowSyllablesBoosterButton},
    {BoosterName::show_random_syllable, UiControlType::ShowRandomSyllableBoosterButton},
    {BoosterName::magnifier, UiControlType::MagnifierBoosterButton},
    {BoosterName::fireworks, UiControlType::FireworksBoosterButton},
};

// A tag on a button's upper right corner, with an icon before its text when there is one.
Box AddTag(const Widget& button, Color color, Color ink, std::string_view icon = {}) {
  // Tags start hidden; the view or button that owns one shows it when it has something to say.
  const Box tag = button.Add(Badge({}, color, ink).At(Anchor::TopRight, {6, 12}).Hidden());
  tag.Padded({.left = icon.empty() ? 16.0F : 6.0F, .right = 14, .top = 2, .bottom = 2}).Get<RowLayout>().SetSpacing(4);
  tag.Get<Text>().SetFontSize(Theme::kSmallestTextSize);
  // The badge already holds its text, so the icon takes over the text's sibling index to come
  // before it in the row.
  if (!icon.empty())
    tag.Add(Illustration(icon, 42)).GetNode().SetSiblingIndex(tag.Get<Text>().GetNode().SiblingIndex());
  return tag;
}

Button& AddDockButtons(Node& row, Dock& dock) {
  const auto clear = IconButton("ClearDock", "icons/trash").Sized({Theme::kTouchSize + 10, kButtonHeight}).In(row);
  clear.OnClick(clear.GetNode().Add<ClearDockButton>(dock), &ClearDockButton::OnClick);
  clear.GetNode().Add<HideInTutorial>();

  // With a width of 0 and a flexible size, submit fills whatever the clear button and the padding
  // leave.
  const auto submit = PrimaryButton("Submit", "hud_submit").Sized({0, kButtonHeight}).Flexible().In(row);
  const Box price = AddTag(submit, Theme::kDarkTeal, Theme::kCream, "icons/energy");
  // The same tag is passed twice: once as the node to show or hide, once as the text that holds
  // the price.
  submit.OnClick(submit.GetNode().Add<SubmitRequestButton>(dock, price, price), &SubmitRequestButton::OnClick);
  return submit.GetButton();
}

BoostersPresenter& AddBoosters(Node& bar, Dock& dock) {
  bar.Add<RowLayout>(kBoosterGap).SetAlignment(Anchor::Right);
  std::vector<Ref<BoosterRequestButton>> buttons;
  for (const auto& [booster, control] : kBoosters) {
    // The nodes start inactive, so no booster is seen before BoostersPresenter has decided which
    // are offered.
    Node& node = bar.AddChild(EnumName(booster)).SetSize({kBoosterWidth, kButtonHeight}).SetActive(false);
    BuildBoosterRequestButton(*buttons.emplace_back(node.Add<BoosterRequestButton>(booster, dock)));
    // The listener goes on the inner button, which exists only once BuildBoosterRequestButton has
    // run.
    node.GetInChildren<Button>()->GetNode().Add<UiChangesListener>(control);
  }
  return bar.Add<BoostersPresenter>(buttons);
}

}  // namespace

void BuildBoosterRequestButton(BoosterRequestButton& view) {
  const auto button = ButtonWidget("TryUseBooster", {}, ButtonStyle::Cream).Stretched().In(view.GetNode());
  button.WithIcon(BoosterIconProvider::GetIconKey(view.Booster()), 100).Label().GetNode().SetActive(false);
  // One tap runs both handlers; each of them decides for itself whether there is anything to do.
  button.OnClick(view, &BoosterRequestButton::TryUseBooster).OnClick(view, &BoosterRequestButton::TryFinishTutorial);
  view._button = button;

  const Box counter = AddTag(button, Theme::kDeepRed, Color::White());
  view._hintCounterView = counter.GetNode().Add<HintCounterUIView>(counter);
  const Box price = AddTag(button, Theme::kDarkTeal, Theme::kCream, "icons/coin");
  view._coinPriceView = price.GetNode().Add<CoinPriceUIView>(price);
  const Box video = AddTag(button, Theme::kBlue, Color::White(), "icons/video");
  video.Get<Text>().SetText("+");
  view._watchVideoView = video.GetNode().Add<BasicHintUIView>();
  // Small enough for the spotlight about the button and the hand to end well above the bottom of the screen.
  view._tutorialHand = PointingHand().At(Anchor::Center, {-14, -24}).Hidden().In(view.GetNode());
  view._tutorialHand->SetScale(0.75F);
}

void AddGameplayControls(Node& column, Board& board, Dock& dock, Node& clues) {
  const auto addBand = [&](std::string name) -> Node& {
    return PlayArea::Place(column.AddChild(std::move(name)), PlayArea::kControls, PlayArea::kMargin);
  };
  auto& dockButtons = addBand("Dock Buttons").Add<RowLayout>(kGap);
  Button& submit = AddDockButtons(dockButtons.GetNode(), dock);

  // These three are neighbours, in this order, for the blocker to restack.
  Node& hints = addBand("Hints").SetSortingOrder(kGuidedOrder);
  Node& blocker = column.AddChild("Board Blocker").Stretch().SetSortingOrder(kGuidedOrder);
  clues.SetSortingOrder(kGuidedOrder).SetAsLastSibling();
  // The blocker covers the column but starts out letting touches through to the board.
  blocker.Add<HitBox>().SetRaycastTarget(false);
  blocker.Add<UiBlockerChangesListener>(hints, clues);

  auto& boosters = AddBoosters(hints, dock);
  // The submit button takes the room that the boosters leave.
  dockButtons.Own(boosters.BoostersCreated.Subscribe([&dockButtons](int count) {
    // A booster takes 140 + 22 = 162, so three give a padding of 486. The buttons themselves span
    // 3 * 140 + 2 * 22 = 464 from the right edge, which leaves a gap of 22 beside submit. With
    // none, submit reaches the edge.
    dockButtons.SetPadding({.right = static_cast<float>(count) * (kBoosterWidth + kBoosterGap)});
  }));
  // In the small layout the pivot is halfway down the left side, so moving it down by half the
  // height puts the top edge at the parent's top: a height of 406 gives -203. The zero offset lets
  // the large layout fill the container.
  const Vec2 room = clues.SizeDelta();
  dock.CluesContainer().Add<CluesPresenter>(
      boosters, CluesPresenter::Sizes{
                    .smallSizeDelta = room, .smallSizePosition = {0, -room.y / 2}, .largeSizeOffsetMax = {0, 0}});

  if (ProjectUtils::CanCheat()) AddGameplayBot(column, board, dock, submit);
}

}  // namespace mornetta

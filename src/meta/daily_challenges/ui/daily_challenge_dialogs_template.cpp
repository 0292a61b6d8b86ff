/*
 * Lays out the daily challenge dialogs and the level result screen from shared interface parts.
 * Each function receives an existing component, adds its nodes, connects its buttons to its
 * methods and, where later code must change a text or picture, stores that node in the component.
 * Texts come from localization keys. Those with a day or month to fill in are localized here and
 * completed when the dialog or screen knows its date.
 */
#include <string>

#include "engine/locale/localization.hpp"
#include "foundation/ui/back_key_button.hpp"
#include "gameplay/screens/result_page.hpp"
#include "meta/daily_challenges/ui/daily_challenge_dialogs.hpp"
#include "meta/daily_challenges/ui/daily_challenge_level_result_screen.hpp"
#include "meta/ui/meta_kit.hpp"

namespace mornetta {

namespace {

// A few days of a calendar, all done but one.
void DrawMissedDay(const Box& room) {
  // Fifteen cells in five columns make three rows, and day 8 is third in the second row, the
  // middle of the grid.
  constexpr int kMissed = 8;
  const auto grid = room.Add(CellGrid(Vec2(116), 5, 20).At(Anchor::Center).Wide(DialogCard::kContentWidth));
  for (int day = 1; day <= 15; ++day) {
    const auto disc = grid.Add(Illustration("ui/circle", 116).Tinted(day == kMissed ? Theme::kGold : Theme::kCream));
    // Days 1 to 12 get a check mark, except 8, which shows its number on gold. Days 13 to 15 show
    // plain numbers, as days still to come.
    if (day == kMissed || day > 12) {
      disc.Add(HeadingLabel().WithText(std::to_string(day)).Stretched());
    } else {
      disc.Add(Illustration("icons/done", 92));
    }
  }
  // Placed from the centre of the room, where day 8 lies. Another kMissed or another number of
  // days needs a new offset.
  room.Add(Illustration("icons/hand", 170).At(Anchor::Center, {52, -108}));
}

}  // namespace

// The deck gets one title and two button texts for all three slides: what the feature is, how a
// missed day looks, and the prize.
void BuildDailyChallengesTutorialDialog(DailyChallengesTutorialDialog& dialog) {
  const SlideDeck deck(dialog, "dc_tutorial_title", "dc_tutorial_continue", "dc_tutorial_ok");
  const auto daily = deck.AddSlide("dc_tutorial_step_1");
  daily.Add(Illustration("icons/calendar", 300).At(Anchor::Center, {-170, 0}));
  daily.Add(Illustration("brand/mascot_happy", 360).At(Anchor::Center, {170, 0}));
  DrawMissedDay(deck.AddSlide("dc_tutorial_step_2"));
  const auto prize = deck.AddSlide("dc_tutorial_step_3");
  prize.Add(Postcard(360, "months/month_05").Tilted(5).At(Anchor::Center, {-140, 0}));
  prize.Add(Illustration("icons/trophy", 240).At(Anchor::Center, {220, -10}));
}

void BuildDailyChallengeNewDialog(DailyChallengeNewDialog& dialog) {
  using Dialog = DailyChallengeNewDialog;
  const DialogCard card(dialog, "dc_title");
  // The close button's node also carries the BackKeyButton. Cancel neither fires the play signal
  // nor opens the calendar.
  card.AddCloseButton().OnClick(dialog, &UiDialog::Cancel).GetNode().Add<BackKeyButton>();
  const auto picture = card.Add(Box("Illustration", {0, 360}));
  picture.Add(Postcard(270, "months/month_03").Tilted(8).At(Anchor::Center, {-230, 10}));
  picture.Add(Postcard(270, "months/month_11").Tilted(-8).At(Anchor::Center, {230, 10}));
  picture.Add(Illustration("icons/calendar", 290).At(Anchor::Center, {0, -20}));
  card.Add(BodyLabel("dc_new_text"));
  // The handler belongs to the derived dialog, since it has to fire the signal after confirming.
  card.Add(PrimaryButton("OnPlayLevelClicked", "dc_new_play").OnClick(dialog, &Dialog::OnPlayLevelClicked));
  card.Add(PlainButton("OnOpenCalendarClicked", "dc_open_calendar").OnClick(dialog, &Dialog::OnOpenCalendarClicked));
}

void BuildDailyChallengeCalendarRestartDialog(DailyChallengeCalendarRestartDialog& dialog) {
  const DialogCard card(dialog, "dc_replay_title");
  card.Add(Illustration("icons/done", 190));
  // Localized here and kept, because DailyChallengeCalendarRestartDialog::SetDate later fills the
  // day's title into it.
  dialog._contentText = card.Add(BodyLabel().WithText(Localize("dc_replay_text")));
  // The plain Confirm and Cancel of the base are enough here: OfferReplay reads nothing but
  // IsConfirmed.
  card.Add(PrimaryButton("Confirm", "dc_replay_confirm").OnClick(dialog, &UiDialog::Confirm));
  card.Add(PlainButton("Cancel", "dc_replay_cancel").OnClick(dialog, &UiDialog::Cancel));
}

void BuildDailyChallengeMainMenuRestartDialog(DailyChallengeMainMenuRestartDialog& dialog) {
  using Dialog = DailyChallengeMainMenuRestartDialog;
  const DialogCard card(dialog, "dc_banner_title");
  // The third way out beside the two answers below. It confirms nothing, so Ask returns false and
  // no level starts.
  card.AddCloseButton().OnClick(dialog, &UiDialog::Cancel);
  card.Add(Illustration("brand/mascot", 300));
  card.Add(BodyLabel("dc_attempt_text"));
  card.Add(PrimaryButton("Continue", "dc_banner_continue").OnClick(dialog, &Dialog::Continue));
  card.Add(PlainButton("Restart", "dc_attempt_restart").OnClick(dialog, &Dialog::Restart));
}

void BuildDailyChallengeLevelResultScreen(DailyChallengeLevelResultScreen& screen) {
  const ResultPage page(screen, "dc_result_title");

  // A leaf of a tear-off calendar.
  const auto leaf = page.Stage().Add(Plate("ui/card").Named("Default View").Sized({560, 600}));
  // Shares the stage with the reward view below. Both are built, and Start leaves just one of them
  // active.
  screen._defaultView = leaf;
  const auto header = leaf.Add(Plate("ui/button_red").Sized({556, 180}).At(Anchor::Top, {0, 6}));
  screen._monthName = header.Add(TitleLabel().Tinted(Color::White()).Stretched({24, 24, 10, 28}));
  // The leaf is 600 high, so the number gets 600 - 170 - 50 = 380, starting about where the red
  // header ends.
  screen._dayNumber =
      leaf.Add(HeadingLabel().WithFontSize(270).Tinted(Theme::kBrown).Stretched({.top = 170, .bottom = 50}));
  leaf.Add(Illustration("icons/done", 210).At(Anchor::BottomRight, {60, -40}));

  const auto reward = page.Stage().Add(Box("Reward View").Stretched());
  screen._rewardView = reward;
  // Has no picture yet; Start sets the month's artwork when there is a reward.
  screen._rewardPresenter = reward.Add(Postcard(680).At(Anchor::Top, {0, 40})).Picture();
  screen._rewardText =
      reward.Add(BodyLabel().WithText(Localize("dc_result_reward")).Sized({960, 120}).At(Anchor::Bottom, {0, -30}));

  const auto calendar = PrimaryButton("GoToDailyChallenges", "dc_open_calendar").Sized({780, 180});
  calendar.WithIcon("icons/calendar", 96).Label().SetFontSize(68);
  page.Buttons().Add(calendar.OnClick(screen, &DailyChallengeLevelResultScreen::GoToDailyChallenges));
  page.AddMainMenuButton();
}

}  // namespace mornetta

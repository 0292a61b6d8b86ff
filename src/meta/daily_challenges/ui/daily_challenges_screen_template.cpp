/*
 * Builds the calendar screen, from a single day cell up to the whole page, and the main menu
 * banner. The screen stacks the month's reward, the calendar card and the play button in a column
 * above the navigation tabs. The card joins a pager, a carousel and a header into one
 * DailyChallengeCalendar, with the carousel making its pages from a prototype and each page its
 * days. The sizes at the top tie the cells, the pages and the card together, so a change to one
 * carries through.
 */
#include "engine/locale/localization.hpp"
#include "engine/scene/animator.hpp"
#include "engine/tween/shortcuts.hpp"
#include "foundation/services/ui_sounds.hpp"
#include "gameplay/screens/navigation_tabs.hpp"
#include "meta/daily_challenges/ui/daily_challenge_banner.hpp"
#include "meta/daily_challenges/ui/daily_challenge_calendar.hpp"
#include "meta/daily_challenges/ui/daily_challenges_screen.hpp"
#include "meta/daily_challenges/ui/reward_presenters.hpp"
#include "meta/ui/meta_kit.hpp"
#include "meta/ui/paginators.hpp"

namespace mornetta {

namespace {

constexpr int kDaysInWeek = 7;
// A month of 31 days that begins in the last column has 6 empty cells before it: 6 + 31 = 37, more
// than the 35 of five rows.
constexpr int kMostWeeks = 6;
constexpr Vec2 kDaySize{130, 122};
constexpr float kWeekDayHeight = 64;
// Comes to 7 * 130 + 48 = 958 wide and 64 + 6 * 122 = 796 high.
constexpr Vec2 kPageSize{kDaysInWeek * kDaySize.x + 48, kWeekDayHeight + kMostWeeks* kDaySize.y};
constexpr float kHeaderHeight = 164;

// A tinted sheet with a lock, stretched over whatever node it is put in. Callers place it in the
// artwork's node, so it covers the picture and not the texts.
Box Blackout() {
  const auto cover = Box("Blackout").Stretched();
  cover.Add(Plate({}, Theme::kDarkTeal.WithAlpha(0.6F)).Stretched());
  cover.Add(Illustration("icons/lock", 84).Tinted(Theme::kCream));
  return cover;
}

Box CalendarCard() {
  // Header, page, dots and a margin of 32 add up to the height: 164 + 796 + 32 = 992 plus the
  // dots.
  const Box card("Calendar", {0, kHeaderHeight + kPageSize.y + Pager::kDotsHeight + 32});
  card.Add(Plate("ui/card").Stretched({.left = -14, .right = -14}));
  card.GetNode().Add<Paper>(Ground::Cream);

  const auto pager = card.Add(Pager(kPageSize).At(Anchor::Top, {0, -kHeaderHeight}));
  // Made before the carousel, which takes it as an argument.
  auto& paginator =
      pager.Dots().Add<CalendarPaginator>(pager.View(), pager.DotPrototype(), Theme::kLightTeal, Theme::kEdge);
  auto& carousel = pager.GetNode().Add<CalendarCarousel>(
      Prototype<CalendarCarouselPage>("Month", BuildCalendarCarouselPage), pager.Content(), paginator);

  // The text set here is the header's format. It has to be in place before DailyChallengeCalendar
  // is constructed, because the constructor copies it.
  const auto month = HeadingLabel().Named("Month Name").WithFontSize(64).WithText(Localize("dc_month_header"));
  card.Add(month.Sized({660, 100}).At(Anchor::Top, {0, -42}));
  const auto arrow = [&carousel](std::string name, std::string_view icon, int offset) {
    // The capture refers to the carousel component, not to a local of this function, so it holds
    // for as long as the component lives.
    const auto button = IconButton("ShiftMonth", icon).OnClick([&carousel, offset] { carousel.ShiftMonth(offset); });
    // The button sits in a holder of its own size. The holder is what the calendar switches off,
    // taking the button with it.
    const Box holder(std::move(name), button.GetNode().Size());
    holder.Add(button.At(Anchor::Center));
    return holder;
  };
  const auto previous = card.Add(arrow("Previous Month", "icons/back", -1).At(Anchor::TopLeft, {32, -32}));
  const auto next = card.Add(arrow("Next Month", "icons/forward", 1).At(Anchor::TopRight, {-32, -32}));
  // Added to the card's own node, from which BuildDailyChallengesScreen takes its _calendar.
  card.GetNode().Add<DailyChallengeCalendar>(month.GetText(), carousel, previous.GetNode(), next.GetNode());
  return card;
}

}  // namespace

void BuildCalendarDayPresenter(CalendarDayPresenter& day) {
  constexpr float kDisc = 106;
  day._defaultFontColor = Theme::kBrown;
  // Quieter than a day that can be played, and still easy to read.
  day._deactivatedFontColor = Color::Rgb(0x84694C);
  // Each look is a backdrop colour, then a fill colour.
  day._deselected = {Color::Rgb(0xF0DFB8), Color::Rgb(0xA9DD98)};
  day._selected = {Color::Rgb(0xFFE29A), Color::Rgb(0xF7B421)};
  // Both colours are the same, so a completed day is one even disc whatever its fill level.
  day._completed = {Color::Rgb(0xCDEBBE), Color::Rgb(0xCDEBBE)};

  const auto face = Box("Face", Vec2(kDisc)).In(day.GetNode());
  day._backdrop = face.Add(Illustration("ui/circle", kDisc).Named("Backdrop"));
  // The fill lies over the backdrop at the same size and rises from the bottom.
  day._fill = face.Add(Illustration("ui/circle", kDisc).Named("Fill")).Get<Image>().SetFillOrigin(FillOrigin::Bottom);
  // Wider than the disc by 6, so the ring stands out by 3 on each side.
  day._borderBackdrop = face.Add(Illustration("ui/ring", kDisc + 6).Named("Selection").Tinted(Theme::kLightTeal));
  day._dayNumberPresenter = face.Add(BodyLabel().Named("Number").WithFontSize(50).Tinted(Theme::kBrown).Stretched());
  day._checkmark = face.Add(Illustration("icons/done", 84).Named("Checkmark").Hidden());

  day._canvasGroup = day.GetNode().Add<CanvasGroup>();
  day._toggle = day.GetNode().Add<Toggle>();
  day.GetNode().Add<UIToggleSound>(Sounds::kToggle, true, false);
  // Captures the face's node and not the local Box, which is gone when the animation runs. A
  // nonzero parameter scales the face to 1.1, taking the disc from 106 to 116.6, still inside a
  // cell 122 high; zero brings it back to 1.
  day._animator = day.GetNode().Add<Animator>().AddParameter("Selected", [&disc = face.GetNode()](int selected) {
    return TweenScale(disc, Vec2(selected ? 1.1F : 1), 200ms).SetEase(Ease::OutBack);
  });
}

void BuildCalendarCarouselPage(CalendarCarouselPage& page) {
  const auto column = Column(0).Stretched().In(page.GetNode().SetSize(kPageSize));
  const auto weekDays = column.Add(Row(0));
  for (int day = 0; day < kDaysInWeek; ++day) {
    page._weekDayPresenters.push_back(weekDays.Add(CaptionLabel().Sized({kDaySize.x, kWeekDayHeight})));
  }
  const auto days = column.Add(CellGrid(kDaySize, kDaysInWeek, 0));
  const Prototype<CalendarDayPresenter> day("Day", BuildCalendarDayPresenter);
  // Makes 7 * 6 = 42 cells whatever the month. Those outside it are there to be hidden, which
  // keeps the page's size fixed.
  for (int cell = 0; cell < kDaysInWeek * kMostWeeks; ++cell)
    page._dayPresenters.emplace_back(day.Instantiate(days.GetNode()));
  page._toggleGroup = page.GetNode().Add<ToggleGroup>();
}

void BuildDailyChallengeRewardPresenter(DailyChallengeRewardPresenter& presenter) {
  const GalleryTile tile(presenter.GetNode());
  presenter._artwork = tile.postcard.Picture();
  presenter._title = tile.caption;
  // Starts hidden here, unlike the one in the calendar's reward panel.
  presenter._blackoutBackdrop = Blackout().Hidden().In(presenter._artwork->GetNode());
  presenter._monthPresenter = tile.postcard.Add(Badge({}, Theme::kLightTeal).At(Anchor::TopLeft, {30, -30}));
}

void BuildCalendarRewardPresenter(CalendarRewardPresenter& presenter) {
  const auto panel = Plate("ui/panel_dark").Stretched().In(presenter.GetNode());
  // The same component as in the gallery, on the panel's own node. Its fields are filled by hand
  // below because the layout differs from a gallery tile, so a new field there needs setting in
  // both functions.
  auto& picture = presenter.GetNode().Add<DailyChallengeRewardPresenter>();
  presenter._dailyChallengeRewardPresenter = picture;
  picture._artwork = panel.Add(Postcard(228).At(Anchor::Left, {28, 0})).Picture();
  // Starts visible, so the picture is covered until the presenter decides otherwise.
  picture._blackoutBackdrop = Blackout().In(picture._artwork->GetNode());
  // The header below names the month already.
  picture._monthPresenter = panel.Add(CaptionLabel().Hidden());

  const auto texts = panel.Add(Column(6).Wide(676).At(Anchor::Left, {292, 0}));
  picture._title =
      texts.Add(HeadingLabel().WithFontSize(52).Tinted(Theme::kGold).Aligned(Anchor::Left).Sized({676, 70}));
  presenter._hint = texts.Add(CaptionLabel().WithFontSize(40).Aligned(Anchor::Left));
}

void BuildDailyChallengesScreen(DailyChallengesScreen& screen) {
  const ScreenFrame frame(screen);
  const auto bar = frame.Add(TitleBar("dc_title"));
  bar.AddBackButton("GoToMainMenu").OnClick(screen, &DailyChallengesScreen::GoToMainMenu);
  bar.Add(IconButton("ShowIntroductionScreen", "icons/info").At(Anchor::Right, {-Theme::kMargin, 0}))
      .OnClick(screen, &DailyChallengesScreen::ShowIntroductionScreen);

  // The bottom inset keeps the column 12 clear of the navigation tabs.
  const Insets room{
      .left = Theme::kMargin, .right = Theme::kMargin, .top = 176, .bottom = NavigationTabs::kHeight + 12};
  const auto column = frame.Add(Column(10).Aligned(Anchor::Center).Stretched(room));
  screen._calendarRewardPresenter = column.Add(Box("Month Reward", {0, 272})).GetNode().Add<CalendarRewardPresenter>();
  // Adding the component does not lay it out; this call fills the fields that the screen's month
  // handler relies on.
  BuildCalendarRewardPresenter(*screen._calendarRewardPresenter);
  screen._calendar = column.Add(CalendarCard());
  const auto play =
      column.Add(Row()).Add(PrimaryButton("Play", "dc_play").OnClick(screen, &DailyChallengesScreen::Play));
  play.WithIcon("icons/play", 60).Label().SetFontSize(68);
  screen._navigationTabs = frame.Add(TabBar(NavigationTabType::DailyChallenge));
}

void BuildDailyChallengeBanner(DailyChallengeBanner& banner) {
  // The whole banner is one button, and the layout goes inside its content. A press anywhere on it
  // reaches OnBannerPlayButtonClick.
  const ButtonWidget button("OnBannerPlayButtonClick", BannerLayout::kSize);
  button.OnClick(banner, &DailyChallengeBanner::OnBannerPlayButtonClick)
      .In(banner.GetNode().SetSize(BannerLayout::kSize));
  const BannerLayout layout(button.Content(), "icons/calendar", "dc_banner_title");
  banner._datePresenter = layout.detail.Add(BodyLabel().Named("Date").Tinted(Theme::kGold));
  // The part whose caption and look UpdateButtonsVisual changes; the click handler is on the outer
  // button.
  banner._button = layout.button;
}

}  // namespace mornetta

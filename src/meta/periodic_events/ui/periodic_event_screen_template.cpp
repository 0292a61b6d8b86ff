/*
 * Builds the node trees for the event's banner, its screen with the pages and cells of the
 * carousel, the level result and the gallery tile. Each builder receives a component that already
 * sits on a node, adds widgets below it and stores the parts the component later changes. Sizes
 * are tied together by the constants: three cells side by side span exactly one picture. The
 * builders only arrange and connect; which looks and buttons are in view is mostly decided later
 * by the components.
 */
#include "engine/locale/localization.hpp"
#include "engine/scene/animator.hpp"
#include "engine/tween/shortcuts.hpp"
#include "foundation/services/ui_sounds.hpp"
#include "gameplay/screens/result_page.hpp"
#include "meta/periodic_events/ui/carousel.hpp"
#include "meta/periodic_events/ui/periodic_event_banner.hpp"
#include "meta/periodic_events/ui/periodic_event_level_result_screen.hpp"
#include "meta/periodic_events/ui/periodic_event_reward_presenter.hpp"
#include "meta/periodic_events/ui/periodic_event_screen.hpp"
#include "meta/periodic_events/ui/periodic_event_time_presenter.hpp"
#include "meta/ui/meta_kit.hpp"
#include "meta/ui/paginators.hpp"

namespace mornetta {

namespace {

constexpr int kTemplateColumns = 3;
constexpr float kCellSize = 288;
// Three cells of 288 make a picture of 864. Deriving it keeps the grid and the artwork beneath it
// aligned when either number changes.
constexpr float kPictureSize = kTemplateColumns * kCellSize;
constexpr Vec2 kPageSize{1080, 1150};
// The advert banner may still be up from the level before.
constexpr float kAdvertBannerRoom = 160;

PeriodicEventTimePresenter& AddCountdown(const Box& row) {
  row.Add(Illustration("icons/clock", 48).Tinted(Theme::kGold));
  // The presenter goes on the label's own node, because it writes to the text it finds on the node
  // it belongs to.
  return row.Add(BodyLabel().Named("Countdown").Tinted(Theme::kGold)).GetNode().Add<PeriodicEventTimePresenter>();
}

// Whenever it is activated, light fans out from behind the card.
Box OpenImageEffect() {
  const Box effect("Open Image Effect");
  effect.Add(Illustration("ui/glow", 1700).Tinted(Theme::kGold.WithAlpha(0.6F)));
  Node& rays = effect.Add(Illustration("ui/rays", 1900).Tinted(Theme::kGold.WithAlpha(0.4F))).GetNode();
  // The rays grow from 0.4 to full size in 1.5 seconds. The lambda holds a reference to their
  // node, which is a child of the effect and so belongs to the same tree as the animator.
  effect.GetNode().Add<Animator>().SetEntry([&rays] { return TweenScale(rays, Vec2(1), 1.5s).From(Vec2(0.4F)); });
  for (const float side : {-1.0F, 1.0F}) {
    effect.Add(Confetti().At(Anchor::Center, {side * 340, 100})).GetNode().SetSortingOrder(1);
  }
  return effect;
}

}  // namespace

// Expects a face already added to a node. It serves both the banner in the menu and the one above
// the dialog for a new event, so a change here shows in both.
void BuildPeriodicEventBannerFace(PeriodicEventBannerFace& face) {
  const BannerLayout layout(face.GetNode().SetSize(BannerLayout::kSize), {}, {});
  face._themeIcon = layout.icon;
  face._title = layout.title;
  face._timePresenter = AddCountdown(layout.detail);
  face._button = layout.button;
}

void BuildPeriodicEventBanner(PeriodicEventBanner& banner) {
  const auto button = ButtonWidget("GoToEvent", BannerLayout::kSize).OnClick(banner, &PeriodicEventBanner::GoToEvent);
  button.In(banner.GetNode().SetSize(BannerLayout::kSize));
  banner._face = button.Add(Box("Banner")).GetNode().Add<PeriodicEventBannerFace>();
  BuildPeriodicEventBannerFace(*banner._face);
}

void BuildPeriodicEventScreenCarouselPageCell(PeriodicEventScreenCarouselPageCell& cell) {
  // One pair of colours for each of three difficulties, a pale one first and a strong one second.
  cell._colorsByDifficulty = {{{Color::Rgb(0xBFE8A8), Theme::kGreen},
                               {Color::Rgb(0xA5D4F5), Theme::kBlue},
                               {Color::Rgb(0xD5B3F2), Theme::kPurple}}};
  const Widget root(cell.GetNode());
  const auto window = root.Add(Box("Window").Stretched());
  // The artwork is as large as the whole postcard, 864 units, while the cell shows 288. The mask
  // cuts off the rest, so that a cell can show just its own piece.
  window.GetNode().Add<Mask>();
  cell._artwork = window.Add(Illustration({}, kPictureSize).Named("Artwork").At(Anchor::TopLeft));

  const auto decoration = root.Add(Box("Decoration", Vec2(kCellSize)));
  // All that covers the artwork hangs below this one node, so the cover can be handled apart from
  // the piece beneath.
  cell._decoration = decoration;
  const auto face = decoration.Add(Box("Face").Stretched(Insets::All(7)));
  // The edge plate starts 8 units lower than the backdrop and ends 8 units lower, which leaves a
  // darker rim along the bottom like the side of a raised tile.
  face.Add(Plate("ui/rounded", Theme::kEdge).Stretched({.top = 8}));
  cell._backdrop = face.Add(Plate("ui/rounded").Stretched({.bottom = 8}));
  const auto border = face.Add(Plate("ui/rounded_outline").Named("Selection").Stretched(Insets::All(-3)));
  cell._selectionBorder = border.Get<Image>().SetSliceScale(1.25F);
  // The lock starts hidden and the open look visible, on the same face; the two are kept as
  // separate fields so that the cell can switch between them.
  cell._lockedLook = face.Add(Illustration("icons/lock", 92).Named("Lock").Tinted(Theme::kEdge).Hidden());

  const auto open = face.Add(Box("Open").Stretched());
  cell._openLook = open;
  cell._number = open.Add(TitleLabel().Named("Number").WithFontSize(108).Sized({200, 140}).At(Anchor::Center, {0, 44}));
  const auto stars = open.Add(Row(4).At(Anchor::Center, {0, -40}));
  // The field's own length sets how many stars are made, so none of its references is left
  // unfilled.
  for (auto& star : cell._stars) star = stars.Add(Illustration("icons/star", 48));
  const auto bar = open.Add(ProgressBar().Sized({210, 36}).At(Anchor::Bottom, {0, 26}));
  cell._progressBar = bar;
  cell._progressBarBackground = bar;

  // The selection outline is the toggle's checkmark, so it follows the toggle's state and needs no
  // handling of its own here.
  cell._toggle = cell.GetNode().Add<Toggle>().SetCheckmark(border.GetNode());
  cell._toggle->SetFace(face.GetNode());
  cell.GetNode().Add<UIToggleSound>(Sounds::kToggle, true, false);
}

void BuildPeriodicEventScreenCarouselPage(PeriodicEventScreenCarouselPage& page) {
  const auto card = Plate("ui/card").Named("Card").Sized({992, kPageSize.y}).In(page.GetNode().SetSize(kPageSize));
  card.GetNode().Add<Paper>(Ground::Cream);
  // The card is 992 wide, so the picture of 864 leaves 64 units on either side, close to the 60
  // above it.
  const auto picture = card.Add(Box("Picture", Vec2(kPictureSize)).At(Anchor::Top, {0, -60}));
  page._artwork = picture.Add(Illustration({}, kPictureSize).Named("Artwork"));
  // No gaps between cells: three columns of 288 cover the picture of 864 exactly, and no strip of
  // it shows between them. The grid stretches over the picture and is added after it.
  page._grid =
      picture.Add(Box("Grid").Stretched()).GetNode().Add<GridLayout>(Vec2(kCellSize), Vec2(0), kTemplateColumns);

  const auto name = HeadingLabel().Named("Name").WithFontSize(54).Aligned(Anchor::Left).Sized({620, 76});
  page._artworkName = card.Add(name.At(Anchor::BottomLeft, {72, 122}));
  const auto number = CaptionLabel().WithText(Localize("event_stage_number")).Aligned(Anchor::Left).Sized({620, 56});
  page._stageNumber = card.Add(number.At(Anchor::BottomLeft, {72, 68}));
  const auto reward = card.Add(RewardChip(112).At(Anchor::BottomRight, {-76, 76}));
  page._boosterIcon = reward;
  page._boosterCount = reward;
  page._paidMark = reward.Add(Illustration("icons/done", 60).Named("Paid").At(Anchor::BottomLeft, {62, -8}));
}

void BuildPeriodicEventScreen(PeriodicEventScreen& screen) {
  const ScreenFrame frame(screen);
  // Hidden at first, so that the entry animation waits until a reward activates the effect. It is
  // added before the rest of the screen's contents, which keeps it behind the card.
  screen._openImageEffect = frame.Add(OpenImageEffect().At(Anchor::Center, {0, 40}).Hidden());
  const auto bar = frame.Add(TitleBar());
  screen._title = bar.Title();
  screen._title->SetWrap(false);
  bar.AddBackButton("Close").OnClick(screen, &PeriodicEventScreen::Close);
  bar.Add(IconButton("ShowIntroductionScreen", "icons/info").At(Anchor::Right, {-Theme::kMargin, 0}))
      .OnClick(screen, &PeriodicEventScreen::ShowIntroductionScreen);

  const auto column =
      frame.Add(Column(24).Aligned(Anchor::Center).Stretched({.top = 170, .bottom = kAdvertBannerRoom}));
  const auto timer = column.Add(Row()).Add(Row(14).Padded({.left = 32, .right = 40, .top = 14, .bottom = 14}));
  // The pill is added before the countdown, so the clock and the text are drawn on top of it.
  timer.Add(Plate("ui/pill", Theme::kDarkTeal).Stretched());
  screen._timePresenter = AddCountdown(timer);

  const auto pager = column.Add(Pager(kPageSize));
  auto& paginator =
      pager.Dots().Add<Paginator>(pager.View(), pager.DotPrototype(), Pager::kActiveDot, Pager::kInactiveDot);
  // The toggle group sits on the pager's node and is shared by the carousel's cells on all pages,
  // rather than one group for each page.
  screen._carousel =
      pager.GetNode().Add<PeriodicEventScreenCarousel>(pager.Content(), paginator, pager.GetNode().Add<ToggleGroup>());

  const auto play = PrimaryButton("PlayLevel").Sized({780, 168}).OnClick(screen, &PeriodicEventScreen::PlayLevel);
  // The spacer is as tall as the button and stays when the button is hidden, so the column does
  // not shift once the event has run out.
  screen._playButton = column.Add(Spacer(168)).Add(play);
  screen._playButtonText = play.Label().SetFontSize(68);
}

void BuildPeriodicEventLevelResultScreen(PeriodicEventLevelResultScreen& screen) {
  using Screen = PeriodicEventLevelResultScreen;
  constexpr float kTileSize = 620;
  const ResultPage page(screen, "event_result_title");
  // The card is 44 units larger than the window, which leaves a border of 22 on each side.
  const auto postcard = page.Stage().Add(Postcard(kTileSize + 44));
  screen._postcard = postcard;
  // The postcard's own picture is switched off, as the masked window above it shows the artwork
  // instead.
  postcard.Picture().SetEnabled(false);
  const auto window = postcard.Add(Box("Window", Vec2(kTileSize)));
  window.GetNode().Add<Mask>();
  // Anchored at the top left, the corner from which the screen moves the enlarged picture to the
  // played tile.
  screen._artwork = window.Add(Illustration({}, kTileSize).Named("Artwork").At(Anchor::TopLeft));

  const auto next = PrimaryButton("GoToNextLevel", "event_result_next").Sized({780, 180});
  const auto collect = GoldButton("GoToEvent", "event_result_collect").Sized({780, 180}).WithIcon("icons/gift", 96);
  // The copies in this list stand for the same widgets as the originals, so the handlers bound
  // below reach the buttons added here.
  for (const auto& button : {next, collect}) page.Buttons().Add(button).Label().SetFontSize(68);
  screen._nextLevelButton = next.OnClick(screen, &Screen::GoToNextLevel);
  screen._accentToEventButton = collect.OnClick(screen, &Screen::GoToEvent);

  const auto row = page.Buttons().Add(Row(20));
  row.Add(IconButton("GoToMainMenu", "icons/home").OnClick(screen, &ResultScreen::GoToMainMenu));
  const auto toEvent = row.Add(ButtonWidget("GoToEvent", "event_result_to_event", ButtonStyle::Teal).Sized({520, 132}));
  // Leads to the same place as the gold button. The screen shows one or the other, depending on
  // whether the stage is completed.
  screen._transparentToEventButton = toEvent.OnClick(screen, &Screen::GoToEvent);
}

void BuildPeriodicEventRewardPresenter(PeriodicEventRewardPresenter& presenter) {
  const GalleryTile tile(presenter.GetNode());
  presenter._artwork = tile.postcard.Picture();
  presenter._title = tile.caption;
}

}  // namespace mornetta

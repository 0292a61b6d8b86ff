/*
 * Lays out the main menu and ties its buttons to the handlers of MainMenu. The play, continue and
 * restart buttons are all built here, and MainMenu::Start then chooses which of them show. Places
 * are offsets from an anchor with y growing upwards, so neighbours are kept apart only by the
 * numbers chosen here.
 */
#include <string>
#include <utility>

#include "app/screens/banners_overlay.hpp"
#include "app/screens/main_menu.hpp"
#include "app/screens/menu_buttons.hpp"
#include "commerce/offers/offer_timer_button.hpp"
#include "commerce/store/store_buttons.hpp"
#include "foundation/ui/kit/kit.hpp"
#include "gameplay/hud/coin_panel_view.hpp"
#include "gameplay/screens/level_button.hpp"
#include "gameplay/screens/navigation_tabs.hpp"

namespace mornetta {
namespace {

constexpr Vec2 kPlayButtonSize{800, 220};
// The new-game and continue buttons share this place, as only one of them shows at a time. It
// spans -370 down to -590, and the restart button is centred 80 units below that, at -670.
constexpr Vec2 kPlayButtonCentre{0, -480};
// The banners take the logo's place.
constexpr Vec2 kBannersSize{1000, 440};
// The place spans 325 to 765 above the centre, which is 545 less and plus half of 440. That just
// clears the menu scene, whose top lies at 10 + 310 = 320.
constexpr Vec2 kBannersCentre{0, 545};

// The big button, with the level that it starts on a tag over its top edge.
ButtonWidget PlayButton(std::string name, std::string key) {
  const auto button = PrimaryButton(std::move(name), std::move(key)).Sized(kPlayButtonSize).WithIcon("icons/play", 84);
  button.At(Anchor::Center, kPlayButtonCentre).Face().SetSliceScale(1.5F);
  button.Label().SetFontSize(96);

  const auto tag = button.Add(Row(12).Padded({.left = 40, .right = 40, .top = 10, .bottom = 10}));
  tag.At(Anchor::Top, {0, 58});
  // Negative insets make this plate larger than the cream one over it, by 4 units at the top and
  // sides and 8 below, which leaves a rim that is thicker at the bottom.
  tag.Add(Plate("ui/pill", Theme::kEdge).Stretched({.left = -4, .right = -4, .top = -4, .bottom = -8}));
  tag.Add(Plate("ui/pill", Theme::kCream).Stretched());
  const auto icon = tag.Add(Illustration({}, 60).Hidden());
  const auto level = tag.Add(BodyLabel().Named("Level").WithFontSize(50).Tinted(Theme::kBrown).Tight(600));
  // The icon has no picture yet and is hidden, and the label has no text, so both are handed to
  // the component that serves this button.
  button.GetNode().Add<MainMenuPlayButton>(icon.Get<Image>(), level.GetText());
  return button;
}

void AddTopButtons(const ScreenFrame& frame) {
  const auto row = frame.Add(Row(20).At(Anchor::TopRight, {-Theme::kMargin, -32}));
  row.Add(IconButton("RewardGallery", "icons/tab_gallery")).GetNode().Add<RewardGalleryButton>();
  row.Add(IconButton("GoToSettings", "icons/settings")).GetNode().Add<SettingsButton>();
}

}  // namespace

void BuildMainMenu(MainMenu& menu) {
  const ScreenFrame frame(menu);
  frame.Add(Illustration("ui/glow", 1240).Tinted(Theme::kGold.WithAlpha(0.16F)).At(Anchor::Center, {0, 40}));
  frame.Add(Illustration("brand/menu_scene", {1000, 620}).At(Anchor::Center, {0, 10}));

  const auto banners = frame.Add(Box("Banners Overlay", kBannersSize).At(Anchor::Center, kBannersCentre));
  const auto logo = banners.Add(Illustration("brand/logo", {980, 370}).Named("Logo").At(Anchor::Center));
  const auto container = banners.Add(Column(20).Named("Banners").Aligned(Anchor::Center).Stretched());
  // The logo and the container are siblings, so the overlay can switch off the logo without hiding
  // the banners.
  banners.GetNode().Add<BannersOverlay>(container.GetNode(), logo.GetNode());

  menu._newGameButton = frame.Add(PlayButton("StartNewGame", "menu_play").OnClick(menu, &MainMenu::StartNewGame));
  menu._continueButton = frame.Add(PlayButton("ContinueGame", "menu_continue").OnClick(menu, &MainMenu::ContinueGame));
  const auto restart = ButtonWidget("Restart", "menu_restart", ButtonStyle::Teal).Sized({460, Theme::kTouchSize});
  // The widget refers to its node, so this styles the same button that is added to the frame
  // below.
  restart.WithIcon("icons/restart", 56).Label().SetFontSize(Theme::kBodySize);
  menu._restartButton = frame.Add(restart.At(Anchor::Center, {0, -670}).OnClick(menu, &MainMenu::Restart));

  // Kept, like the tab bar below, because MainMenu::Start initializes it.
  menu._coinPanelView = frame.Add(CoinPanel().At(Anchor::TopLeft, {Theme::kMargin, -50}));
  AddTopButtons(frame);
  frame.Add(OfferTimerWidget().At(Anchor::Left, {24, 190}));
  frame.Add(NoAdsWidget().At(Anchor::Right, {-32, 210}));
  menu._navigationTabs = frame.Add(TabBar(NavigationTabType::MainMenu));
}

}  // namespace mornetta

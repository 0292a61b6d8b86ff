/*
 * Builds the node tree of the gameplay screen and stores the parts that change later in the
 * screen's private fields, which BuildGameplayUi may reach as a friend. The bar and the shuffle
 * notice are placed within the play area's column, while the overlay and the tutorials hang from
 * the root. What starts hidden here is shown later by GameplayUi, in answer to signals.
 */
#include <string>
#include <utility>

#include "app/screens/gameplay_ui.hpp"
#include "app/screens/menu_buttons.hpp"
#include "app/tutorial/tutorial_controller.hpp"
#include "engine/scene/animator.hpp"
#include "engine/tween/shortcuts.hpp"
#include "foundation/ui/kit/kit.hpp"
#include "gameplay/boosters/booster_tutorial_controller.hpp"
#include "gameplay/energy/energy_panel_view.hpp"
#include "gameplay/hud/clues_area.hpp"
#include "gameplay/hud/coin_panel_view.hpp"
#include "gameplay/hud/guide_widgets.hpp"
#include "gameplay/hud/level_buttons.hpp"
#include "gameplay/hud/level_presenters.hpp"
#include "gameplay/views/play_area.hpp"
#include "gameplay/views/ui_controls.hpp"

namespace mornetta {
namespace {

// A small face in a full-sized touch area, so that the bar stays quieter than the board.
ButtonWidget BarButton(std::string name, std::string_view icon, UiControlType control,
                       ButtonStyle style = ButtonStyle::Teal) {
  const auto button = IconButton(std::move(name), icon, style).Sized(Vec2(Theme::kTouchSize));
  // The insets shrink the content and not the button: the content is 20 units narrower and 12
  // lower than the touch area.
  button.Content().Stretch({.left = 10, .right = 10, .top = 8, .bottom = 4});
  button.Icon().GetNode().SetSize({54, 54});
  button.GetNode().Add<HitBox>();
  button.GetNode().Add<UiChangesListener>(control);
  return button;
}

// It lies over the dock, which is empty while the board is shuffled.
Node& AddShuffleNotice(Node& column) {
  // Hidden until a shuffle is requested; GameplayUi then shows it for two seconds.
  Node& notice = PlayArea::Place(column.AddChild("Shuffle Notice"), PlayArea::kDock).SetActive(false);
  const Box pill = Row(20).Padded({.left = 44, .right = 56, .top = 28, .bottom = 28}).In(notice);
  pill.Add(Plate("ui/pill", Theme::kGold).Stretched());
  pill.Add(Illustration("icons/shuffle", 72).Tinted(Theme::kBrown));
  pill.Add(HeadingLabel("hud_shuffling").WithFontSize(50).Tinted(Theme::kBrown).Tight(800));
  // Each entry makes a new tween, from half size to full size with a slight overshoot. The lambda
  // can hold the notice by reference because the animator that keeps it sits on that same node.
  notice.Add<Animator>().SetEntry(
      [&notice] { return TweenScale(notice, Vec2(1), 300ms).From(Vec2(0.5F)).SetEase(Ease::OutBack); });
  return notice;
}

}  // namespace

void BuildGameplayUi(GameplayUi& screen) {
  Node& root = screen.GetNode();
  Node& column = PlayArea::AddColumn(root);
  const Box bar = WideRow(6).Sized({0, 0}).In(column);
  PlayArea::Place(bar.GetNode().SetName("Top Bar"), PlayArea::kTopBar, PlayArea::kMargin / 2);

  bar.Add(BarButton("GoToMainMenu", "icons/back", UiControlType::BackButton)).GetNode().Add<GoToMainMenuButton>();
  bar.Add(LevelLabel().Flexible());
  screen._energyPanelView = bar.Add(EnergyPanel().Flexible());
  screen._livesPresenter = bar.Add(LivesDisplay());
  screen._coinPanelView = bar.Add(CoinPanel());
  screen._coinPanelView->GetNode().Add<HideInTutorial>();
  screen._settingsButton = bar.Add(BarButton("GoToSettings", "icons/settings", UiControlType::SettingsButton));
  // Two rules act on this button: its own component follows what the tutorial allows, and
  // GameplayUi::UpdateVisuals hides it in a rare level, where the skip button needs the room.
  screen._settingsButton->Add<SettingsButton>();
  const auto skip = bar.Add(BarButton("SkipRareLevel", "icons/skip", UiControlType::SkipButton, ButtonStyle::Gold));
  // The click goes to the screen, which asks for confirmation first. The added component is kept
  // so that UpdateVisuals can show its node in rare levels only.
  screen._skipRareLevelButton = skip.OnClick(screen, &GameplayUi::SkipRareLevel).GetNode().Add<SkipRareLevelButton>();
  const auto pause = bar.Add(BarButton("ShowPauseDialog", "icons/pause", UiControlType::PauseButton));
  pause.OnClick(screen, &GameplayUi::ShowPauseDialog).GetNode().Add<PauseButton>();
  pause.GetNode().Add<HideInTutorial>();

  screen._shuffleNotification = AddShuffleNotice(column);
  // It covers the whole screen, and ShowOverlay turns it on when a booster is introduced. The
  // spotlight is its child, so both appear and vanish together.
  screen._overlayArea = root.AddChild("Overlay Area").Stretch().SetActive(false);
  // A rounded frame about the booster button, its count and the hand below it, which ends well above the bottom of the
  // screen. It is placed below the button's middle, so its own middle is raised to fit.
  constexpr Vec2 kHole{196, 283};
  constexpr float kRaise = 21.5F;
  screen._hintOverlayArea = Spotlight(true).Sized(kHole).In(*screen._overlayArea);
  // The pivot's height is 0.5 - 21.5 / 283, about 0.424, which leaves 120 units of the hole below
  // the pivot and 163 above. LateUpdate puts the pivot 65 below the button's middle, so the hole
  // reaches from 98 above that middle to 185 below it. A change to the hole's height, the raise or
  // HintOverlayAreaOffset moves these edges.
  screen._hintOverlayArea->SetPivot({0.5F, 0.5F - kRaise / kHole.y});
  BuildCluesChoiceArea(root.AddChild("Clues Choice Area").Add<CluesChoiceArea>());
  BuildBoosterTutorial(root.AddChild("Booster Tutorial").Add<BoosterTutorialController>());
  BuildTutorial(root.AddChild("Tutorial").Add<TutorialController>());
}

}  // namespace mornetta

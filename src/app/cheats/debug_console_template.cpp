/*
 * Builds the debug console's two parts: the tab, made once with the view, and the panel, made
 * afresh at each opening and destroyed at closing. Both write the nodes they make into the view,
 * which then shows, hides and updates them.
 */
#include "app/cheats/debug_console.hpp"
#include "engine/scene/camera.hpp"
#include "foundation/ui/kit/kit.hpp"
#include "gameplay/views/play_area.hpp"

// Only developers read this, so its texts are not translated.
namespace mornetta {

// Every corner holds a control on some screen, so the tab keeps below the top bar, within the narrowest side margin.
void BuildDebugConsoleView(DebugConsoleView& view) {
  view.GetNode().Add<Canvas>(DebugConsoleView::kSortingOrder);
  const auto tab = ButtonWidget("OpenConsole", {PlayArea::kMargin - 2, Theme::kTouchSize}).In(view.GetNode());
  tab.At(Anchor::TopLeft, {0, -Theme::kTitleBarHeight}).OnClick(view, &DebugConsoleView::Open);
  // The negative inset takes the plate past the tab's left edge, while the area for touches keeps
  // its size.
  tab.Add(Plate("ui/rounded_small", Theme::kGold).Stretched({.left = -PlayArea::kMargin}));
  tab.Add(Illustration("icons/forward", 26).Tinted(Theme::kBrown).At(Anchor::Center));
  // `Open` hides this node and `Close` shows it again, so the tab and the panel are not on screen
  // together.
  view._tab = tab;
}

Node& AddDebugConsolePanel(DebugConsoleView& view) {
  constexpr float kStatusHeight = 110;
  constexpr Vec2 kActionSize{492, 132};

  const Box panel("Console");
  const ScreenFrame frame(panel.GetNode());
  const auto bar = frame.Add(TitleBar());
  bar.Title().SetText("Console");
  bar.AddBackButton("CloseConsole").OnClick(view, &DebugConsoleView::Close);

  const auto status = frame.Add(Plate("ui/panel_dark").Sized({1000, kStatusHeight}));
  status.At(Anchor::Top, {0, -Theme::kTitleBarHeight + Theme::kGap});
  // `DebugConsoleView::Run` writes each action's outcome here, be it "Done" or the error's text.
  view._status = status.Add(
      BodyLabel().Named("Status").WithText("Pick an action").Tinted(Theme::kGold).Stretched(Insets::All(14)));

  const auto list = frame.Add(ScrollList(0, {.left = Theme::kMargin, .right = Theme::kMargin}));
  // The list starts below the title bar and the status plate, and ends above the banner's height.
  list.Stretched({.top = Theme::kTitleBarHeight + kStatusHeight - 12, .bottom = PlayArea::kBanner.height});
  const auto grid = list.Add(CellGrid(kActionSize, 2, 14));
  // The actions are read while the panel is built, so one added while it is open appears at the
  // next opening.
  for (const auto& action : view._console->Actions()) {
    const auto button = grid.Add(ButtonWidget(action.name, {}, ButtonStyle::Teal).Sized(kActionSize));
    // The name is copied, because `action` refers into the console's vector, whose elements can
    // move when it grows. The view can be held by reference, as the panel hangs below its node.
    button.WithText(action.name).OnClick([&view, name = action.name] { view.Run(name); });
    button.Label().SetFontSize(Theme::kSmallestTextSize);
  }
  return panel.In(view.GetNode()).GetNode();
}

}  // namespace mornetta

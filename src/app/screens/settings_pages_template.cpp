#include "app/screens/settings_pages.hpp"
#include "foundation/services/ui_sounds.hpp"
#include "foundation/ui/kit/kit.hpp"
#include "foundation/ui/switcher.hpp"

namespace mornetta {
namespace {

Box Switch(std::string name) {
  constexpr float kKnob = 72;
  const Box root(std::move(name), {180, Theme::kTouchSize});
  const auto track = root.Add(Plate("ui/pill", Theme::kDarkTeal).Stretched({.top = 14, .bottom = 14}));
  const auto rail = track.Add(Box("Rail").Stretched({.left = kKnob / 2 + 10, .right = kKnob / 2 + 10}));
  const auto knob = rail.Add(Illustration("ui/circle", kKnob).Tinted(Theme::kCream));
  root.GetNode().Add<Switcher>().SetHandle(knob.GetNode()).SetBackground(track.Get<Image>(), Theme::kGreen);
  root.GetNode().Add<UISwitcherSound>();
  return root;
}

}  // namespace

void BuildSettingsMainPage(SettingsMainPage& page) {
  const ScreenFrame frame(page);
  frame.Add(TitleBar("settings_title")).AddBackButton("Close").OnClick(page, &SettingsPage::Close);
  const auto list = frame.Add(ScrollList().Stretched({.top = Theme::kTitleBarHeight}));

  const auto sound = list.Add(Panel()).Add(WideRow());
  sound.Add(Illustration("icons/sound_on", 80));
  sound.Add(HeadingLabel("settings_sound").Aligned(Anchor::Left).Flexible());
  page._soundSwitcher = sound.Add(Switch("ToggleSound"));
  page.Own(page._soundSwitcher->onValueChanged.Subscribe(&page, &SettingsMainPage::ToggleSound));
}

}  // namespace mornetta

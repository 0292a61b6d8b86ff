/*
 * Builds the bottom bar from a table of tabs: two plates as the ground and, centred on them, a row
 * of buttons with highlight, icon, caption and attention badge. The parts are handed to the tab
 * and bar components as references, and the requested tab is lit at once.
 */
#include <array>

#include "engine/assets/asset_store.hpp"
#include "engine/core/enum.hpp"
#include "foundation/ui/kit/kit.hpp"
#include "gameplay/screens/navigation_tabs.hpp"

namespace mornetta {
namespace {

struct TabLook {
  NavigationTabType type;
  const char* icon;
  const char* labelKey;
};

// The order here is the order in which the tabs are added to the row.
constexpr std::array kTabs{TabLook{NavigationTabType::Shop, "icons/tab_shop", "tab_shop"},
                           TabLook{NavigationTabType::MainMenu, "icons/tab_home", "tab_home"},
                           TabLook{NavigationTabType::DailyChallenge, "icons/tab_daily", "tab_daily"}};
// Three tabs and two gaps of 16 make the row 3 * 330 + 2 * 16 = 1022 wide. In a bar 200 high, a
// tab leaves 10 above and 10 below.
constexpr Vec2 kTabSize{330, 180};
// The plate runs on below the frame, under whatever the system puts there.
constexpr float kSkirt = 300;

}  // namespace

Box TabBar(NavigationTabType activeTab) {
  const Box root("Navigation Tabs");
  auto& tabs = root.GetNode().StretchBottom(0, NavigationTabs::kHeight).Add<NavigationTabs>();
  const auto bar = root.Add(Box("Bar").Stretched());
  tabs._bar = bar;
  // Negative insets reach outwards, so this plate shows as a light rim, 5 wide, at the top and
  // sides of the dark one.
  bar.Add(Plate("ui/rounded", Theme::kLightTeal).Stretched({.left = -5, .right = -5, .top = -5, .bottom = -kSkirt}));
  bar.Add(Plate("ui/rounded", Theme::kDarkTeal).Stretched({.bottom = -kSkirt})).Get<Image>().SetRaycastTarget(true);

  const auto row = bar.Add(Row(16).At(Anchor::Center));
  for (const auto& [type, icon, labelKey] : kTabs) {
    const auto button = row.Add(ButtonWidget(EnumName(type), kTabSize));
    auto& tab = button.GetNode().Add<NavigationTab>(type);
    button.OnClick(tab, &NavigationTab::OnTabSelected);
    tab._highlight = button.Add(Plate("ui/rounded", Theme::kLightTeal).Stretched({.top = 4, .bottom = 4}));
    tab._tabIcon = button.Add(Illustration(icon, 104).At(Anchor::Top, {0, -12}));
    // Both looks share one sprite, so only the highlight and the text colour tell an active tab
    // from an inactive one.
    tab._activeSprite = tab._inactiveSprite = Assets().GetSprite(icon);
    tab._tabText = button.Add(CaptionLabel(labelKey).Tinted(Theme::kMist).Sized({300, 52}).At(Anchor::Bottom, {0, 12}));
    tab._activeTextColor = Color::White();
    tab._inactiveTextColor = Theme::kMist;
    // Stays hidden until `UpdateAttentionIconView` shows it, which happens on the shop tab alone.
    const auto attention = button.Add(Badge().Named("Attention").At(Anchor::Top, {72, -6}).Hidden());
    attention.Get<Text>().SetText("!");
    tab._attentionIcon = attention;
    // Has to follow the assignments above, because `Show` uses the icon, the sprites, the text,
    // its colours and the highlight.
    tab.Show(type == activeTab);
    tabs._navigationTabs.emplace_back(tab);
  }
  return root;
}

}  // namespace mornetta

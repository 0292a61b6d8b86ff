#include "engine/scene/animator.hpp"
#include "engine/tween/shortcuts.hpp"
#include "foundation/ui/kit/kit.hpp"
#include "gameplay/hud/coin_panel_view.hpp"

namespace mornetta {

void BuildRewardCoinUIView(RewardCoinUIView& view) {
  Node& root = view.GetNode().SetActive(false).SetAnchoredPosition({0, -220});
  auto& group = root.Add<CanvasGroup>();
  view._coinsAmount = Badge({}, Theme::kDarkTeal, Theme::kGold).In(root);
  view._coinsAmount->SetFontSize(Theme::kHeadingSize);
  view._animation = root.Add<Animator>().SetEntry([&root, &group] {
    return Sequence(root)
        .Append(TweenAnchoredPosition(root, {0, -96}, 1200ms))
        .Insert(0s, TweenScale(root, Vec2(1), 300ms).From(Vec2(0.3F)).SetEase(Ease::OutBack))
        .Insert(850ms, TweenAlpha(group, 0, 350ms));
  });
}

Box CoinPanel(bool opensShop) {
  // Wide enough for the shortest form of the largest balance in every language, such as "2147 M".
  const CounterPill pill("icons/coin", 316);
  const Box panel("Coin Panel", pill.GetNode().Size());
  auto& view = panel.GetNode().Add<CoinPanelView>();
  view._coinsAmount = panel.Add(pill).Amount();
  view._rewardPrototype = Prototype<RewardCoinUIView>("Coin Reward", BuildRewardCoinUIView);
  if (opensShop) pill.AddPlusButton("GoToShop").OnClick(view, &CoinPanelView::GoToShop);
  return panel;
}

}  // namespace mornetta

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/locale/culture.hpp"
#include "engine/ports/display.hpp"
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
  // As wide as the shortest form of the largest balance in the language of the moment ("2.1B", "2147 M") needs, up to
  // what the bars beside it can spare, where it shrinks a little. Either way the room between it and the coin, and
  // between it and the plus, is the same in every language.
  constexpr float kRoom = 14;
  constexpr float kMostWidth = 316;
  const std::string largest = Culture::Current().FormatCompact(std::numeric_limits<std::int32_t>::max());
  const float widest = std::ceil(Display().MeasureText(largest, FontWeight::Bold) * Theme::kBodySize);
  const float right = opensShop ? CounterPill::kAmountRightWithPlus : CounterPill::kAmountRight;
  const float width = std::min(kMostWidth, CounterPill::kAmountLeft + kRoom + widest + kRoom + right);
  const CounterPill pill("icons/coin", width);
  const Box panel("Coin Panel", pill.GetNode().Size());
  auto& view = panel.GetNode().Add<CoinPanelView>();
  view._coinsAmount = panel.Add(pill).Amount();
  view._rewardPrototype = Prototype<RewardCoinUIView>("Coin Reward", BuildRewardCoinUIView);
  if (opensShop) pill.AddPlusButton("GoToShop").OnClick(view, &CoinPanelView::GoToShop);
  // Every balance at the one size at which the largest fits, so that none grows or shrinks as coins come and go.
  view._coinsAmount->GetNode().Stretch({.left = CounterPill::kAmountLeft + kRoom, .right = right + kRoom});
  const float room = width - CounterPill::kAmountLeft - right - 2 * kRoom;
  view._coinsAmount->SetFontSize(std::floor(Theme::kBodySize * std::min(1.0F, room / widest)));
  return panel;
}

}  // namespace mornetta

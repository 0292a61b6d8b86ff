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

namespace {

float Measure(const std::string& text) { return Display().MeasureText(text, FontWeight::Bold); }

// The width, at a font size of 1, of the widest short form that a balance can take: each of its lengths, in the widest
// digits, as a full count that is shorter than its short form is never shown.
float WidestBalance() {
  const Culture culture = Culture::Current();
  const auto digit = [](int value) { return std::string(1, static_cast<char>('0' + value)); };
  int widestDigit = 0;
  int widestLead = 1;
  for (int value = 1; value <= 9; ++value) {
    if (Measure(digit(value)) > Measure(digit(widestDigit))) widestDigit = value;
    if (Measure(digit(value)) > Measure(digit(widestLead))) widestLead = value;
  }
  constexpr std::int64_t kLargest = std::numeric_limits<std::int32_t>::max();
  float widest = Measure(culture.FormatCompact(kLargest));
  for (std::int64_t balance = widestLead, oneLed = 1; balance <= kLargest || oneLed <= kLargest;
       balance = balance * 10 + widestDigit, oneLed = oneLed * 10 + widestDigit) {
    for (const std::int64_t each : {balance, oneLed}) {
      if (each <= kLargest) widest = std::max(widest, Measure(culture.FormatCompact(each)));
    }
  }
  return widest;
}

}  // namespace

Box CoinPanel(bool opensShop) {
  // As wide as the widest short form of a balance in the language of the moment ("888K", "2.1B") needs at the body
  // size, up to what the bars beside it can spare, where it shrinks, though never below the smallest text: then it
  // takes the room that it needs. Either way the room between it and the coin, and between it and the plus, is the
  // same in every language.
  constexpr float kRoom = 14;
  constexpr float kMostWidth = 316;
  const float widest = WidestBalance();
  const float right = opensShop ? CounterPill::kAmountRightWithPlus : CounterPill::kAmountRight;
  const float around = CounterPill::kAmountLeft + kRoom + kRoom + right;
  const float size = std::clamp(std::floor((kMostWidth - around) / widest), Theme::kSmallestTextSize, Theme::kBodySize);
  const float width = around + std::ceil(widest * size);
  const CounterPill pill("icons/coin", width);
  const Box panel("Coin Panel", pill.GetNode().Size());
  auto& view = panel.GetNode().Add<CoinPanelView>();
  view._coinsAmount = panel.Add(pill).Amount();
  view._rewardPrototype = Prototype<RewardCoinUIView>("Coin Reward", BuildRewardCoinUIView);
  if (opensShop) pill.AddPlusButton("GoToShop").OnClick(view, &CoinPanelView::GoToShop);
  // Every balance at the one size at which the widest fits, so that none grows or shrinks as coins come and go.
  view._coinsAmount->GetNode().Stretch({.left = CounterPill::kAmountLeft + kRoom, .right = right + kRoom});
  view._coinsAmount->SetFontSize(size);
  return panel;
}

}  // namespace mornetta

/*
 * Fills the shop's item views with prices, rewards and a countdown, and reports buy presses.
 * `ShopItemView` keeps a copy of its item and passes the parts on to its price, reward and timer
 * views, skipping those that it lacks. The timer runs as a task of its own until it ends or is
 * stopped, and may then call back to hide the view.
 */
#include "commerce/shop/shop_item_views.hpp"

#include <algorithm>
#include <chrono>
#include <utility>

#include <fmt/format.h>

#include "commerce/shop/shop_data.hpp"
#include "engine/core/enum.hpp"
#include "engine/tasks/frame_loop.hpp"
#include "engine/ui/text.hpp"
#include "foundation/ui/kit/labels.hpp"

namespace mornetta {
namespace {

Rewards KindOf(BoosterName booster) {
  switch (booster) {
    case BoosterName::show_syllables:
      return Rewards::BoosterShowSyllables;
    case BoosterName::show_random_syllable:
      return Rewards::BoosterShowRandomSyllable;
    case BoosterName::magnifier:
      return Rewards::BoosterMagnifier;
    case BoosterName::fireworks:
      return Rewards::BoosterFireworks;
  }
  // A booster without a mapping is an error here and not a silent gap in the view.
  throw KeyNotFoundException(fmt::format("Update booster reward handler. Update for: {0}", booster));
}

void ShowInParent(const Ref<Text>& label, const std::optional<std::string>& text) {
  if (!label) return;
  // Switches the parent and not just the label, so whatever surrounds the text disappears with it.
  label->SetText(text.value_or("")).GetNode().Parent()->SetActive(text.has_value());
}

}  // namespace

void RewardView::Show(int count) {
  ShowCount(*_countText, count);
  GetNode().SetActive(true);
}

void RewardListView::Show(const RewardList& rewards) {
  for (const auto& held : rewards) {
    const BaseReward& reward = *held;
    if (const auto* coins = dynamic_cast<const CoinReward*>(&reward)) {
      Show(Rewards::Coins, coins->Count);
    } else if (const auto* boosters = dynamic_cast<const BoosterReward*>(&reward)) {
      Show(KindOf(boosters->BoosterName), boosters->Count);
    } else if (!dynamic_cast<const NoAdsReward*>(&reward)) {
      // A new kind of reward has to be added to this chain, or showing an item that grants it
      // throws.
      throw KeyNotFoundException(fmt::format("Update rewards handler. Update for: {0}", typeid(reward).name()));
    } else if (_noAdsView) {
      _noAdsView->SetActive(true);
    }
  }
}

void RewardListView::Show(Rewards kind, int count) {
  const auto view = std::ranges::find(_rewardViews, kind, &RewardView::Reward);
  // A reward for which this layout has no view is passed over.
  if (view != _rewardViews.end()) (*view)->Show(count);
}

void PurchaseItemView::Show(const PurchasePrice& purchasePrice) {
  const auto percent = purchasePrice.DiscountPercent();
  if (_price) _price->SetText(purchasePrice.Text());
  ShowInParent(_fullPrice, purchasePrice.FullPriceText());
  ShowInParent(_discount, percent ? std::optional(Localize(_discountTextKey, *percent)) : std::nullopt);
  if (_morePercent) _morePercent->SetText(Localize(_morePercentTextKey, _profitPercent));
}

std::string TimerView::Format(TimeSpan remaining) {
  // Rounded down to whole minutes, so the last 59 seconds read "0m".
  const auto minutes = std::chrono::floor<std::chrono::minutes>(remaining).count();
  const auto hours = minutes / 60;
  // 1500 minutes are 25 hours and give "1d 01h", while 95 minutes give "1h 35m".
  if (hours >= 24) return fmt::format("{}d {:02}h", hours / 24, hours % 24);
  if (hours >= 1) return fmt::format("{}h {:02}m", hours, minutes % 60);
  // Rounding down takes a time just past the end to -1, hence the lower limit of zero.
  return fmt::format("{}m", std::max<long>(minutes, 0));
}

void TimerView::Run(DateTime startTime, float durationInSeconds, const CancellationToken& cancellationToken,
                    std::function<void()> onTimerFinish) {
  // The earlier countdown has to end before its token source is replaced, or two of them would
  // write to the same label.
  Stop();
  // Either the caller's token or the destruction of this view ends the countdown.
  _cancellationTokenSource = CancellationTokenSource::Linked({cancellationToken, DestroyToken()});
  const auto duration = std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(durationInSeconds));
  CountDown(startTime + duration, duration, std::move(onTimerFinish)).Forget();
}

// A clock set back shows no more than the whole duration.
Task<> TimerView::CountDown(DateTime endTime, TimeSpan duration, std::function<void()> onTimerFinish) {
  // Taken once, as a later `Run` replaces the member while this task may still be suspended.
  const auto token = _cancellationTokenSource.Token();
  while (DateTime::Now() <= endTime) {
    const TimeSpan left = std::min(endTime - DateTime::Now(), duration);
    const std::string shown = Format(left);
    _timeText->SetText(shown);
    // Asked in every frame, as the clock may be set, and at the latest when the next minute begins.
    const auto isOutOfDate = [&] {
      return DateTime::Now() > endTime || Format(std::min(endTime - DateTime::Now(), duration)) != shown;
    };
    // With 2 minutes 10 seconds left, the wait is at most 10.005 seconds. The extra 5 ms carry it
    // past the boundary, as exactly 2 minutes would still read "2m".
    co_await WaitUntil(isOutOfDate, Seconds(left % 1min) + 5ms, token);
  }
  // Reached at once when the end has already passed, so the label reads "0m" before the callback
  // runs.
  _timeText->SetText(Format({}));
  if (onTimerFinish) onTimerFinish();
}

// The view is shown first, so that a timer which has run out already can hide it.
void ShopItemView::Show(const ShopItemData& shopItemData, const ShopData& shopData, std::function<void()> onHide) {
  ShowItem(shopItemData);
  if (const auto* timer = shopItemData.GetCondition<LevelTimerCondition>(); timer && _timerView) {
    _timerView->GetNode().SetActive(true);
    _timerView->Run(shopData.TimerStart(shopItemData.ProductId), timer->DurationSeconds, {}, std::move(onHide));
  }
}

// For a timer that the caller supplies and not the item's condition. There is no callback, so the
// view stays visible at "0m".
void ShopItemView::Show(const ShopItemData& shopItemData, DateTime startTime, float duration) {
  ShowItem(shopItemData);
  if (!_timerView) return;
  _timerView->GetNode().SetActive(true);
  _timerView->Run(startTime, duration);
}

void ShopItemView::ShowItem(const ShopItemData& shopItemData) {
  // Kept as a copy, since `OnBuyPress` needs it long after the caller's item may be gone.
  _shopItemData = shopItemData;
  if (const auto* price = shopItemData.StorePrice(); price && _purchaseItemView) _purchaseItemView->Show(*price);
  if (_rewardViews) _rewardViews->Show(shopItemData.Rewards);
  GetNode().SetActive(true);
}

void ShopItemView::Hide() {
  // Otherwise the countdown would go on for a hidden view and still call back at its end.
  if (_timerView) _timerView->Stop();
  GetNode().SetActive(false);
}

void ShopItemView::OnBuyPress() {
  // Raised with a copy, as a handler may show the view again and so replace the stored item during
  // the event. Before the first `Show` there is no item, and a press does nothing.
  if (const auto item = _shopItemData) OnBuyPressEvent.Raise(*item);
}

bool ShopSectionView::IsActive() const {
  // Asks each item for its own flag, which `Show` and `Hide` set. A section without items is
  // inactive.
  return std::ranges::any_of(_items, [](const auto& item) { return item->GetNode().IsActiveSelf(); });
}

}  // namespace mornetta

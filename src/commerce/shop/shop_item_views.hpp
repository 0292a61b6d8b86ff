#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "commerce/shop/shop_item.hpp"
#include "engine/locale/date_time.hpp"
#include "engine/scene/node.hpp"

namespace mornetta {

class Text;
struct ShopData;
struct ShopWidgets;

enum class Rewards {
  Coins = 0,
  BoosterShowSyllables = 1,
  BoosterShowRandomSyllable = 2,
  BoosterMagnifier = 3,
  BoosterFireworks = 4,
};

class RewardView final : public Component {
 public:
  Rewards Reward() const { return _reward; }
  void Show(int count);

 private:
  friend ShopWidgets;

  Rewards _reward{};
  Ref<Text> _countText;
};

// Shows each reward in the view of its kind, where there is one.
class RewardListView final : public Component {
 public:
  void Show(const RewardList& rewards);

 private:
  friend ShopWidgets;

  void Show(Rewards kind, int count);

  std::vector<Ref<RewardView>> _rewardViews;
  Ref<Node> _noAdsView;
};

// A store price. Any of its texts may be absent. The full price and the discount each stand in a node of their own,
// which is shown only while there is a discount.
class PurchaseItemView final : public Component {
 public:
  void Show(const PurchasePrice& purchasePrice);

 private:
  friend ShopWidgets;

  Ref<Text> _price;
  Ref<Text> _fullPrice;
  Ref<Text> _discount;
  Ref<Text> _morePercent;
  int _profitPercent = 0;
  std::string _discountTextKey = "shop_discount";
  std::string _morePercentTextKey = "shop_more_percent";
};

class TimerView final : public Component {
 public:
  // "2d 05h", "5h 07m" or "7m".
  static std::string Format(TimeSpan remaining);

  // Replaces a countdown that is running. One that is stopped or cancelled does not call `onTimerFinish`.
  void Run(DateTime startTime, float durationInSeconds, const CancellationToken& cancellationToken = {},
           std::function<void()> onTimerFinish = {});
  void Stop() { _cancellationTokenSource.Cancel(); }

 private:
  friend ShopWidgets;

  Task<> CountDown(DateTime endTime, TimeSpan duration, std::function<void()> onTimerFinish);

  Ref<Text> _timeText;
  CancellationTokenSource _cancellationTokenSource;
};

// One product, in the shop or in an offer. It is inactive until it is shown.
class ShopItemView final : public Component {
 public:
  const std::string& Id() const { return _id; }

  // With the item's level timer, if it has one; `onHide` runs when that ends.
  void Show(const ShopItemData& shopItemData, const ShopData& shopData, std::function<void()> onHide = {});
  void Show(const ShopItemData& shopItemData, DateTime startTime, float duration);
  void Hide();
  void OnBuyPress();

  Event<const ShopItemData&> OnBuyPressEvent;

 private:
  friend ShopWidgets;

  void ShowItem(const ShopItemData& shopItemData);

  std::string _id;
  Ref<RewardListView> _rewardViews;
  Ref<PurchaseItemView> _purchaseItemView;
  Ref<TimerView> _timerView;
  std::optional<ShopItemData> _shopItemData;
};

class ShopSectionView final : public Component {
 public:
  explicit ShopSectionView(std::vector<Ref<ShopItemView>> items) : _items(std::move(items)) {}

  const std::vector<Ref<ShopItemView>>& Items() const { return _items; }
  // Whether any of its items is shown.
  bool IsActive() const;
  void SetActive(bool active) { GetNode().SetActive(active); }

 private:
  std::vector<Ref<ShopItemView>> _items;
};

}  // namespace mornetta

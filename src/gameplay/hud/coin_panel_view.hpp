#pragma once

#include "engine/scene/node.hpp"
#include "engine/scene/templates.hpp"
#include "engine/tasks/task.hpp"

namespace mornetta {

class Animator;
class Box;
class CurrencyService;
class IShopController;
class LevelLoader;
class Text;
struct CurrencyTransaction;

// "+50", flying up to the coin panel.
class RewardCoinUIView final : public Component {
 public:
  // Destroys the view when its animation has played.
  Task<> Show(int count);

 private:
  friend void BuildRewardCoinUIView(RewardCoinUIView& view);

  Ref<Text> _coinsAmount;
  Ref<Animator> _animation;
};

// Shows the wallet, and opens the shop when it is tapped.
class CoinPanelView final : public Component {
 public:
  void SetDependencies(CurrencyService& currencyService, IShopController& shopController,
                       const LevelLoader& levelLoader);

  // The screen that holds the panel calls this.
  void Initialize();
  void GoToShop();
  void DeactivatePanel() { UnsubscribeCurrencyChange(); }
  void UnsubscribeCurrencyChange() { _subscriptions.Clear(); }

 private:
  friend Box CoinPanel(bool opensShop);

  void OnDestroy() override { UnsubscribeCurrencyChange(); }
  void ShowAmount();
  void OnCurrencyAdded(const CurrencyTransaction& transaction);
  void OnCurrencyRestored();
  void ShowReward(int count);

  Ref<Text> _coinsAmount;
  Prototype<RewardCoinUIView> _rewardPrototype;
  Injected<CurrencyService> _currencyService;
  Injected<IShopController> _shopController;
  Injected<const LevelLoader> _levelLoader;
  Subscriptions _subscriptions;
};

// For templates: `screen._coinPanelView = frame.Add(CoinPanel().At(...))`. It is 300 by 88.
Box CoinPanel(bool opensShop = true);

}  // namespace mornetta

/*
 * Declares a tab, which holds its two looks and raises an event when pressed, and the bar, which
 * turns those events into navigation. `TabBar` builds both and, as their friend, fills in their
 * private references, so they can be used only after it has run; the bar also needs its
 * dependencies.
 */
#pragma once

#include <vector>

#include "engine/tasks/task.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace mornetta {

class AppCore;
class Box;
class IDailyChallenges;
class IShopController;
class IShopRewards;
class IUiService;

// The order on the screen is not taken from here but from the template's table, which also uses
// these names for the buttons.
enum class NavigationTabType { MainMenu, DailyChallenge, Shop };

// Reports a press and shows a look, but does not light itself when pressed: where a press leads is
// up to `NavigationTabs`.
class NavigationTab final : public Component {
 public:
  explicit NavigationTab(NavigationTabType tabType) : _tabType(tabType) {}

  NavigationTabType TabType() const { return _tabType; }
  void Activate() { Show(true); }
  void Deactivate() { Show(false); }
  void SetActiveAttentionIcon(bool active) { _attentionIcon->SetActive(active); }
  void OnTabSelected() { TabSelectedEvent.Raise(*this); }

  // Carries the tab, so that one handler can serve all tabs and tell them apart by `TabType`.
  Event<NavigationTab&> TabSelectedEvent;

 private:
  friend Box TabBar(NavigationTabType activeTab);

  void Show(bool active);

  NavigationTabType _tabType;
  Ref<Image> _tabIcon;
  Sprite _activeSprite;
  Sprite _inactiveSprite;
  Ref<Text> _tabText;
  Color _activeTextColor;
  Color _inactiveTextColor;
  Ref<Node> _highlight;
  Ref<Node> _attentionIcon;
};

// The bar along the bottom of the menu, the shop and the calendar. It shows only while daily challenges are on.
class NavigationTabs final : public Component {
 public:
  static constexpr float kHeight = 200;

  void SetDependencies(AppCore& appCore, IUiService& uiService, IShopController& shopController,
                       const IDailyChallenges& dailyChallenges, IShopRewards& shopRewards);

  void Initialize();
  // Ends what `Initialize` subscribed to, after which presses have no effect on the bar until it
  // is called again.
  void Dispose() { _selections.Clear(); }
  void UpdateAttentionIconView();

  void GoToMainMenu();
  void GoToDailyChallenge();
  Task<> ShowShop();
  void CloseShop();
  void DeactivateAllTabs();

 private:
  friend Box TabBar(NavigationTabType activeTab);

  void OnTabSelected(const NavigationTab& tab);

  std::vector<Ref<NavigationTab>> _navigationTabs;
  // A child of the component's own node, so switching the bar off leaves the component itself
  // active.
  Ref<Node> _bar;
  Injected<AppCore> _appCore;
  Injected<IUiService> _uiService;
  Injected<IShopController> _shopController;
  Injected<const IDailyChallenges> _dailyChallenges;
  Injected<IShopRewards> _shopRewards;
  Subscriptions _selections;
};

// The template: `screen._navigationTabs = frame.Add(TabBar(NavigationTabType::Shop));` places itself.
Box TabBar(NavigationTabType activeTab);

}  // namespace mornetta

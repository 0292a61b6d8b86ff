/*
 * Declares the menu screen, with the click handlers that lead into the next level. BuildMainMenu
 * fills the node fields and SetDependencies the services; Start uses both, so they must be in
 * place before it runs.
 */
#pragma once

#include "foundation/ui/ui_screen.hpp"
#include "gameplay/ports/analytics_literal.hpp"

namespace mornetta {

class CoinPanelView;
class IGamePlayAnalytics;
class LevelProgressStorage;
class LevelProvider;
class MainRoad;
class NavigationTabs;

// The hub of the game. It offers the next level: new, or to be continued or restarted.
class MainMenu final : public UiScreen {
 public:
  void SetDependencies(MainRoad& mainRoad, const LevelProvider& levelProvider,
                       LevelProgressStorage& levelProgressStorage, IGamePlayAnalytics& analytics);

  // This differs from ContinueGame only in the placement it passes on; neither handler looks at
  // the stored progress. Forget lets the task run on without being awaited.
  void StartNewGame() { GoToGameAsync(AnalyticsLiteral::StartLevelPlacement::main).Forget(); }
  void ContinueGame() { GoToGameAsync(AnalyticsLiteral::StartLevelPlacement::continue_).Forget(); }
  Task<> Restart();
  Task<> GoToGameAsync(AnalyticsLiteral::StartLevelPlacement placement, CancellationToken cancellationToken = {});

 private:
  // A friend, so that it can fill the private node fields without setters.
  friend void BuildMainMenu(MainMenu& menu);

  void Start() override;

  Ref<Node> _newGameButton;
  Ref<Node> _continueButton;
  Ref<Node> _restartButton;
  Ref<CoinPanelView> _coinPanelView;
  Ref<NavigationTabs> _navigationTabs;
  Injected<MainRoad> _mainRoad;
  Injected<const LevelProvider> _levelProvider;
  Injected<LevelProgressStorage> _levelProgressStorage;
  Injected<IGamePlayAnalytics> _analytics;
};

void BuildMainMenu(MainMenu& menu);

}  // namespace mornetta

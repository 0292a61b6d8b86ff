#pragma once

#include "foundation/ui/ui_screen.hpp"
#include "foundation/util/game_enums.hpp"

namespace mornetta {

class Board;
class CoinPanelView;
class EnergyPanelView;
class LevelLoader;
class LivesConfig;
class LivesPresenter;
class SignalBus;
class SkipRareLevelButton;
struct BoosterTutorialOverlayRequested;

// The screen over the board: the top bar, the notices and the tutorials. It is made anew for every level.
class GameplayUi final : public UiScreen {
 public:
  // The overlay's hole lies this far below a booster's button, so that it takes in the hand.
  static constexpr float HintOverlayAreaOffset = 65;

  void SetDependencies(SignalBus& signalBus, const LivesConfig& livesConfig, const LevelLoader& levelLoader,
                       const Board& board);

  void UpdateVisuals();
  void ShowPauseDialog();
  Task<> SkipRareLevel();

 private:
  friend void BuildGameplayUi(GameplayUi& screen);

  void OnEnable() override;
  void Start() override;
  void LateUpdate() override;
  void OnDisable() override { _subscriptions.Clear(); }
  void OnBoosterTutorialOverlayRequested(const BoosterTutorialOverlayRequested& signal);
  void ShowOverlay(BoosterName booster);
  void OnBoosterTutorialHandCompleted() { _overlayArea->SetActive(false); }
  Task<> OnSwapCellsRequested();

  Ref<LivesPresenter> _livesPresenter;
  Ref<SkipRareLevelButton> _skipRareLevelButton;
  Ref<Node> _settingsButton;
  Ref<Node> _shuffleNotification;
  Ref<CoinPanelView> _coinPanelView;
  Ref<EnergyPanelView> _energyPanelView;
  Ref<Node> _overlayArea;
  Ref<Node> _hintOverlayArea;
  Ref<Node> _introducedButton;
  Injected<const LivesConfig> _livesConfig;
  Injected<SignalBus> _signalBus;
  Injected<const LevelLoader> _levelLoader;
  Injected<const Board> _board;
  Subscriptions _subscriptions;
};

void BuildGameplayUi(GameplayUi& screen);

}  // namespace mornetta

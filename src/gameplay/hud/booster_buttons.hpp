#pragma once

#include <vector>

#include "engine/scene/node.hpp"
#include "foundation/util/game_enums.hpp"

namespace mornetta {

class BoosterConfig;
class BoosterService;
class Button;
class Dock;
class LevelLoader;
class SignalBus;
class Text;
class UiControlsService;
class UserData;
struct BoosterTutorialHandRequested;

// A tag on a booster button.
class BasicHintUIView : public Component {
 public:
  void Show() { GetNode().SetActive(true); }
  void Hide() { GetNode().SetActive(false); }
};

class HintCounterUIView final : public BasicHintUIView {
 public:
  static constexpr int MaxShowCount = 999;

  explicit HintCounterUIView(Ref<Text> countPresenter) : _countPresenter(std::move(countPresenter)) {}
  void Show(int count);

 private:
  Ref<Text> _countPresenter;
};

class CoinPriceUIView final : public BasicHintUIView {
 public:
  explicit CoinPriceUIView(Ref<Text> countPresenter) : _countPresenter(std::move(countPresenter)) {}
  void Show(int price);

 private:
  Ref<Text> _countPresenter;
};

// One booster: how many the player has, or else what more of it costs.
class BoosterRequestButton final : public Component {
 public:
  BoosterRequestButton(BoosterName booster, Ref<Dock> dock) : _booster(booster), _dock(std::move(dock)) {}

  void SetDependencies(SignalBus& signalBus, UserData& userData, BoosterService& boosterService,
                       const BoosterConfig& boosterConfig, LevelLoader& levelLoader,
                       UiControlsService& uiControlsService);

  BoosterName Booster() const { return _booster; }
  void TryUseBooster();
  void TryFinishTutorial();
  void UpdateVisuals(int count);
  void UpdateInteractivity();

 private:
  friend void BuildBoosterRequestButton(BoosterRequestButton& button);

  void OnLevelLoaded();
  void ShowStock();
  void OnTutorialHandRequested(const BoosterTutorialHandRequested& signal);

  BoosterName _booster;
  Ref<Dock> _dock;
  Ref<BasicHintUIView> _watchVideoView;
  Ref<HintCounterUIView> _hintCounterView;
  Ref<CoinPriceUIView> _coinPriceView;
  Ref<Node> _tutorialHand;
  Ref<Button> _button;
  bool _freeBoosters = false;
  // Off while the onboarding tutorial wants something else.
  bool _allowed = true;
  int _boosterTutorialStep = 0;
  Injected<SignalBus> _signalBus;
  Injected<UserData> _userData;
  Injected<BoosterService> _boosterService;
  Injected<const BoosterConfig> _boosterConfig;
  Injected<UiControlsService> _uiControlsService;
};

// Shows the buttons of the boosters that the player is offered.
// The button of that booster in the scene; null when there is none.
BoosterRequestButton* FindBoosterButton(BoosterName name);

class BoostersPresenter final : public Component {
 public:
  explicit BoostersPresenter(std::vector<Ref<BoosterRequestButton>> buttons) : _boosterButtons(std::move(buttons)) {}

  void SetDependencies(BoosterService& boosterService, LevelLoader& levelLoader);
  void SetBoostersVisibility();

  // With the number of buttons shown.
  Event<int> BoostersCreated;

 private:
  std::vector<Ref<BoosterRequestButton>> _boosterButtons;
  Injected<BoosterService> _boosterService;
};

}  // namespace mornetta

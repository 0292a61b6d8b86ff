#pragma once

#include "engine/scene/node.hpp"

// The plain buttons around the board. Each sits on a node that has a `Button`.
namespace mornetta {

class Dock;
class EnergyConfig;
class LevelLoader;
class SignalBus;
class Text;

class SubmitRequestButton final : public Component {
 public:
  SubmitRequestButton(Ref<Dock> dock, Ref<Node> energyPriceHolder, Ref<Text> energyPrice)
      : _dock(std::move(dock)),
        _energyPriceHolder(std::move(energyPriceHolder)),
        _energyPrice(std::move(energyPrice)) {}

  void SetDependencies(SignalBus& signalBus, LevelLoader& levelLoader, const EnergyConfig& energyConfig);
  void UpdateInteractable();
  void OnClick();

 private:
  void OnLevelLoaded();

  Ref<Dock> _dock;
  Ref<Node> _energyPriceHolder;
  Ref<Text> _energyPrice;
  Injected<SignalBus> _signalBus;
  Injected<const EnergyConfig> _energyConfig;
  bool _isTutorialInProcess = false;
  bool _allowed = true;
};

class ClearDockButton final : public Component {
 public:
  explicit ClearDockButton(Ref<Dock> dock) : _dock(std::move(dock)) {}

  void SetDependencies(SignalBus& signalBus, LevelLoader& levelLoader);
  void UpdateInteractable();
  void OnClick();

 private:
  Ref<Dock> _dock;
  Injected<SignalBus> _signalBus;
};

// The gameplay screen does the pausing; this obeys the tutorial.
class PauseButton final : public Component {
 public:
  void SetDependencies(SignalBus& signalBus);
};

// Marks the button; the gameplay screen does the skipping.
class SkipRareLevelButton final : public Component {};

// Deactivates its node while the onboarding tutorial shows its steps.
class HideInTutorial final : public Component {
 public:
  void SetDependencies(SignalBus& signalBus);
};

}  // namespace mornetta

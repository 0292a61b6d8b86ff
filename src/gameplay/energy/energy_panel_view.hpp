#pragma once

#include "engine/scene/node.hpp"

namespace mornetta {

class Box;
class EnergyConfig;
class EnergySystem;
class IGamePlayAnalytics;
class IUiService;
class SignalBus;
class Text;

// Shows the energy, and the countdown to the next point.
class EnergyPanelView final : public Component {
 public:
  void SetDependencies(EnergySystem& energyController, SignalBus& signalBus, const EnergyConfig& energyConfig,
                       IUiService& uiService, IGamePlayAnalytics& analytics);

  // Hides the panel when the energy system is off.
  void Initialize();
  void GoToShop();
  void DeactivatePanel() { _subscriptions.Clear(); }

 private:
  friend Box EnergyPanel();

  void LateUpdate() override;
  void OnDestroy() override { DeactivatePanel(); }
  void Refresh();

  Ref<Text> _energyCount;
  Ref<Node> _timerHolder;
  Ref<Text> _energyTimer;
  Injected<EnergySystem> _energyController;
  Injected<SignalBus> _signalBus;
  Injected<const EnergyConfig> _energyConfig;
  Injected<IUiService> _uiService;
  Injected<IGamePlayAnalytics> _analytics;
  Subscriptions _subscriptions;
};

Box EnergyPanel();

}  // namespace mornetta

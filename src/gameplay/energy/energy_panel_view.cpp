/*
 * Keeps the energy count and the countdown in step with the energy system: `Refresh` sets the
 * count and decides whether the timer shows, and `LateUpdate` rewrites the time for as long as it
 * does.
 */
#include "gameplay/energy/energy_panel_view.hpp"

#include <fmt/format.h>

#include "engine/signals/signal_bus.hpp"
#include "engine/tasks/frame_loop.hpp"
#include "engine/ui/text.hpp"
#include "foundation/config/gameplay_configs.hpp"
#include "foundation/signals/app_signals.hpp"
#include "gameplay/energy/energy_system.hpp"
#include "gameplay/energy/no_energy_left_dialog.hpp"

namespace mornetta {

void EnergyPanelView::SetDependencies(EnergySystem& energyController, SignalBus& signalBus,
                                      const EnergyConfig& energyConfig, IUiService& uiService,
                                      IGamePlayAnalytics& analytics) {
  _energyController = energyController;
  _signalBus = signalBus;
  _energyConfig = energyConfig;
  _uiService = uiService;
  _analytics = analytics;
}

void EnergyPanelView::Initialize() {
  if (!_energyConfig->IsEnabled()) {
    GetNode().SetActive(false);
    return;
  }
  Refresh();
  // Drops earlier subscriptions, so that a second call does not leave the panel subscribed twice.
  DeactivatePanel();
  _subscriptions += _signalBus->Subscribe<EarnEnergy>(this, &EnergyPanelView::Refresh);
  _subscriptions += _signalBus->Subscribe<SpendEnergy>(this, &EnergyPanelView::Refresh);
}

void EnergyPanelView::GoToShop() {
  NoEnergyLeftDialog::Show(*_uiService, *_analytics, AnalyticsLiteral::NoEnergyPopupTrigger::info_button);
}

void EnergyPanelView::LateUpdate() {
  if (!_timerHolder->IsActiveSelf()) return;
  _energyTimer->SetText(_energyController->TimeToNextRestore());
  WakeForCountdown(_energyController->NextRestoreTime() - DateTime::UtcNow(), 1s);
}

void EnergyPanelView::Refresh() {
  const int energy = _energyController->EnergyCount();
  _energyCount->SetText(fmt::format("{}/{}", energy, _energyConfig->MaxEnergy()));
  // At the maximum or above it there is nothing to count down to: 4/5 shows the timer, 5/5 and 7/5
  // hide it.
  _timerHolder->SetActive(energy < _energyConfig->MaxEnergy());
  // Called directly, so that a timer that has just appeared does not show an old time.
  LateUpdate();
}

}  // namespace mornetta

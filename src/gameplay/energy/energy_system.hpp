#pragma once

#include <string>

#include "engine/container/lifecycle.hpp"
#include "engine/core/event.hpp"
#include "engine/core/time.hpp"
#include "engine/locale/date_time.hpp"
#include "engine/tasks/cancellation.hpp"
#include "engine/tasks/task.hpp"
#include "foundation/util/game_enums.hpp"
#include "gameplay/energy/energy_spending.hpp"

namespace mornetta {

class AppStatusMonitor;
class DeviceData;
class EnergyConfig;
class IGamePlayAnalytics;
class INotificationService;
class IUiService;
class Notification;
class SignalBus;

// When energy is spent and how it comes back. `DeviceData` holds the numbers.
class EnergySystem final : public IDisposable, public IEnergySpending {
 public:
  EnergySystem(DeviceData& deviceData, const EnergyConfig& energyConfig, SignalBus& signalBus, IUiService& uiService,
               INotificationService& notificationService, AppStatusMonitor& appStatusMonitor,
               IGamePlayAnalytics& analytics, Notification& notification);

  // Once a launch: restores what came back while the game was closed, and starts the countdown.
  void Init();
  void Dispose() override;

  int EnergyCount() const;
  // Video refills left today.
  int AdsAtempt() const;
  // In UTC.
  DateTime NextRestoreTime() const { return _nextRestoreTime; }
  // "mm:ss"
  std::string TimeToNextRestore() const;
  // In local time.
  DateTime CalculateFullRestoreTime() const;

  // Without enough energy it offers the refills instead.
  bool TrySpendEnergy(int count) override;
  // `cutted` stops at the maximum.
  void AddEnergy(int count, EnergySource source, bool cutted);
  // Replaces the pending "energy is full" notification.
  void TryScheduleNotification();
  void OnTutorialComplete();

 private:
  bool IsFull() const;
  void OnConfigUpdated();
  void RestoreOfflineEnergy();
  Task<> TryStartTimer(CancellationToken cancellationToken);
  void StopTimer();

  DeviceData& _deviceData;
  const EnergyConfig& _energyConfig;
  SignalBus& _signalBus;
  IUiService& _uiService;
  INotificationService& _notificationService;
  AppStatusMonitor& _appStatusMonitor;
  IGamePlayAnalytics& _analytics;
  Notification& _notification;
  bool _initialized = false;
  bool _timerStarted = false;
  CancellationTokenSource _cancellationTokenSource;
  Seconds _restoreTime{};
  DateTime _nextRestoreTime;
  Subscriptions _subscriptions;
};

}  // namespace mornetta

/*
 * Spends energy, gives it back over time and keeps the notification for full energy up to date.
 * The count lives in the device data, while this class holds the running countdown. `Init` reads
 * the interval, credits the time away and then starts a loop that waits out one interval after
 * another until energy is full. Spending starts that loop again if it has ended, and an
 * `AddEnergy` that fills the energy stops it.
 */
#include "gameplay/energy/energy_system.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include "engine/signals/signal_bus.hpp"
#include "engine/tasks/frame_loop.hpp"
#include "foundation/config/gameplay_configs.hpp"
#include "foundation/services/app_status_monitor.hpp"
#include "foundation/signals/app_signals.hpp"
#include "foundation/storage/device_data.hpp"
#include "foundation/storage/notification.hpp"
#include "foundation/storage/unit_of_work.hpp"
#include "gameplay/energy/no_energy_left_dialog.hpp"
#include "gameplay/ports/notifications.hpp"

namespace mornetta {
namespace {

// A double, so that a large quotient can be clamped to the int range before the cast, which would
// otherwise be undefined.
constexpr double kLargestCount = std::numeric_limits<int>::max();

// For an interval that ended `late` ago, as it does after a time in the background.
int PointsDue(Seconds late, Seconds interval) {
  if (interval <= 0s) return 1;
  // With an interval of 60 s, 5 s late gives 6/60, which rounds to 0 and is raised to 1; 130 s
  // late gives 131/60, which rounds to 2.
  return static_cast<int>(std::clamp(std::nearbyint((late + 1s) / interval), 1.0, kLargestCount));
}

}  // namespace

EnergySystem::EnergySystem(DeviceData& deviceData, const EnergyConfig& energyConfig, SignalBus& signalBus,
                           IUiService& uiService, INotificationService& notificationService,
                           AppStatusMonitor& appStatusMonitor, IGamePlayAnalytics& analytics,
                           Notification& notification)
    : _deviceData(deviceData),
      _energyConfig(energyConfig),
      _signalBus(signalBus),
      _uiService(uiService),
      _notificationService(notificationService),
      _appStatusMonitor(appStatusMonitor),
      _analytics(analytics),
      _notification(notification) {}

void EnergySystem::Init() {
  // A start-up that is tried again comes here twice, and must not restore the same time twice.
  if (std::exchange(_initialized, true)) return;
  _subscriptions += _signalBus.Subscribe<ConfigUpdated>(this, &EnergySystem::OnConfigUpdated);
  // Called by hand before the next two steps, because both use `_restoreTime`, which is zero until
  // this sets it.
  OnConfigUpdated();
  // Ahead of the timer, so that the loop starts from the topped-up count and ends at once if that
  // is full.
  RestoreOfflineEnergy();
  TryStartTimer(_cancellationTokenSource.Token()).Forget();
  _subscriptions += _appStatusMonitor.AppStatusChanged.Subscribe(
      [this] { _deviceData.SetLastEnterDate(DateTime::UtcNow().ToFileTimeUtc()); });
  // In place of the last launch's, which counted from then.
  if (!IsFull()) TryScheduleNotification();
}

void EnergySystem::Dispose() {
  _subscriptions.Clear();
  StopTimer();
}

int EnergySystem::EnergyCount() const { return _deviceData.EnergyCount(); }

int EnergySystem::AdsAtempt() const { return _deviceData.AdsAtempt(); }

std::string EnergySystem::TimeToNextRestore() const {
  // The sign is dropped, so a point that is slightly overdue does not show a minus. Parts of a
  // second are cut off: 125.9 s left gives "02:05".
  const auto left = std::chrono::abs(duration_cast<std::chrono::seconds>(_nextRestoreTime - DateTime::UtcNow()));
  return fmt::format("{:02}:{:02}", left.count() / 60 % 60, left.count() % 60);
}

DateTime EnergySystem::CalculateFullRestoreTime() const {
  const double intervals = static_cast<double>(_energyConfig.MaxEnergy()) - EnergyCount() + 1;
  return DateTime::Now().AddSeconds(intervals * _energyConfig.RestoreInSeconds());
}

bool EnergySystem::TrySpendEnergy(int count) {
  if (!_deviceData.TrySpendEnergy(count)) {
    NoEnergyLeftDialog::Show(_uiService, _analytics, AnalyticsLiteral::NoEnergyPopupTrigger::n_try_suggest);
    return false;
  }
  // Does nothing while a countdown is running, so spending in the middle of an interval does not
  // start that interval over.
  TryStartTimer(_cancellationTokenSource.Token()).Forget();
  TryScheduleNotification();
  return true;
}

void EnergySystem::AddEnergy(int count, EnergySource source, bool cutted) {
  // A video's refill spends the day's try with the energy that it gives: a stop between them would keep neither.
  UnitOfWork unit(UnitOfWork::OnFailure::Keep);
  if (source == EnergySource::Ads) _deviceData.ReduceAdsAtempt();
  if (cutted) {
    _deviceData.AddEnergyClamped(count, source);
  } else {
    _deviceData.AddEnergy(count, source);
  }
  unit.Commit();
  // Without this the loop would sit out its current interval before it saw that energy is full.
  if (_timerStarted && IsFull()) StopTimer();
}

void EnergySystem::TryScheduleNotification() {
  // The dock asks after every word, also where there is no energy to tell of.
  if (!_energyConfig.IsEnabled() || !_energyConfig.EnableNotify()) return;
  if (!_notification.EnergyFullId().empty()) _notificationService.ClearNotification(_notification.EnergyFullId());
  const DateTime fullAt = CalculateFullRestoreTime();
  // Energy above the maximum can give a time that is already past: 7 held of 5 makes -1 intervals.
  // The old notification is cleared by then, and no new one is sent.
  if (fullAt <= DateTime::Now()) return;
  const auto& texts = _energyConfig.EnergyNotificationConfigData();
  _notification.SetEnergyFullId(_notificationService.SendNotification({texts.Title, texts.Body, texts.Icon, fullAt}));
}

void EnergySystem::OnTutorialComplete() {
  AddEnergy(_energyConfig.MaxEnergy(), EnergySource::Restore, true);
  _deviceData.RenewAdsAtempt();
}

bool EnergySystem::IsFull() const { return EnergyCount() >= _energyConfig.MaxEnergy(); }

void EnergySystem::OnConfigUpdated() {
  _restoreTime = Seconds(_energyConfig.RestoreInSeconds());
  _deviceData.RenewAdsAtemptOnAnotherDay();
}

void EnergySystem::RestoreOfflineEnergy() {
  if (_restoreTime <= 0s) return;
  // The cap keeps the cast below within int for intervals of a second or more. A last date in the
  // future gives a negative span, which fails the test. Only whole intervals count: 1500 s away at
  // 600 s each gives 2 points.
  const Seconds away = std::min<Seconds>(DateTime::UtcNow() - _deviceData.LastEnterDate(), Seconds(kLargestCount));
  if (away >= _restoreTime) AddEnergy(static_cast<int>(away / _restoreTime), EnergySource::Restore, true);
}

Task<> EnergySystem::TryStartTimer(CancellationToken cancellationToken) {
  // Lets in one loop at a time; two would both add points for the same interval.
  if (_timerStarted) co_return;
  _timerStarted = true;
  while (!IsFull()) {
    // Copied, because a config update can change `_restoreTime` during the wait. The current wait
    // keeps the length it began with.
    const Seconds interval = _restoreTime;
    _nextRestoreTime = DateTime::UtcNow() + interval;
    _restoreTime = Seconds(_energyConfig.RestoreInSeconds());
    // Asked in every frame, and by the point at the latest. A clock that is set back must not put it off by as much.
    const auto isDue = [&] {
      // With an interval of 60 s and a clock set back by an hour, the target moves to 60 s after
      // the new time instead of staying over an hour away.
      _nextRestoreTime = std::min(_nextRestoreTime, DateTime::UtcNow() + interval);
      return DateTime::UtcNow() > _nextRestoreTime;
    };
    // The 5 ms carry the wait past the target, since `isDue` is not yet true at the target itself.
    co_await WaitUntil(isDue, Seconds(_nextRestoreTime - DateTime::UtcNow()) + 5ms, cancellationToken);
    _deviceData.AddEnergyClamped(PointsDue(DateTime::UtcNow() - _nextRestoreTime, _restoreTime), EnergySource::Restore);
  }
  _timerStarted = false;
}

void EnergySystem::StopTimer() {
  _timerStarted = false;
  // A new source is in place before the old one is cancelled, so the next countdown gets a token
  // that is still live.
  std::exchange(_cancellationTokenSource, {}).Cancel();
}

}  // namespace mornetta

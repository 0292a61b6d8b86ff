#include "foundation/storage/device_data.hpp"

#include <algorithm>

#include "engine/core/errors.hpp"
#include "engine/core/math.hpp"
#include "engine/json/fields.hpp"
#include "engine/signals/signal_bus.hpp"
#include "foundation/config/gameplay_configs.hpp"
#include "foundation/signals/app_signals.hpp"
#include "foundation/storage/path_service.hpp"
#include "foundation/storage/persistence_handler.hpp"

namespace mornetta {

DeviceData::DeviceData(const BasePathService& pathService, const EnergyConfig& config, SignalBus& signalBus)
    : _persistenceHandler(pathService.GetDeviceDataPath()), _energyConfig(config), _signalBus(signalBus) {}

bool DeviceData::AcceptsSaved(const std::string& text) {
  const EnergyConfig config;
  SignalBus signalBus;
  DeviceData scratch(UnsavedPathService(), config, signalBus);
  return TextPersistenceHandler::AcceptsInto(scratch, text);
}

void DeviceData::Initialize() {
  _energyCount = _energyConfig.MaxEnergy();
  _adsAtemptToday = _energyConfig.RestoreByAdsTries();
  _persistenceHandler.TryLoadInto(*this);
  _lastEnterDateTime = DateTime::FromFileTimeUtc(_lastEnterDate);
}

void DeviceData::OnConfigUpdated() {
  Initialize();
  _signalBus.TryFire<EarnEnergy>();  // nothing earned, but the energy panel refreshes
  RenewAdsAtemptOnAnotherDay();
}

void DeviceData::Reset() {
  _energyCount = _energyConfig.MaxEnergy();
  _lastEnterDate = DateTime::UtcNow().ToFileTimeUtc();
  Save();
}

void DeviceData::UpdateEnergy(int count) {
  _energyCount = count;
  SaveWithTime();
}

void DeviceData::AddEnergy(int count, EnergySource source) { Earn(SaturatingAdd(_energyCount, count), count, source); }

void DeviceData::AddEnergyClamped(int count, EnergySource source) {
  const int sum = SaturatingAdd(_energyCount, count);
  const int maximum = _energyConfig.MaxEnergy();
  if (maximum < 0 && sum > maximum) throw ArgumentException("'_maxEnergy' cannot be negative.", "_maxEnergy");
  Earn(std::min(sum, std::max(maximum, _energyCount)), count, source);
}

bool DeviceData::TrySpendEnergy(int count) {
  if (_energyCount < count) return false;
  _energyCount = SaturatingAdd(_energyCount, -std::int64_t{count});
  _signalBus.TryFire(SpendEnergy{count});
  // A kill before the next save would give it back.
  SaveWithTime();
  return true;
}

void DeviceData::ReduceAdsAtempt() {
  _adsAtemptToday = SaturatingAdd(_adsAtemptToday, -1);
  Save();
}

void DeviceData::RenewAdsAtempt() { _adsAtemptToday = _energyConfig.RestoreByAdsTries(); }

void DeviceData::RenewAdsAtemptOnAnotherDay() {
  if (DateTime::UtcNow().Date() != _lastEnterDateTime.Date()) RenewAdsAtempt();
}

void DeviceData::SetLastEnterDate(std::int64_t fileTimeUtc) {
  _lastEnterDate = fileTimeUtc;
  Save();
}

void DeviceData::Describe(Fields& fields) {
  fields("last_enter_date", _lastEnterDate);
  fields.Count("energy_count", _energyCount);
  fields.Count("ads_atempt", _adsAtemptToday);  // saved files spell it so
}

void DeviceData::Earn(int newCount, int count, EnergySource source) {
  _energyCount = newCount;
  _signalBus.TryFire(EarnEnergy{count, source});
  SaveWithTime();
}

void DeviceData::Save() { _persistenceHandler.Save(*this); }

// The energy that comes back while the game is closed counts from the last entry. Saved with every count, it counts
// from there after a kill too, instead of from before the whole session, whose energy the countdown already restored.
void DeviceData::SaveWithTime() {
  _lastEnterDate = DateTime::UtcNow().ToFileTimeUtc();
  Save();
}

}  // namespace mornetta

#pragma once

#include <cstdint>

#include "engine/container/lifecycle.hpp"
#include "engine/locale/date_time.hpp"
#include "foundation/storage/persistence_handler.hpp"
#include "foundation/util/game_enums.hpp"

namespace mornetta {

class BasePathService;
class EnergyConfig;
class SignalBus;

// The saved energy and its arithmetic. The energy system decides when to spend, add and restore.
class DeviceData final : public IInitializable {
 public:
  DeviceData(const BasePathService& pathService, const EnergyConfig& config, SignalBus& signalBus);

  void Initialize() override;
  // Whether the text would be read whole as this record's saved file.
  static bool AcceptsSaved(const std::string& text);
  // Loads again, over the defaults of the final configuration, and renews the video refills on another day.
  void OnConfigUpdated();
  void Reset();

  int EnergyCount() const { return _energyCount; }
  void UpdateEnergy(int count);
  // May go above the maximum.
  void AddEnergy(int count, EnergySource source);
  // Stops at the maximum, but takes nothing from energy that is already above it.
  void AddEnergyClamped(int count, EnergySource source);
  // Not saved until the next change that is: this happens on every word.
  bool TrySpendEnergy(int count);

  // Video refills left today.
  int AdsAtempt() const { return _adsAtemptToday; }
  void ReduceAdsAtempt();
  // Neither is saved until the next change that is.
  void RenewAdsAtempt();
  void RenewAdsAtemptOnAnotherDay();

  // In UTC, as of the last load. Every change of the count saves the time with it.
  DateTime LastEnterDate() const { return _lastEnterDateTime; }
  void SetLastEnterDate(std::int64_t fileTimeUtc);

  void Describe(Fields& fields);

 private:
  void Earn(int newCount, int count, EnergySource source);
  void Save();
  void SaveWithTime();

  FilePersistenceHandler _persistenceHandler;
  const EnergyConfig& _energyConfig;
  SignalBus& _signalBus;
  DateTime _lastEnterDateTime;

  std::int64_t _lastEnterDate = 0;
  int _energyCount = 0;
  int _adsAtemptToday = 0;
};

}  // namespace mornetta

#pragma once

#include <string>
#include <vector>

#include "foundation/storage/persistence_handler.hpp"

namespace mornetta {

// Where the reminders stand in their lists of messages; -1 before the first. Also the identifiers of the notifications
// that are scheduled, so that each kind replaces its own, also those of an earlier launch, and leaves the others alone.
class Notification {
 public:
  Notification();

  int DailyIndex() const { return _dailyIndex; }
  int RepeatSessionIndex() const { return _repeatSessionIndex; }
  void SetDailyIndex(int index) { Store(index, _repeatSessionIndex); }
  void SetRepeatSessionIndex(int index) { Store(_dailyIndex, index); }
  void Clear() { Store(kUnset, kUnset); }

  const std::vector<std::string>& ScheduledIds() const { return _scheduledIds; }
  void SetScheduledIds(std::vector<std::string> ids);
  // The energy system's "energy full".
  const std::string& EnergyFullId() const { return _energyFullId; }
  void SetEnergyFullId(std::string id);

  void Describe(Fields& fields);

 private:
  static constexpr int kUnset = -1;

  void Store(int dailyIndex, int repeatSessionIndex);

  PrefsPersistenceHandler _persistenceHandler{"notification"};
  int _dailyIndex = kUnset;
  int _repeatSessionIndex = kUnset;
  std::vector<std::string> _scheduledIds;
  std::string _energyFullId;
};

}  // namespace mornetta

/*
 * Keeps the reminder positions and notification identifiers in one preference record, loaded on
 * construction. Each change saves the whole record at once.
 */
#include "foundation/storage/notification.hpp"

#include <utility>

#include "engine/json/fields.hpp"

namespace mornetta {

Notification::Notification() { _persistenceHandler.TryLoadInto(*this); }

void Notification::Describe(Fields& fields) {
  fields("daily_index", _dailyIndex);
  fields("repeat_session_index", _repeatSessionIndex);
  fields("scheduled_ids", _scheduledIds);
  fields("energy_full_id", _energyFullId);
}

void Notification::SetEnergyFullId(std::string id) {
  _energyFullId = std::move(id);
  _persistenceHandler.Save(*this);
}

void Notification::SetScheduledIds(std::vector<std::string> ids) {
  _scheduledIds = std::move(ids);
  _persistenceHandler.Save(*this);
}

// Takes both indices so that Clear resets them with a single save; the identifiers stay as they
// are.
void Notification::Store(int dailyIndex, int repeatSessionIndex) {
  _dailyIndex = dailyIndex;
  _repeatSessionIndex = repeatSessionIndex;
  _persistenceHandler.Save(*this);
}

}  // namespace mornetta

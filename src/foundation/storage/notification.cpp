#include "foundation/storage/notification.hpp"

#include "engine/json/fields.hpp"

namespace mornetta {

Notification::Notification() { _persistenceHandler.TryLoadInto(*this); }

void Notification::Describe(Fields& fields) {
  fields("daily_index", _dailyIndex);
  fields("repeat_session_index", _repeatSessionIndex);
}

void Notification::Store(int dailyIndex, int repeatSessionIndex) {
  _dailyIndex = dailyIndex;
  _repeatSessionIndex = repeatSessionIndex;
  _persistenceHandler.Save(*this);
}

}  // namespace mornetta

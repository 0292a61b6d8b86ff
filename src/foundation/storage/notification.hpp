#pragma once

#include "foundation/storage/persistence_handler.hpp"

namespace mornetta {

// Where the reminders stand in their lists of messages; -1 before the first.
class Notification {
 public:
  Notification();

  int DailyIndex() const { return _dailyIndex; }
  int RepeatSessionIndex() const { return _repeatSessionIndex; }
  void SetDailyIndex(int index) { Store(index, _repeatSessionIndex); }
  void SetRepeatSessionIndex(int index) { Store(_dailyIndex, index); }
  void Clear() { Store(kUnset, kUnset); }

  void Describe(Fields& fields);

 private:
  static constexpr int kUnset = -1;

  void Store(int dailyIndex, int repeatSessionIndex);

  PrefsPersistenceHandler _persistenceHandler{"notification"};
  int _dailyIndex = kUnset;
  int _repeatSessionIndex = kUnset;
};

}  // namespace mornetta

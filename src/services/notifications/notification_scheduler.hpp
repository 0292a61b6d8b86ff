#pragma once

#include <vector>

#include "engine/locale/date_time.hpp"

namespace mornetta {

class NotificationConfig;

// When the reminders are due, in local time. One that would come at night is put off until the morning.
class NotificationScheduler {
 public:
  explicit NotificationScheduler(const NotificationConfig& config) : _config(config) {}

  // From the player's last activity.
  DateTime GetRepeatSessionNotificationTime(DateTime start) const;
  // These count from the repeat-session reminder.
  std::vector<DateTime> GetDailyNotificationTimes(DateTime start) const;
  DateTime GetLastNotificationTime(DateTime start) const;

 private:
  DateTime GetNextAvailableTime(DateTime start, int hours) const;
  DateTime SetTimeOffset(DateTime time) const;

  const NotificationConfig& _config;
};

}  // namespace mornetta

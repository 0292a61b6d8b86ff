/*
 * Turns a start time into due times for the three kinds of reminder. Each request adds its
 * configured delay and passes through GetNextAvailableTime, which moves a time that falls at night
 * to the following morning slot. The daily and last ones then go through SetTimeOffset, which
 * compares them with the repeat-session reminder. Nothing is stored between calls, but
 * SetTimeOffset reads the clock, so the same start can give different answers at different
 * moments.
 */
#include "services/notifications/notification_scheduler.hpp"

#include "foundation/config/notification_config.hpp"

namespace mornetta {

DateTime NotificationScheduler::GetRepeatSessionNotificationTime(DateTime start) const {
  return GetNextAvailableTime(start.AddMinutes(_config.OfflineMinutesInterval()), _config.RepeatSessionHours());
}

std::vector<DateTime> NotificationScheduler::GetDailyNotificationTimes(DateTime start) const {
  const auto& hours = _config.DailyNotificationHours();
  if (hours.empty()) return {};
  const auto first = SetTimeOffset(GetNextAvailableTime(start, hours.front()));
  std::vector<DateTime> times;
  times.reserve(hours.size());
  // Only the first time is adjusted, and the others keep their distance from it. With entries 24,
  // 48 and 72 and a first time moved to 09:00 on Tuesday, the rest fall at 09:00 on Wednesday and
  // Thursday.
  for (const double entry : hours) times.push_back(first.AddHours(entry - hours.front()));
  return times;
}

DateTime NotificationScheduler::GetLastNotificationTime(DateTime start) const {
  return SetTimeOffset(GetNextAvailableTime(start, _config.LastNotificationHours()));
}

// With a night from 22:00 to 08:00 and a morning slot at 09:00, 23:30 becomes 09:00 the next day,
// 03:00 becomes 09:00 the same day, and 12:00 is kept. The night has to start before midnight and
// end after it, because the two ends are tested separately.
DateTime NotificationScheduler::GetNextAvailableTime(DateTime start, int hours) const {
  const auto time = start.AddHours(hours);
  const auto postponed = time.Date() + _config.NightPostponedTime().TimeOfDay();
  if (time.TimeOfDay() >= _config.NightTimeStart().TimeOfDay()) return postponed.AddDays(1);
  return time.TimeOfDay() < _config.NightTimeEnd().TimeOfDay() ? postponed : time;
}

// Keeps a reminder off the morning slot that the repeat-session one has taken.
DateTime NotificationScheduler::SetTimeOffset(DateTime time) const {
  // A postponed time is a date plus a fixed time of day, so two reminders pushed to the same
  // morning compare equal even when they were counted from different instants.
  const bool clashes = time == GetRepeatSessionNotificationTime(DateTime::Now()) &&
                       time.TimeOfDay() == _config.NightPostponedTime().TimeOfDay();
  return clashes ? time.AddHours(24.0 - _config.RepeatSessionHours()) : time;
}

}  // namespace mornetta

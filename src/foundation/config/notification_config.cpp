/*
 * Reads the settings and texts of the reminders and turns the night times into DateTime values.
 * The times stay as text in the section and are parsed at each call, so a wrong text shows up when
 * its getter is called and not at loading.
 */
#include "foundation/config/notification_config.hpp"

#include <fmt/format.h>

#include "engine/core/errors.hpp"
#include "engine/json/fields.hpp"

namespace mornetta {
namespace {

// These keys are shared by Describe and ParseTime, so that an error names the very key that was
// read.
constexpr std::string_view kNightStartKey = "night_time_start";
constexpr std::string_view kNightEndKey = "night_time_end";
constexpr std::string_view kPostponedKey = "night_postponed_time";

DateTime ParseTime(std::string_view key, const std::string& text) {
  if (const auto time = DateTime::Parse(text)) return *time;
  throw FormatException(fmt::format("Field 'notification_settings.{}': '{}' is not a time of day.", key, text));
}

}  // namespace

void NotificationMessageConfig::Describe(Fields& fields) {
  fields("title_key", _titleKey);
  fields("body_key", _bodyKey);
}

void NotificationRemoteConfigData::Describe(Fields& fields) {
  fields(kNightStartKey, NightTimeStart);
  fields(kNightEndKey, NightTimeEnd);
  fields(kPostponedKey, NightPostponedTime);
  fields("repeat_session_hours", RepeatSessionHours);
  fields("last_notification_hours", LastNotificationHours);
  fields("offline_minutes_interval", OfflineMinutesInterval);
  fields("daily_notification_hours", DailyNotificationHours);
}

DateTime NotificationConfig::NightTimeStart() const { return ParseTime(kNightStartKey, Data().NightTimeStart); }
DateTime NotificationConfig::NightTimeEnd() const { return ParseTime(kNightEndKey, Data().NightTimeEnd); }
DateTime NotificationConfig::NightPostponedTime() const { return ParseTime(kPostponedKey, Data().NightPostponedTime); }

// The messages sit beside the section's keys in the file. They are outside the section itself, so
// UpdateData leaves them as loaded.
void NotificationConfig::Describe(Fields& fields) {
  SectionConfig::Describe(fields);
  fields("daily_messages", _dailyNotificationMessages);
  fields("repeat_session_messages", _repeatSessionNotificationMessages);
  fields("last_message", _lastNotificationMessage);
}

}  // namespace mornetta

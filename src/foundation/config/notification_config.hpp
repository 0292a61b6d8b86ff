#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/locale/date_time.hpp"
#include "foundation/config/config.hpp"

namespace mornetta {

// The localisation keys of one reminder.
class NotificationMessageConfig final : public Config {
 public:
  const std::string& TitleKey() const { return _titleKey; }
  const std::string& BodyKey() const { return _bodyKey; }

  void Describe(Fields& fields) override;

 private:
  std::string _titleKey;
  std::string _bodyKey;
};

struct NotificationRemoteConfigData {
  std::string NightTimeStart;
  std::string NightTimeEnd;
  std::string NightPostponedTime;
  int RepeatSessionHours = 0;
  int LastNotificationHours = 0;
  int OfflineMinutesInterval = 0;
  std::vector<int> DailyNotificationHours;

  void Describe(Fields& fields);
};

class NotificationConfig final : public SectionConfig<NotificationRemoteConfigData> {
 public:
  using Messages = std::vector<NotificationMessageConfig>;

  static constexpr std::string_view kFile = "notifications";
  std::string_view RemoteKey() const override { return "notification_settings"; }

  // That time of day, today. A text that is no time is a `FormatException`.
  DateTime NightTimeStart() const;
  DateTime NightTimeEnd() const;
  DateTime NightPostponedTime() const;

  int RepeatSessionHours() const { return Data().RepeatSessionHours; }
  int LastNotificationHours() const { return Data().LastNotificationHours; }
  int OfflineMinutesInterval() const { return Data().OfflineMinutesInterval; }
  const std::vector<int>& DailyNotificationHours() const { return Data().DailyNotificationHours; }

  const Messages& DailyNotificationMessages() const { return _dailyNotificationMessages; }
  const Messages& RepeatSessionNotificationMessages() const { return _repeatSessionNotificationMessages; }
  const NotificationMessageConfig& LastNotificationMessage() const { return _lastNotificationMessage; }

  void Describe(Fields& fields) override;

 private:
  Messages _dailyNotificationMessages;
  Messages _repeatSessionNotificationMessages;
  NotificationMessageConfig _lastNotificationMessage;
};

// What "[puzzle]" and the like stand for in a reminder's text.
class EmojiGroupConfig final : public Config {
 public:
  // An exclamation mark for a group that it does not know.
  std::string GetEmoji(std::string_view groupName) const;
};

}  // namespace mornetta

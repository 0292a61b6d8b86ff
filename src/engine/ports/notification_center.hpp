#pragma once

#include <string>

#include "engine/locale/date_time.hpp"
#include "engine/tasks/task.hpp"

namespace mornetta {

enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
  std::string Id;
  std::string Name;
  std::string Description;
  NotificationImportance Importance = NotificationImportance::None;
};

struct LocalNotification {
  std::string Title;
  std::string Text;
  std::string SmallIcon;
  std::string LargeIcon;
  DateTime FireTime;  // local
  bool ShowTimestamp = false;
};

// The system's local notifications. Those that are scheduled outlive the game's process.
class INotificationCenter {
 public:
  virtual ~INotificationCenter() = default;

  // Whether the player allows them. Ends at once when an earlier launch has asked.
  virtual Task<bool> RequestPermissionAsync() = 0;

  virtual void Initialize() = 0;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  // Returns its identifier.
  virtual int Send(const LocalNotification& notification, const std::string& channelId) = 0;
  virtual void Cancel(int id) = 0;
  virtual void CancelAllDisplayed() = 0;
  virtual void CancelAllScheduled() = 0;
  // Every one of the app's, whatever its state.
  virtual void CancelAll() = 0;
};

}  // namespace mornetta

#pragma once

#include <string>

#include "engine/locale/date_time.hpp"

namespace mornetta {

struct NotificationData {
  std::string Title;
  std::string Body;
  std::string Icon;
  DateTime FireTime;  // local
};

class INotificationService {
 public:
  virtual ~INotificationService() = default;

  // Returns the identifier to clear it by. The first one of a launch replaces all that earlier launches left.
  virtual std::string SendNotification(const NotificationData& notification) = 0;
  // An identifier that is not a number is ignored.
  virtual void ClearNotification(const std::string& id) = 0;
  virtual void ClearNotificationsList() = 0;
};

}  // namespace mornetta

/*
 * Passes the game's reminders to the Android notification center on a single channel. Initialize
 * registers that channel, so it has to run before the first send, as Android 8 and later do not
 * show a notification whose channel is unknown. The center's numeric id travels through the game
 * as text and is turned back into a number when a reminder is cancelled.
 */
#include "services/notifications/notification_services.hpp"

#include "engine/locale/text.hpp"
#include "engine/ports/notification_center.hpp"

namespace mornetta {
namespace {

constexpr const char* kChannelId = "channel_id";

}  // namespace

void AndroidNotificationService::Initialize() {
  _center.Initialize();
  _center.RegisterChannel(
      {kChannelId, "Notifications Channel", "Reminder notifications", NotificationImportance::Default});
}

// Returns the center's id in decimal, the form that ClearNotification reads back.
std::string AndroidNotificationService::SendNotification(const NotificationData& notification) {
  return std::to_string(_center.Send({.Title = notification.Title,
                                      .Text = notification.Body,
                                      .SmallIcon = "small_icon",
                                      .LargeIcon = "large_icon",
                                      .FireTime = notification.FireTime,
                                      .ShowTimestamp = true},
                                     kChannelId));
}

void AndroidNotificationService::ClearNotification(const std::string& id) {
  // Text that does not parse as an integer, such as an empty id, is ignored.
  if (const auto number = ParseNumber<int>(id)) _center.Cancel(*number);
}

// Does not look at ids, so it also removes notifications that the caller holds no id for.
void AndroidNotificationService::ClearNotificationsList() {
  _center.CancelAllDisplayed();
  _center.CancelAllScheduled();
  _center.CancelAll();
}

}  // namespace mornetta

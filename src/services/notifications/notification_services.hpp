/*
 * Two implementations of the notification port, one for each mobile platform. The Android one
 * forwards to a notification center and needs Initialize first, while the iOS one accepts the same
 * calls and does nothing, so callers need no platform checks.
 */
#pragma once

#include <string>

#include "engine/container/lifecycle.hpp"
#include "gameplay/ports/notifications.hpp"

namespace mornetta {

class INotificationCenter;

class AndroidNotificationService final : public INotificationService, public IInitializable {
 public:
  explicit AndroidNotificationService(INotificationCenter& center) : _center(center) {}

  void Initialize() override;
  std::string SendNotification(const NotificationData& notification) override;
  void ClearNotification(const std::string& id) override;
  void ClearNotificationsList() override;

 private:
  // Held by reference and not owned, so the center must outlive the service.
  INotificationCenter& _center;
};

// The game has no reminders on iOS.
class IosNotificationService final : public INotificationService {
 public:
  // The empty id means that nothing was scheduled.
  std::string SendNotification(const NotificationData&) override { return {}; }
  void ClearNotification(const std::string&) override {}
  void ClearNotificationsList() override {}
};

}  // namespace mornetta

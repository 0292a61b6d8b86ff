#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/ports/notification_center.hpp"

namespace mornetta {

class Fields;
class SandboxMemory;
class Sheets;

// Keeps notifications until their time comes; there is nowhere to display them. As on a phone, they can be scheduled
// without the permission.
class SandboxNotifications final : public INotificationCenter {
 public:
  struct Scheduled {
    int id = 0;
    std::string title;
    std::string body;
    DateTime time;  // local

    void Describe(Fields& fields);
  };

  SandboxNotifications(Sheets& sheets, SandboxMemory& memory);

  Task<bool> RequestPermissionAsync() override;
  void Initialize() override { DropDelivered(); }
  void RegisterChannel(const NotificationChannel& channel) override { _channels.insert(channel.Id); }
  // A channel that is not registered is an `ArgumentException`.
  int Send(const LocalNotification& notification, const std::string& channelId) override;
  void Cancel(int id) override;
  void CancelAllDisplayed() override { DropDelivered(); }
  void CancelAllScheduled() override;
  void CancelAll() override { CancelAllScheduled(); }

  // Those still to come, in the order sent.
  const std::vector<Scheduled>& Pending();

  void Describe(Fields& fields);

 private:
  void DropDelivered();
  void Save();

  Sheets& _sheets;
  SandboxMemory& _memory;
  std::set<std::string> _channels;
  std::optional<bool> _permission;
  int _lastId = 0;
  std::vector<Scheduled> _scheduled;
};

}  // namespace mornetta

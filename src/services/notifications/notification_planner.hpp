#pragma once

#include <string>
#include <vector>

#include "engine/container/lifecycle.hpp"
#include "engine/tasks/task.hpp"
#include "gameplay/ports/notifications.hpp"

namespace mornetta {

class DevelopmentConfig;
class EmojiGroupConfig;
class Notification;
class NotificationConfig;
class NotificationMessageConfig;
class NotificationScheduler;
class SignalBus;

// Fills in titles and bodies. Where the list of messages is empty, they stay as they are.
class NotificationBuilder {
 public:
  NotificationBuilder(const NotificationConfig& config, const EmojiGroupConfig& emojiConfig, Notification& notification)
      : _config(config), _emojiConfig(emojiConfig), _notification(notification) {}

  void BuildDailyNotification(NotificationData& data, int dataIndex);
  void BuildRepeatSessionNotification(NotificationData& data);
  void BuildLastNotification(NotificationData& data) const;

 private:
  void Fill(NotificationData& data, const NotificationMessageConfig& message) const;
  std::string TextOf(const std::string& key) const;

  const NotificationConfig& _config;
  const EmojiGroupConfig& _emojiConfig;
  Notification& _notification;
};

// Keeps one set of reminders scheduled: one soon, some daily ones and a last one. It cancels only those that it
// scheduled itself, in this launch or the last, and leaves other notifications alone.
class NotificationManager {
 public:
  NotificationManager(INotificationService& service, const NotificationScheduler& scheduler,
                      NotificationBuilder& builder, const DevelopmentConfig& developmentConfig,
                      Notification& notification)
      : _service(service),
        _scheduler(scheduler),
        _builder(builder),
        _developmentConfig(developmentConfig),
        _notification(notification) {}

  // On the next frame, replaces the set with one that counts from then.
  Task<> SendNotifications();
  void ClearNotifications();

 private:
  std::vector<NotificationData> Plan() const;
  void Log(const std::string& message) const;

  INotificationService& _service;
  const NotificationScheduler& _scheduler;
  NotificationBuilder& _builder;
  const DevelopmentConfig& _developmentConfig;
  Notification& _notification;
};

// While it runs, plans the reminders anew at every sign of the player's activity.
class NotificationTimer final : public IDisposable {
 public:
  NotificationTimer(SignalBus& signalBus, NotificationManager& manager, const NotificationConfig& config,
                    Notification& notification);

  // Once a launch: it also moves on to the next messages.
  void Start();
  void Stop() { _isRunning = false; }
  void Dispose() override;

 private:
  void Rebuild();

  NotificationManager& _manager;
  const NotificationConfig& _config;
  Notification& _notification;
  bool _isRunning = false;
  Subscriptions _subscriptions;
};

}  // namespace mornetta

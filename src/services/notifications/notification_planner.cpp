/*
 * Keeps the player's scheduled local notifications up to date. NotificationTimer moves the message
 * indices on at each start and asks for a rebuild then and on each of two signals.
 * NotificationManager plans the whole set, clears the old one by its stored ids and sends the new
 * one. NotificationBuilder picks and localizes the texts. The indices and ids live in the shared
 * Notification record.
 */
#include "services/notifications/notification_planner.hpp"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/core/console.hpp"
#include "engine/locale/localization.hpp"
#include "engine/signals/signal_bus.hpp"
#include "engine/tasks/frame_loop.hpp"
#include "foundation/config/app_configs.hpp"
#include "foundation/config/notification_config.hpp"
#include "foundation/signals/app_signals.hpp"
#include "foundation/signals/gameplay_signals.hpp"
#include "foundation/storage/notification.hpp"
#include "services/notifications/notification_scheduler.hpp"

namespace mornetta {
namespace {

// Wraps round: with three messages 0, 1, 2 is followed by 0. A negative index, one past the end or
// an empty list also gives 0.
int NextIndex(int index, const NotificationConfig::Messages& messages) {
  return index >= 0 && index < std::ssize(messages) - 1 ? index + 1 : 0;
}

}  // namespace

void NotificationBuilder::BuildDailyNotification(NotificationData& data, int dataIndex) {
  if (_notification.DailyIndex() < 0) _notification.SetDailyIndex(0);
  const auto& messages = _config.DailyNotificationMessages();
  // Each day takes the message after the previous day's: with a stored index of 2, four messages
  // and dataIndex 3, it is 5 % 4, message 1.
  const auto index = static_cast<std::size_t>(_notification.DailyIndex()) + dataIndex;
  if (!messages.empty()) Fill(data, messages[index % messages.size()]);
}

void NotificationBuilder::BuildRepeatSessionNotification(NotificationData& data) {
  if (_notification.RepeatSessionIndex() < 0) _notification.SetRepeatSessionIndex(0);
  const auto& messages = _config.RepeatSessionNotificationMessages();
  // The modulo keeps a stored index in range when the list is shorter than it was. With no
  // messages the data is left unfilled.
  if (!messages.empty()) Fill(data, messages[_notification.RepeatSessionIndex() % messages.size()]);
}

void NotificationBuilder::BuildLastNotification(NotificationData& data) const {
  Fill(data, _config.LastNotificationMessage());
}

void NotificationBuilder::Fill(NotificationData& data, const NotificationMessageConfig& message) const {
  data.Title = TextOf(message.TitleKey());
  data.Body = TextOf(message.BodyKey());
}

// With an emoji in place of each "[name]".
std::string NotificationBuilder::TextOf(const std::string& key) const {
  auto text = key.empty() ? key : Localize(key);
  // Goes on one character after the bracket's place, so the loop moves forward even if the emoji's
  // text starts with a bracket.
  for (auto open = text.find('['); open != std::string::npos; open = text.find('[', open + 1)) {
    const auto close = text.find(']', open);
    // A bracket that is never closed stays in the text as it is.
    if (close == std::string::npos) break;
    text.replace(open, close - open + 1, _emojiConfig.GetEmoji(text.substr(open + 1, close - open - 1)));
  }
  return text;
}

Task<> NotificationManager::SendNotifications() {
  co_await NextFrame();
  // Before the old set goes, so that a broken setting does not leave the player with none.
  const auto plan = Plan();
  // Must come before sending, as it works from the stored ids, which the new ones replace below.
  // Nothing after the first co_await suspends, so the swap runs through in one go.
  ClearNotifications();
  std::vector<std::string> ids;
  for (const auto& data : plan) {
    // An entry that got no message has no title and is not sent.
    if (data.Title.empty()) continue;
    const auto id = _service.SendNotification(data);
    // The service may give the same id twice; it is stored once, so it is cleared once.
    if (std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
    Log(fmt::format("ID: {0}\n{1} {2} {3}", id, data.Title, data.Body, data.FireTime));
  }
  _notification.SetScheduledIds(std::move(ids));
}

void NotificationManager::ClearNotifications() {
  for (const auto& id : _notification.ScheduledIds()) {
    _service.ClearNotification(id);
    Log("Cleared Notification " + id);
  }
  _notification.SetScheduledIds({});
}

std::vector<NotificationData> NotificationManager::Plan() const {
  std::vector<NotificationData> plan;
  // The reference is good only until the next add, which may move the vector's contents, so each
  // entry is filled at once.
  const auto add = [&plan](DateTime time) -> auto& { return plan.emplace_back(NotificationData{.FireTime = time}); };

  // The daily times and the last one are worked out from this time, so it has to come first.
  const auto repeatSession = _scheduler.GetRepeatSessionNotificationTime(DateTime::Now());
  _builder.BuildRepeatSessionNotification(add(repeatSession));
  for (int index = 0; const auto time : _scheduler.GetDailyNotificationTimes(repeatSession)) {
    _builder.BuildDailyNotification(add(time), index++);
  }
  _builder.BuildLastNotification(add(_scheduler.GetLastNotificationTime(repeatSession)));
  return plan;
}

void NotificationManager::Log(const std::string& message) const {
  if (!_developmentConfig.HideNotificationLogs()) Console::Log("<color=#00BFFF>[Notification]</color>" + message);
}

NotificationTimer::NotificationTimer(SignalBus& signalBus, NotificationManager& manager,
                                     const NotificationConfig& config, Notification& notification)
    : _manager(manager), _config(config), _notification(notification) {
  // Signals may arrive before Start; Rebuild ignores them until the timer runs.
  _subscriptions += signalBus.Subscribe<CorrectWordSubmitted>(this, &NotificationTimer::Rebuild);
  _subscriptions += signalBus.Subscribe<EventSent>(this, &NotificationTimer::Rebuild);
}

void NotificationTimer::Start() {
  // Set before the call to Rebuild, which would otherwise do nothing. The indices move first too,
  // so that the plan uses the new messages.
  _isRunning = true;
  _notification.SetDailyIndex(NextIndex(_notification.DailyIndex(), _config.DailyNotificationMessages()));
  _notification.SetRepeatSessionIndex(
      NextIndex(_notification.RepeatSessionIndex(), _config.RepeatSessionNotificationMessages()));
  Rebuild();
}

void NotificationTimer::Dispose() {
  _subscriptions.Clear();
  Stop();
}

void NotificationTimer::Rebuild() {
  // Does not wait for the sending, which begins its work a frame later; the manager must still
  // exist then.
  if (_isRunning) _manager.SendNotifications().Forget();
}

}  // namespace mornetta

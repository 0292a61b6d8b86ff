/*
 * Keeps a list of scheduled notifications and drops those whose time has passed. The permission,
 * the last id and the list are saved together through `Describe`, which names the fields for both
 * loading and storing.
 */
#include "platform/sandbox/sandbox_notifications.hpp"

#include <limits>

#include "engine/json/fields.hpp"
#include "platform/sandbox/sandbox_memory.hpp"
#include "platform/sandbox/sheets.hpp"

namespace mornetta {
namespace {

constexpr std::string_view kMemoryKey = "notifications";

}  // namespace

void SandboxNotifications::Scheduled::Describe(Fields& fields) {
  fields("id", id);
  fields("title", title);
  fields("body", body);
  fields("time", time);
}

SandboxNotifications::SandboxNotifications(Sheets& sheets, SandboxMemory& memory) : _sheets(sheets), _memory(memory) {
  _memory.Load(kMemoryKey, *this);
}

void SandboxNotifications::Describe(Fields& fields) {
  fields("permission", _permission);
  fields("last_id", _lastId);
  fields("scheduled", _scheduled);
}

Task<bool> SandboxNotifications::RequestPermissionAsync() {
  // A refusal is remembered as well, so the question is not asked again once answered.
  if (!_permission) {
    _permission = co_await _sheets.Ask(Question::Localized("permission", "icons/bell"));
    Save();
  }
  co_return *_permission;
}

int SandboxNotifications::Send(const LocalNotification& notification, const std::string& channelId) {
  // Channels are not saved, so they have to be registered in each launch before anything is sent.
  if (!_channels.contains(channelId)) throw ArgumentException("There is no notification channel '" + channelId + "'.");
  // Ids start at 1 and return to 1 after the largest int: 2147483647 leaves a remainder of 0, plus
  // 1.
  _lastId = _lastId % std::numeric_limits<int>::max() + 1;
  const auto time = notification.FireTime.WithKind(DateTimeKind::Unspecified);
  // Fractions of a second are cut off, so 10:15:30.750 becomes 10:15:30.
  _scheduled.push_back({_lastId, notification.Title, notification.Text, time - time.TimeOfDay() % 1s});
  Save();
  return _lastId;
}

void SandboxNotifications::Cancel(int id) {
  if (std::erase_if(_scheduled, [id](const Scheduled& item) { return item.id == id; }) > 0) Save();
}

void SandboxNotifications::CancelAllScheduled() {
  _scheduled.clear();
  Save();
}

const std::vector<SandboxNotifications::Scheduled>& SandboxNotifications::Pending() {
  DropDelivered();
  return _scheduled;
}

void SandboxNotifications::DropDelivered() {
  if (std::erase_if(_scheduled, [now = DateTime::Now()](const Scheduled& item) { return item.time <= now; }) > 0)
    Save();
}

void SandboxNotifications::Save() { _memory.Store(kMemoryKey, *this); }

}  // namespace mornetta

/*
 * Schedules reminders through the notification timer, manager and scheduler, and reads back what
 * the sandbox holds as pending. A test launches, starts the timer, moves the clock or fires
 * signals, and then compares times or titles. Pending reminders and the message rotation carry
 * over from one launch to the next, which several checks rely on.
 */
#include "engine/signals/signal_bus.hpp"
#include "foundation/config/app_configs.hpp"
#include "foundation/config/notification_config.hpp"
#include "foundation/signals/app_signals.hpp"
#include "foundation/signals/gameplay_signals.hpp"
#include "foundation/storage/notification.hpp"
#include "platform/sandbox/sandbox_notifications.hpp"
#include "services/notifications/notification_planner.hpp"
#include "services/notifications/notification_scheduler.hpp"
#include "services/notifications/notification_services.hpp"
#include "services/sdk_fixture.hpp"

namespace mornetta {
namespace {

using namespace testing;
using Scheduled = SandboxNotifications::Scheduled;

// Every launch begins on 7 March at noon.
class NotificationsTest : public SdkTest {
 protected:
  // Called by Launch before the container is initialized. The engine is already in place, so
  // Configure can resolve the config bound in the first line.
  void Prepare(Container& container) override {
    container.BindInstance(LoadConfig<NotificationConfig>());
    container.Bind<EmojiGroupConfig>();
    container.Bind<Notification>();
    container.Bind<AndroidNotificationService>().As<INotificationService>().Driven();
    container.Bind<NotificationBuilder>();
    container.Bind<NotificationScheduler>();
    container.Bind<NotificationManager>();
    container.Bind<NotificationTimer>().Driven();
    Configure({24, 48});
  }

  // Replaces the settings in memory; reminders that are already scheduled keep their times until
  // the next activity plans them anew.
  void Configure(std::vector<int> dailyHours, std::string nightStart = "22:00") {
    Get<NotificationConfig>().UpdateData({std::move(nightStart), "08:00", "10:00", 4, 72, 30, std::move(dailyHours)});
  }
  std::vector<Scheduled> Pending() {
    // Scheduling takes frames to finish, so the list would be out of date without them.
    engine->RunFrames();
    return Get<SandboxNotifications>().Pending();
  }
  std::vector<Scheduled> StartTimer() {
    // A launch alone does not start the timer, which lets a test look at the state before that.
    Get<NotificationTimer>().Start();
    return Pending();
  }
  std::string Times() {
    std::string times;
    for (const auto& item : Pending()) times += item.time.ToString("d HH:mm;");
    return times;
  }
};

TEST_F(NotificationsTest, RemindersCountFromTheLastActivityAndAvoidTheNight) {
  struct Case {
    Seconds afterNoon;
    std::vector<int> dailyHours;
    std::string times;
  };
  // Row one: noon plus 4 hours and 30 minutes is 16:30, then come 24, 48 and 72 hours after that.
  // Row two: activity at 18:00 gives 22:30, which is past 22:00, so the reminder moves to 10:00
  // the next day.
  const std::vector<Case> cases{
      {0h, {24, 48}, "7 16:30;8 16:30;9 16:30;10 16:30;"},
      {6h, {24, 48}, "8 10:00;9 10:00;10 10:00;11 10:00;"},
      {13h, {24}, "8 10:00;9 10:00;11 10:00;"},
      {6h, {0, 3}, "8 10:00;9 06:00;9 09:00;11 10:00;"},
      {0h, {}, "7 16:30;10 16:30;"},
  };
  for (const auto& [afterNoon, dailyHours, times] : cases) {
    Launch();
    StartTimer();
    // Set after the timer has planned with {24, 48}, so the expected times can come only from the
    // replanning that the signals cause.
    Configure(dailyHours);
    engine->clock.Advance(afterNoon);
    Get<SignalBus>().Fire<EventSent>();
    Get<SignalBus>().Fire<CorrectWordSubmitted>();
    EXPECT_EQ(Times(), times);
  }
}

TEST_F(NotificationsTest, ALaunchReplacesItsOwnRemindersWithTheNextMessagesAndLeavesTheRest) {
  // Takes the list by value, so erasing leaves the caller's copy whole.
  const auto reminders = [](std::vector<Scheduled> all) {
    std::erase_if(all, [](const Scheduled& item) { return item.title == "Energy"; });
    return all;
  };
  Launch();
  const auto first = StartTimer();
  // Sent straight to the service and not through the manager, so replanning must leave it alone.
  Get<INotificationService>().SendNotification({.Title = "Energy", .FireTime = DateTime::Now().AddHours(1)});
  Get<SignalBus>().Fire<EventSent>();
  EXPECT_THAT(Pending(), AllOf(SizeIs(5), Contains(Field(&Scheduled::title, "Energy"))));

  Launch();
  // The timer of this launch has not started, so the signal replaces nothing and the five from
  // before remain.
  Get<SignalBus>().Fire<EventSent>();
  EXPECT_THAT(Pending(), SizeIs(5)) << "kept until this launch has its own";
  const auto all = StartTimer();
  EXPECT_THAT(all, AllOf(SizeIs(5), Contains(Field(&Scheduled::title, "Energy"))));
  const auto second = reminders(all);
  ASSERT_THAT(second, SizeIs(4));
  EXPECT_NE(second[0].title, first[0].title);
  // Index 0 is the session reminder, and 1 and 2 are the daily ones. The first daily message now
  // is the second one of the launch before: the rotation moved by one, although that launch had
  // also replanned on EventSent.
  EXPECT_EQ(second[1].title, first[2].title);

  // From noon to 17:00, past the first reminder at 16:30, which leaves three.
  engine->clock.Advance(5h);
  EXPECT_THAT(reminders(Pending()), SizeIs(3));
  Get<INotificationService>().ClearNotificationsList();
  EXPECT_THAT(Pending(), IsEmpty());
}

// A platform without reminders answers every one with the same empty identifier.
TEST_F(NotificationsTest, AnIdentifierIsListedOnce) {
  Launch();
  IosNotificationService service;
  // A manager of its own over the iOS service, but with the launch's stored Notification, where
  // the identifiers end up.
  NotificationManager manager(service, Get<NotificationScheduler>(), Get<NotificationBuilder>(),
                              Get<DevelopmentConfig>(), Get<Notification>());
  engine->Await(manager.SendNotifications());
  EXPECT_THAT(Get<Notification>().ScheduledIds(), ElementsAre(""));
}

TEST_F(NotificationsTest, TextsAreLocalisedWithEmojiAndAnEmptyTitleIsLeftOut) {
  // Patched before Launch, which loads the config. With no daily messages, and the session
  // message's title blank in Spanish, the last message alone remains.
  folders.PatchAsset("config/notifications.json", R"({"daily_messages": [],
      "repeat_session_messages": [{"title_key": "blank", "body_key": "body"}],
      "last_message": {"title_key": "title", "body_key": "body"}})");
  folders.PatchAsset("strings/es.json", R"({"blank": "", "title": "[brain][brain] Hola [nada]", "body": "a [b"})");
  Launch({.locale = "es"});
  // A known name in brackets becomes its emoji, an unknown one becomes ❗, and a bracket that is
  // not closed stays as text.
  EXPECT_THAT(StartTimer(), ElementsAre(FieldsAre(_, "🧠🧠 Hola ❗", "a [b", _)));
  EXPECT_THAT(engine->Errors(), IsEmpty());
}

TEST_F(NotificationsTest, ABrokenSettingKeepsTheRemindersThatAreScheduled) {
  Launch();
  StartTimer();
  // "late" is no time of day, so planning fails. The four old reminders survive, so they must not
  // be removed before the new plan is complete.
  Configure({24}, "late");
  Get<SignalBus>().Fire<EventSent>();
  EXPECT_THAT(Pending(), SizeIs(4));
  EXPECT_THAT(engine->TakeErrors(), ElementsAre(HasSubstr("night_time_start")));
}

}  // namespace
}  // namespace mornetta

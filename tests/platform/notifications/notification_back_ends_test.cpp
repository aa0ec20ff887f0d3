/*
 * Exercises two ways of delivering a reminder: as systemd timers, whose commands are read back
 * from a recording process runner, and as entries in a JSON file, read back from a temporary data
 * folder. The process runner and the clock are process-wide, so each fixture installs its own in
 * the constructor and takes it out in the destructor. The file tests run on a manual clock, which
 * makes the written moments exact.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/date_time.h"
#include "engine/files.h"
#include "engine/log.h"
#include "platform/notifications/reminder_file_service.h"
#include "platform/notifications/systemd_notification_service.h"
#include "platform/process/recording_process_runner.h"
#include "support/game_fixture.h"

namespace {

// Without seconds the reminder carries no fire time of its own.
platform::LocalNotification Reminder(std::optional<long> seconds) {
  return {"Still boring?", "Come back", "notify_icon_small", "notify_icon_big", seconds};
}

// The runner in use is a plain pointer to this fixture's member, so the destructor must clear it
// before the member is destroyed. Each test gets a new service, so unit numbers start again at 0.
class SystemdNotificationTest : public ::testing::Test {
 protected:
  SystemdNotificationTest() { platform::ProcessRunner::Use(&runner); }
  ~SystemdNotificationTest() override { platform::ProcessRunner::Use(nullptr); }
  platform::RecordingProcessRunner runner;
  platform::SystemdNotificationService service;
};

// Four calls give three commands, because registering a channel runs nothing. The channel still
// matters later: its id becomes the category of the notification.
TEST_F(SystemdNotificationTest, EachReminderIsATransientTimerRunningNotifySendWithItsOwnArguments) {
  platform::NotificationChannel channel;
  channel.id = "default_test_channel_5";
  channel.importance = 4;
  service.RegisterChannel(channel);
  service.CancelAllNotifications();
  service.SendNotification(Reminder(900), "default_test_channel_5");
  service.SendNotification(Reminder(std::nullopt), "default_test_channel_5");
  ASSERT_EQ(runner.ran.size(), 3u);
  // The patterns cover every numbered unit, so cancelling needs no list of what was scheduled.
  // Timer and service units are both named.
  EXPECT_EQ(runner.ran[0], (platform::Argv{"systemctl", "--user", "stop", "idle-armory-reminder-*.timer",
                                           "idle-armory-reminder-*.service"}));
  EXPECT_EQ(runner.ran[1],
            (platform::Argv{"systemd-run", "--user", "--quiet", "--collect", "--unit=idle-armory-reminder-0",
                            "--on-active=900s", "--timer-property=AccuracySec=1s", "notify-send",
                            "--app-name=Idle Armory", "--urgency=normal", "--icon=notify_icon_small",
                            "--category=default_test_channel_5", "--", "Still boring?", "Come back"}));
  // No fire time: as soon as the timer can.
  EXPECT_EQ(runner.ran[2][4], "--unit=idle-armory-reminder-1");
  // Index 5 is the delay argument, the same place where the first reminder has 900s.
  EXPECT_EQ(runner.ran[2][5], "--on-active=1s");
}

// Everything after the bare -- is read as text by notify-send, so the title --help is shown and
// not obeyed. The body stays a single argument in spite of its space.
TEST_F(SystemdNotificationTest, ATitleThatLooksLikeAnOptionStaysText) {
  service.SendNotification({"--help", "-u critical", "", "", 60}, "none");
  const platform::Argv& argv = runner.ran.at(0);
  const auto dashes = std::find(argv.begin(), argv.end(), "--");
  ASSERT_NE(dashes, argv.end());
  EXPECT_EQ(*(dashes + 1), "--help");
  EXPECT_EQ(*(dashes + 2), "-u critical");
}

TEST_F(SystemdNotificationTest, ItIsAvailableOnlyWithASessionBusAndItsPrograms) {
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/run/user/1000/bus", 1);
  EXPECT_TRUE(platform::SystemdNotificationService::Available());
  // notify-send is the one left out; the other two programs alone are not enough.
  runner.programs = std::set<std::string>{"systemd-run", "systemctl"};
  EXPECT_FALSE(platform::SystemdNotificationService::Available());
  // The programs are put back first, so that the last check can fail only for want of a session
  // bus: neither the address nor a usable runtime folder is there.
  runner.programs.reset();
  unsetenv("DBUS_SESSION_BUS_ADDRESS");
  setenv("XDG_RUNTIME_DIR", "/nonexistent-runtime", 1);
  EXPECT_FALSE(platform::SystemdNotificationService::Available());
}

class ReminderFileTest : public ::testing::Test {
 protected:
  // Fixed at noon UTC, so that expected fire times can be written out by hand.
  ReminderFileTest() : clock(engine::DateTime::FromCivil(2026, 6, 1, 12, 0, 0, engine::DateTimeKind::Utc)) {
    engine::DataFolder::Set(dir.path());
    engine::Clock::SetCurrent(&clock);
  }
  ~ReminderFileTest() override { engine::Clock::SetCurrent(nullptr); }
  // A missing file reads as JSON null, which has size 0 but differs from the empty array that a
  // cancel leaves behind.
  nlohmann::json Written() const {
    return nlohmann::json::parse(engine::ReadFile(dir.path() / "reminders.json").value_or("null"));
  }
  TempDir dir;
  engine::ManualClock clock;
  platform::ReminderFileService service;
  engine::LogCapture log;
};

TEST_F(ReminderFileTest, ScheduledRemindersAreWrittenWithTheirMomentsAndCancelEmptiesTheFile) {
  service.CancelAllNotifications();
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "reminders.json")) << "nothing to cancel, nothing written";
  service.SendNotification(Reminder(900), "channel");
  service.SendNotification(Reminder(86400), "channel");
  const nlohmann::json written = Written();
  ASSERT_EQ(written.size(), 2u);
  // Noon plus 900 s is 12:15 the same day; 86400 s is one whole day, so the second reminder fires
  // at noon on 2 June.
  EXPECT_EQ(written[0]["fire_at"], "2026-06-01T12:15:00.000Z");
  EXPECT_EQ(written[1]["fire_at"], "2026-06-02T12:00:00.000Z");
  EXPECT_EQ(written[0]["title"], "Still boring?");
  EXPECT_EQ(written[0]["channel"], "channel");
  EXPECT_TRUE(log.Contains("Reminder written to reminders.json for 900 s from now"));
  service.CancelAllNotifications();
  // Cancelling keeps the file and leaves an empty list in it.
  EXPECT_EQ(Written(), nlohmann::json::array());
}

// Unreadable content must not block new reminders: the old text is dropped, and the list holds
// just the reminder sent now.
TEST_F(ReminderFileTest, AGarbledFileIsReplacedWithAFreshList) {
  ASSERT_TRUE(engine::WriteFileAtomic(dir.path() / "reminders.json", "{not json"));
  service.SendNotification(Reminder(900), "channel");
  EXPECT_EQ(Written().size(), 1u);
  EXPECT_TRUE(log.Contains("The reminders file is not a list; starting a new one"));
}

}  // namespace

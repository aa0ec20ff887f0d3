/*
 * Checks when reminders are scheduled and cancelled as the game starts, pauses, resumes and
 * closes. Pauses go through the session's engine, as does the close, and the outcome is read from
 * the fixture's recorder: a running count of cancels, the registered channels and the pending
 * list. Leaving the game replaces the pending set instead of adding to it, and a resume empties
 * it.
 */
#include "game/services/notifications/notifications_manager.h"

#include "engine/engine.h"
#include "support/services_fixture.h"

namespace {

class NotificationsManagerTest : public ServicesFixture {
 protected:
  NotificationsManager& manager() { return *scene().FindObjectOfType<NotificationsManager>(); }
  // Delays in the order of scheduling. A reminder without a delay shows up as -1, so it cannot
  // pass for one of the expected values.
  std::vector<long> PendingSeconds() const {
    std::vector<long> out;
    for (const auto& p : reminders.pending) out.push_back(p.notification.fireInSeconds.value_or(-1));
    return out;
  }
  void Pause(bool paused) { session->engine().Pause(paused); }
};

TEST_F(NotificationsManagerTest, TheChannelIsRegisteredAndTheStartCancelsTwice) {
  StartGame();
  EXPECT_EQ(reminders.cancels, 1);
  Frames(1);
  ASSERT_EQ(reminders.channels.size(), 1u);
  const platform::NotificationChannel& channel = reminders.channels[0];
  EXPECT_EQ(channel.id, "default_test_channel_5");
  EXPECT_EQ(channel.name, "Default Channel 5");
  EXPECT_EQ(channel.description, "test_channel 5");
  EXPECT_EQ(channel.importance, 4);
  EXPECT_FALSE(channel.canShowBadge);
  EXPECT_EQ(channel.lockScreenVisibility, platform::LockScreenVisibility::Private);
  // The first cancel came during the start. The second is delayed, so the count is taken again
  // here and must grow by exactly one within the next 0.2 s.
  const int atStart = reminders.cancels;
  Seconds(0.2);
  EXPECT_EQ(reminders.cancels, atStart + 1);
}

TEST_F(NotificationsManagerTest, APauseSchedulesFifteenMinutesAndEachHourEntryButTheLast) {
  StartWithTopBar();
  Pause(true);
  // Fifteen minutes are 900 s; the other two are hour entries of 24 and 48, converted to seconds.
  EXPECT_EQ(PendingSeconds(), (std::vector<long>{900, 24 * 3600, 48 * 3600}));
  for (const auto& p : reminders.pending) {
    EXPECT_EQ(p.channelId, "default_test_channel_5");
    EXPECT_EQ(p.notification.title, "Still boring? 😀");
    EXPECT_EQ(p.notification.text,
              "🏆🎁🤗Have you rewarded yourself today? Let's collect your rewards 🤗🎁🏆");
    EXPECT_EQ(p.notification.smallIcon, "notify_icon_small");
    EXPECT_EQ(p.notification.largeIcon, "notify_icon_big");
  }
  // Leaving twice in a row (to the background, then quitting): still one set.
  const int cancels = reminders.cancels;
  session->Close();
  // Closing after a pause cancels once more before it schedules, which keeps the list at three
  // entries instead of six.
  EXPECT_EQ(reminders.cancels, cancels + 1);
  EXPECT_EQ(PendingSeconds(), (std::vector<long>{900, 24 * 3600, 48 * 3600}));
}

TEST_F(NotificationsManagerTest, AResumeCancelsAndQuittingSchedulesAgain) {
  StartWithTopBar();
  Pause(true);
  Pause(false);
  EXPECT_TRUE(reminders.pending.empty());
  session->Close();
  EXPECT_EQ(reminders.pending.size(), 3u);
}

TEST_F(NotificationsManagerTest, WithTheSwitchOffLeavingCancelsAndSchedulesNothing) {
  StartWithTopBar();
  Pause(true);
  Pause(false);
  ASSERT_TRUE(Tap("Canvas/Hud/TopBar/SettingsButton"));
  ASSERT_TRUE(Tap("Canvas/Panels/SettingsPanel/Window/NotificationsButton"));
  // Taken after the tap on the switch, so that a cancel made by the switch itself would not be
  // counted as the one from the pause.
  const int cancels = reminders.cancels;
  Pause(true);
  EXPECT_EQ(reminders.cancels, cancels + 1);
  EXPECT_TRUE(reminders.pending.empty());
  session->Close();
  EXPECT_TRUE(reminders.pending.empty());
}

TEST_F(NotificationsManagerTest, TheHourListDecidesTheLaterReminders) {
  StartWithTopBar();
  // The last entry of the list is never scheduled. A list of only {6} therefore leaves just the
  // 900 s reminder, while {1, 2, 3, 4} gives one, two and three hours: 3600, 7200 and 10800 s.
  manager().hoursLst = {6};
  Pause(true);
  EXPECT_EQ(PendingSeconds(), (std::vector<long>{900}));
  manager().hoursLst = {1, 2, 3, 4};
  Pause(false);
  Pause(true);
  EXPECT_EQ(PendingSeconds(), (std::vector<long>{900, 3600, 7200, 10800}));
}

}  // namespace

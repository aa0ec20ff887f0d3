/*
 * Keeps the scheduled reminders in step with whether the game is running. Awake cancels old ones
 * and registers the channel that SendNotif posts to; pause and quit schedule a fresh set, and
 * resume cancels it. Scheduling itself starts with a cancel, so a pause followed by a quit does
 * not leave two sets.
 */
#include "game/services/notifications/notifications_manager.h"

#include "game/board/save/settings.h"

platform::NotificationChannel NotificationsManager::Channel() {
  platform::NotificationChannel c;
  // Must be the id that SendNotif passes to the service, hence the shared constant.
  c.id = kChannelId;
  c.name = "Default Channel 5";
  c.description = "test_channel 5";
  c.importance = 4;
  c.group = "";
  c.canShowBadge = false;
  c.enableLights = false;
  c.enableVibration = false;
  c.vibrationPattern = {};
  c.lockScreenVisibility = platform::LockScreenVisibility::Private;
  return c;
}

void NotificationsManager::Awake() {
  ClearAllNotifications();
  platform::NotificationService::Current().RegisterChannel(Channel());
}

// Repeats the cancel of Awake once more, 0.1 seconds after the start.
void NotificationsManager::Start() {
  Invoke("ClearAllNotifications", kClearAgainDelay, [this] { ClearAllNotifications(); });
}

void NotificationsManager::OnApplicationPause(bool paused) {
  // A resumed desktop game is played again at once: its reminders must not fire under the player.
  if (paused)
    SendAllNotifications();
  else
    ClearAllNotifications();
}

void NotificationsManager::OnApplicationQuit() { SendAllNotifications(); }

void NotificationsManager::ClearAllNotifications() {
  platform::NotificationService::Current().CancelAllNotifications();
}

void NotificationsManager::SendNotif(int seconds) {
  platform::LocalNotification n;
  n.title = kTitle;
  n.text = kText;
  n.smallIcon = "notify_icon_small";
  n.largeIcon = "notify_icon_big";
  // With zero or less the delay is not set and keeps the default of LocalNotification.
  if (seconds > 0) n.fireInSeconds = seconds;
  platform::NotificationService::Current().SendNotification(n, kChannelId);
}

void NotificationsManager::SendAllNotifications() {
  // Cancelling comes before the settings check, so a player who has switched reminders off is also
  // rid of those scheduled earlier.
  ClearAllNotifications();
  const Settings* settings = Settings::Instance();
  if (!settings || !settings->IsNotificationsEnable()) return;
  SendNotif(kFirstReminderSeconds);
  // The list is in hours and SendNotif takes seconds: 24 becomes 86400. Writing i + 1 < size()
  // instead of subtracting from the unsigned size keeps an empty list from wrapping around.
  for (size_t i = 0; i + 1 < hoursLst.size(); ++i) SendNotif(hoursLst[i] * 3600);
}

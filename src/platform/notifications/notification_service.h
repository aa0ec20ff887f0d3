#pragma once
// The local-notification service: a channel, reminders with a fire time, cancel-all. Reminders
// fire after the game has quit.
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class LockScreenVisibility { Secret = -1, Private = 0, Public = 1 };

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 3;  // 0 (none) to 4 (high), as the operating systems count it
  std::string group;
  bool canShowBadge = true;
  bool enableLights = false;
  bool enableVibration = false;
  std::vector<long> vibrationPattern;
  LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Public;
};

struct LocalNotification {
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  // Seconds from now; unset: as soon as possible.
  std::optional<long> fireInSeconds;
};

class NotificationService {
 public:
  virtual ~NotificationService() = default;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual void CancelAllNotifications() = 0;
  virtual void SendNotification(const LocalNotification& notification, const std::string& channelId) = 0;

  // The service in use: timers of the user's session manager when there is a session bus, else the
  // reminders file in the data folder; a test may choose another.
  static NotificationService& Current();
  // Not owned; nullptr restores the desktop choice.
  static void Use(NotificationService* service);
};

}  // namespace platform

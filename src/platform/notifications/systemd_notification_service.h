#pragma once
// Reminders as transient timers of the user's service manager: each one runs notify-send when it
// fires, whether or not the game still runs. Cancel-all stops every timer by its unit name.
#include <map>
#include <string>

#include "platform/notifications/notification_service.h"
#include "platform/process/process_runner.h"

namespace platform {

class SystemdNotificationService : public NotificationService {
 public:
  static constexpr const char* kUnitPrefix = "idle-armory-reminder-";
  static constexpr const char* kAppName = "Idle Armory";

  // A user session bus and systemd-run and notify-send on PATH.
  static bool Available();

  void RegisterChannel(const NotificationChannel& channel) override;
  void CancelAllNotifications() override;
  void SendNotification(const LocalNotification& notification, const std::string& channelId) override;

  // The argument vectors, for the tests and the log.
  static Argv CancelArgv();
  Argv SendArgv(const LocalNotification& notification, const std::string& channelId, int unitNumber) const;

 private:
  std::map<std::string, NotificationChannel> channels_;
  int sent_ = 0;
};

}  // namespace platform

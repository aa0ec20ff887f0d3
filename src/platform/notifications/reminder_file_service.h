#pragma once
// Where no session manager can fire reminders for us: the scheduled reminders are written to
// "reminders.json" in the data folder, with their fire moments, and logged. Cancel-all empties it.
#include <string>
#include <string_view>

#include "platform/notifications/notification_service.h"

namespace platform {

class ReminderFileService : public NotificationService {
 public:
  static constexpr std::string_view kFileName = "reminders.json";

  void RegisterChannel(const NotificationChannel& channel) override;
  void CancelAllNotifications() override;
  void SendNotification(const LocalNotification& notification, const std::string& channelId) override;
};

}  // namespace platform

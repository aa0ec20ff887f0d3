#pragma once
// A notification service for tests: keeps the channels and the pending reminders as a real
// service would, and counts the cancels.
#include <vector>

#include "platform/notifications/notification_service.h"

namespace platform {

class RecordingNotificationService : public NotificationService {
 public:
  struct Scheduled {
    LocalNotification notification;
    std::string channelId;
  };

  void RegisterChannel(const NotificationChannel& channel) override { channels.push_back(channel); }
  void CancelAllNotifications() override {
    ++cancels;
    pending.clear();
  }
  void SendNotification(const LocalNotification& notification, const std::string& channelId) override {
    pending.push_back({notification, channelId});
  }

  std::vector<NotificationChannel> channels;
  std::vector<Scheduled> pending;
  int cancels = 0;
};

}  // namespace platform

/*
 * Chooses the notification backend on first use and keeps that choice for the life of the process.
 */
#include "platform/notifications/notification_service.h"

#include <memory>

#include "platform/notifications/reminder_file_service.h"
#include "platform/notifications/systemd_notification_service.h"

namespace platform {

namespace {
NotificationService* g_chosen = nullptr;

std::unique_ptr<NotificationService> DesktopService() {
  if (SystemdNotificationService::Available()) return std::make_unique<SystemdNotificationService>();
  return std::make_unique<ReminderFileService>();
}
}  // namespace

// The desktop service is built on the first call even if a chosen one is returned, so the bus and
// PATH checks run once.
NotificationService& NotificationService::Current() {
  static std::unique_ptr<NotificationService> desktop = DesktopService();
  return g_chosen ? *g_chosen : *desktop;
}

void NotificationService::Use(NotificationService* service) { g_chosen = service; }

}  // namespace platform

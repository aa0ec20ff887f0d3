/*
 * Creates the reminder component under the managers and gives it its schedule.
 */
#include "game/services/notifications/notifications_view.h"

#include "game/services/notifications/notifications_manager.h"

void BuildNotifications(SceneRoots& roots) {
  auto* reminders =
      roots.scene.CreateObject("NotificationsManager", roots.managers)->AddComponent<NotificationsManager>();
  // These are hours; the manager multiplies by 3600 when it schedules.
  reminders->hoursLst = {24, 48, 72};
}

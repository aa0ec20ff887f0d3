#pragma once
// The reminders that invite the player back: scheduled when the game goes to the background or
// quits, cancelled whenever it runs.
#include <vector>

#include "engine/component.h"
#include "platform/notifications/notification_service.h"

class NotificationsManager : public engine::Behaviour {
 public:
  static constexpr const char* kChannelId = "default_test_channel_5";
  static constexpr const char* kTitle = "Still boring? 😀";
  static constexpr const char* kText =
      "🏆🎁🤗Have you rewarded yourself today? Let's collect your rewards 🤗🎁🏆";
  static constexpr int kFirstReminderSeconds = 900;
  static constexpr float kClearAgainDelay = 0.1f;

  std::vector<int> hoursLst;  // scene data

  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  void ClearAllNotifications();
  void SendNotif(int seconds);
  void SendAllNotifications();

  static platform::NotificationChannel Channel();
};

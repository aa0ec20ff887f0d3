#pragma once
// The music, sound and notification switches. Each is stored as 1 when switched off.
#include <string>

#include "engine/audio.h"
#include "engine/singleton_behaviour.h"
#include "engine/ui/ui.h"

class Settings : public engine::SingletonBehaviour<Settings> {
 public:
  static constexpr const char* kMusicKey = "MusicOn";
  static constexpr const char* kSoundKey = "SoundOn";
  static constexpr const char* kNotificationsKey = "NotificationsOn";
  static constexpr float kMusicVolume = 0.6f;
  static constexpr float kSoundVolume = 1;

  bool musicOn = true;
  bool soundOn = true;
  bool notificationsOn = true;

  engine::Ref<engine::Image> MusicImage;
  engine::Ref<engine::Image> SoundImage;
  std::string MusinOnSpr, MusicOffSpr, SoundOnSpr, SoundOffSpr;
  engine::Ref<engine::GameObject> NotificationCheckGO;
  engine::Ref<engine::AudioSource> SoundAudioSource;
  engine::Ref<engine::AudioSource> MusicAudioSource;

  void Start() override;

  void OnClick_Music();
  void OnClick_Sound();
  void OnClick_Notification();
  bool IsNotificationsEnable() const { return notificationsOn; }

 private:
  static bool SwitchedOn(const char* key);
  static void StoreSwitch(const char* key, bool on);
  void ShowMusicSwitch();
  void ShowSoundSwitch();
  void ShowNotificationSwitch();
};

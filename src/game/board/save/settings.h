#pragma once
// The player's settings: the music, sound and notification switches (each stored as 1 when switched
// off), the two volumes, how amounts are written and whether the game takes the whole screen.
#include <string>

#include "engine/audio.h"
#include "engine/singleton_behaviour.h"
#include "engine/ui/ui.h"
#include "game/board/state/number_notation.h"

class Settings : public engine::SingletonBehaviour<Settings> {
 public:
  static constexpr const char* kMusicKey = "MusicOn";
  static constexpr const char* kSoundKey = "SoundOn";
  static constexpr const char* kNotificationsKey = "NotificationsOn";
  static constexpr const char* kMusicVolumeKey = "MusicVolume";
  static constexpr const char* kSoundVolumeKey = "SoundVolume";
  static constexpr const char* kNotationKey = "NumberNotation";
  static constexpr const char* kFullScreenKey = "FullScreen";
  // Used when a tap switches a source on, not at start.
  static constexpr float kMusicVolume = 0.6f;
  static constexpr float kSoundVolume = 1;

  bool musicOn = true;
  bool soundOn = true;
  bool notificationsOn = true;
  // How loud each plays while its switch is on.
  float musicVolume = kMusicVolume;
  float soundVolume = kSoundVolume;

  engine::Ref<engine::Image> MusicImage;
  engine::Ref<engine::Image> SoundImage;
  std::string MusinOnSpr, MusicOffSpr, SoundOnSpr, SoundOffSpr;
  engine::Ref<engine::GameObject> NotificationCheckGO;
  engine::Ref<engine::AudioSource> SoundAudioSource;
  engine::Ref<engine::AudioSource> MusicAudioSource;
  engine::Ref<engine::Slider> MusicSlider;
  engine::Ref<engine::Slider> SoundSlider;

  void Start() override;
  void OnDestroy() override;

  void OnClick_Music();
  void OnClick_Sound();
  void OnClick_Notification();
  void OnClick_FullScreen();
  void OnClick_Notation(Notation notation);
  bool IsNotificationsEnable() const { return notificationsOn; }

  // While a slider moves; stored when it is let go.
  void SetMusicVolume(float volume);
  void SetSoundVolume(float volume);
  void StoreVolumes() const;

 private:
  static bool SwitchedOn(const char* key);
  static void StoreSwitch(const char* key, bool on);
  void ShowMusicSwitch();
  void ShowSoundSwitch();
  void ShowNotificationSwitch();
  void ApplyMusicVolume();
  void ApplySoundVolume();
  void RewriteAmounts() const;
};

#include "game/board/save/settings.h"

#include "engine/store/prefs.h"
#include "game/board/save/stored_value.h"
#include "game/board/sound/sound_manager.h"

namespace {
void PlayClick() { SoundManager::Play(Sounds::ButtonClick); }
}  // namespace

bool Settings::SwitchedOn(const char* key) { return ReadStoredInt(key, 0) == 0; }

void Settings::StoreSwitch(const char* key, bool on) { engine::Prefs::SetInt(key, on ? 0 : 1); }

void Settings::Start() {
  musicOn = SwitchedOn(kMusicKey);
  soundOn = SwitchedOn(kSoundKey);
  notificationsOn = SwitchedOn(kNotificationsKey);
  ShowMusicSwitch();
  ShowSoundSwitch();
  ShowNotificationSwitch();
  // A source that is switched on keeps the volume the scene gave it.
  if (!musicOn && MusicAudioSource) MusicAudioSource->volume = 0;
  if (!soundOn && SoundAudioSource) SoundAudioSource->volume = 0;
}

void Settings::ShowMusicSwitch() {
  if (MusicImage) MusicImage->sprite = musicOn ? MusinOnSpr : MusicOffSpr;
}

void Settings::ShowSoundSwitch() {
  if (SoundImage) SoundImage->sprite = soundOn ? SoundOnSpr : SoundOffSpr;
}

void Settings::ShowNotificationSwitch() {
  if (NotificationCheckGO) NotificationCheckGO->SetActive(notificationsOn);
}

void Settings::OnClick_Music() {
  musicOn = !musicOn;
  StoreSwitch(kMusicKey, musicOn);
  ShowMusicSwitch();
  if (MusicAudioSource) MusicAudioSource->volume = musicOn ? kMusicVolume : 0;
  PlayClick();
}

void Settings::OnClick_Sound() {
  soundOn = !soundOn;
  StoreSwitch(kSoundKey, soundOn);
  ShowSoundSwitch();
  if (SoundAudioSource) SoundAudioSource->volume = soundOn ? kSoundVolume : 0;
  PlayClick();
}

void Settings::OnClick_Notification() {
  notificationsOn = !notificationsOn;
  ShowNotificationSwitch();
  StoreSwitch(kNotificationsKey, notificationsOn);
  PlayClick();
}

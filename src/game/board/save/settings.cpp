/*
 * Reads the stored settings at start, applies them to the audio sources, the screen and the amount
 * texts, and writes changes back as the player makes them. A click on a switch flips its field,
 * stores it and refreshes what is seen or heard. The volumes take another path: the setters change
 * only the field and the loudness, and StoreVolumes writes both later. Widgets and audio sources
 * may be absent, so each use tests the reference first.
 */
#include "game/board/save/settings.h"

#include "engine/application.h"
#include "engine/game_object.h"
#include "engine/store/prefs.h"
#include "game/board/save/stored_value.h"
#include "game/board/sound/sound_manager.h"
#include "game/ui/amount_text.h"

namespace {
void PlayClick() { SoundManager::Play(Sounds::ButtonClick); }
}  // namespace

// The fallback of 0 counts as on, so a switch that was never stored starts on; any number other
// than 0 is off.
bool Settings::SwitchedOn(const char* key) { return ReadStoredInt(key, 0) == 0; }

void Settings::StoreSwitch(const char* key, bool on) { engine::Prefs::SetInt(key, on ? 0 : 1); }

void Settings::Start() {
  musicOn = SwitchedOn(kMusicKey);
  soundOn = SwitchedOn(kSoundKey);
  notificationsOn = SwitchedOn(kNotificationsKey);
  musicVolume = ReadStoredFraction(kMusicVolumeKey, kMusicVolume);
  soundVolume = ReadStoredFraction(kSoundVolumeKey, kSoundVolume);
  NumberNotation::Use(static_cast<Notation>(
      ReadStoredIntInRange(kNotationKey, 0, NumberNotation::kCount - 1, static_cast<int32_t>(Notation::Suffixes))));
  engine::Screen::fullScreen = ReadStoredFlag(kFullScreenKey);
  ShowMusicSwitch();
  ShowSoundSwitch();
  ShowNotificationSwitch();
  // The sliders were built at the default volumes; this moves them to the stored ones.
  if (MusicSlider) MusicSlider->SetValue(musicVolume);
  if (SoundSlider) SoundSlider->SetValue(soundVolume);
  ApplyMusicVolume();
  ApplySoundVolume();
  // Texts written before the stored notation was read.
  RewriteAmounts();
}

// The next game, or a formatter used without one, starts from the game's own notation.
void Settings::OnDestroy() { NumberNotation::Use(Notation::Suffixes); }

void Settings::RewriteAmounts() const {
  if (engine::Scene* scene = gameObject()->scene()) ui::RewriteAmounts(*scene);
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

void Settings::ApplyMusicVolume() {
  // Switching off silences the source but leaves musicVolume alone, so switching on again brings
  // back the same loudness.
  if (MusicAudioSource) MusicAudioSource->volume = musicOn ? musicVolume : 0;
}

void Settings::ApplySoundVolume() {
  if (SoundAudioSource) SoundAudioSource->volume = soundOn ? soundVolume : 0;
}

void Settings::OnClick_Music() {
  musicOn = !musicOn;
  StoreSwitch(kMusicKey, musicOn);
  ShowMusicSwitch();
  ApplyMusicVolume();
  PlayClick();
}

void Settings::OnClick_Sound() {
  soundOn = !soundOn;
  StoreSwitch(kSoundKey, soundOn);
  ShowSoundSwitch();
  ApplySoundVolume();
  PlayClick();
}

void Settings::OnClick_Notification() {
  notificationsOn = !notificationsOn;
  ShowNotificationSwitch();
  StoreSwitch(kNotificationsKey, notificationsOn);
  PlayClick();
}

void Settings::OnClick_FullScreen() {
  engine::Screen::fullScreen = !engine::Screen::fullScreen;
  // Stored as 1 when on, the reverse of StoreSwitch.
  engine::Prefs::SetInt(kFullScreenKey, engine::Screen::fullScreen ? 1 : 0);
  PlayClick();
}

void Settings::OnClick_Notation(Notation notation) {
  PlayClick();
  // A tap on the notation already in use still clicks, but skips the store write and the rewriting
  // of texts.
  if (notation == NumberNotation::Current()) return;
  NumberNotation::Use(notation);
  engine::Prefs::SetInt(kNotationKey, static_cast<int32_t>(notation));
  RewriteAmounts();
}

void Settings::SetMusicVolume(float volume) {
  musicVolume = volume;
  ApplyMusicVolume();
}

void Settings::SetSoundVolume(float volume) {
  soundVolume = volume;
  ApplySoundVolume();
}

void Settings::StoreVolumes() const {
  engine::Prefs::SetFloat(kMusicVolumeKey, musicVolume);
  engine::Prefs::SetFloat(kSoundVolumeKey, soundVolume);
}

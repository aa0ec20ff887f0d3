#include "game/board/save/settings.h"

#include <memory>

#include "engine/audio.h"
#include "engine/ui/event_system.h"
#include "game/board/sound/sound_manager.h"
#include "support/game_fixture.h"

class SettingsTest : public GameFixture {
 protected:
  void Begin() {
    StartPastTutorial();
    UseRecordingAudio();
    Seconds(2.5);  // the top bar, with the settings button, shows 2 s after a start past the tutorial
  }
  void UseRecordingAudio() { audio = RecordAudio(); }
  void TapObject(const char* name) {
    engine::GameObject* o = scene().FindDeep(name);
    ASSERT_NE(o, nullptr) << name;
    ASSERT_TRUE(o->activeInHierarchy()) << name;
    events().Tap(engine::CenterOf(o));
    Frames(1);
  }
  void OpenPanel() { TapObject("SettingsButton"); }
  Settings& settings() { return *Settings::Instance(); }
  float MusicVolume() { return settings().MusicAudioSource->volume; }
  float SoundVolume() { return settings().SoundAudioSource->volume; }

  engine::RecordingAudioBackend* audio = nullptr;
};

TEST_F(SettingsTest, AFreshInstallHasEverythingOn) {
  Begin();
  EXPECT_TRUE(settings().musicOn);
  EXPECT_TRUE(settings().soundOn);
  EXPECT_TRUE(settings().IsNotificationsEnable());
  EXPECT_FLOAT_EQ(MusicVolume(), 0.6f);
  EXPECT_FLOAT_EQ(SoundVolume(), 1);
  EXPECT_EQ(settings().MusicImage->sprite, settings().MusinOnSpr);
  EXPECT_TRUE(settings().NotificationCheckGO->activeSelf());
  EXPECT_FALSE(store.HasKey("MusicOn"));
}

TEST_F(SettingsTest, SwitchingMusicOffStoresOneAndMutesTheMusic) {
  Begin();
  OpenPanel();
  TapObject("MusicButton");
  EXPECT_FALSE(settings().musicOn);
  EXPECT_EQ(store.GetInt("MusicOn", -1), 1);
  EXPECT_FLOAT_EQ(MusicVolume(), 0);
  EXPECT_EQ(settings().MusicImage->sprite, settings().MusicOffSpr);
  EXPECT_EQ(audio->Count("oneshot", "ButtonClick"), 1);
  TapObject("MusicButton");
  EXPECT_EQ(store.GetInt("MusicOn", -1), 0);
  EXPECT_FLOAT_EQ(MusicVolume(), 0.6f);
}

TEST_F(SettingsTest, SoundOffSilencesEffectsAndSurvivesARestart) {
  Begin();
  OpenPanel();
  TapObject("SoundButton");
  EXPECT_EQ(store.GetInt("SoundOn", -1), 1);
  EXPECT_FLOAT_EQ(SoundVolume(), 0);
  Restart();
  UseRecordingAudio();
  Frames(1);
  EXPECT_FALSE(settings().soundOn);
  EXPECT_TRUE(settings().musicOn);
  EXPECT_FLOAT_EQ(SoundVolume(), 0);
  EXPECT_EQ(settings().SoundImage->sprite, settings().SoundOffSpr);
  SoundManager::Instance()->PlaySound(Sounds::BoxOpen);
  ASSERT_EQ(audio->Count("oneshot", "BoxOpen"), 1);
  EXPECT_FLOAT_EQ(audio->events.back().volume, 0);
}

TEST_F(SettingsTest, NotificationsSwitchHidesTheTick) {
  Begin();
  OpenPanel();
  TapObject("NotificationsButton");
  EXPECT_FALSE(settings().IsNotificationsEnable());
  EXPECT_EQ(store.GetInt("NotificationsOn", -1), 1);
  EXPECT_FALSE(settings().NotificationCheckGO->activeSelf());
}

TEST_F(SettingsTest, StoredSwitchesAreReadAtStart) {
  // Any value other than 0 means off.
  store.SetInt("MusicOn", 7);
  store.SetInt("NotificationsOn", 1);
  store.SetInt("SoundOn", 0);
  Begin();
  EXPECT_FALSE(settings().musicOn);
  EXPECT_TRUE(settings().soundOn);
  EXPECT_FALSE(settings().notificationsOn);
  EXPECT_FLOAT_EQ(MusicVolume(), 0);
  EXPECT_FALSE(settings().NotificationCheckGO->activeSelf());
}

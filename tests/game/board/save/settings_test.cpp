/*
 * Drives the settings panel by taps and drags in the running game scene, and checks each change
 * where it shows: the Settings fields, the audio source volumes, the sprites and texts, and the
 * preference store. The fixture starts a game past the tutorial and swaps in an audio backend that
 * records what is played. A test that needs stored values sets them before Begin(), because they
 * are read at the start, and Restart() then shows which choices outlive the run. The switches are
 * stored inverted, 0 for on and 1 for off, so a missing key and a stored 0 both leave a switch on.
 */
#include "game/board/save/settings.h"

#include <functional>
#include <memory>
#include <regex>
#include <string>

#include "engine/audio.h"
#include "engine/ui/event_system.h"
#include "game/board/sound/sound_manager.h"
#include "game/ui/amount_text.h"
#include "support/game_fixture.h"

class SettingsTest : public GameFixture {
 protected:
  void Begin() {
    StartPastTutorial();
    UseRecordingAudio();
    Seconds(2.5);  // the top bar, with the settings button, shows 2 s after a start past the tutorial
  }
  // The recorder belongs to one run: a test that checks sounds after Restart() calls this again,
  // so that `audio` points at the recorder of the new run.
  void UseRecordingAudio() { audio = RecordAudio(); }
  // Taps the centre of the named object as a player would, so the object must be visible in the
  // hierarchy and not merely exist. A failed ASSERT leaves only this helper, not the calling test,
  // whose later checks then run without the tap. The frame at the end lets the game react before
  // the caller looks.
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
  // Starting with the defaults must not write them: the key stays absent until the player uses the
  // switch.
  EXPECT_FALSE(store.HasKey("MusicOn"));
}

TEST_F(SettingsTest, SwitchingMusicOffStoresOneAndMutesTheMusic) {
  Begin();
  OpenPanel();
  TapObject("MusicButton");
  EXPECT_FALSE(settings().musicOn);
  // The fallback of -1 tells a missing key apart from both stored states, 0 and 1.
  EXPECT_EQ(store.GetInt("MusicOn", -1), 1);
  EXPECT_FLOAT_EQ(MusicVolume(), 0);
  EXPECT_EQ(settings().MusicImage->sprite, settings().MusicOffSpr);
  // Two taps have been recorded by now, on the settings button and on the music switch, and one
  // click is expected from the two together.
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
  // The two switches are stored apart, so turning the sound off must not carry over to the music.
  EXPECT_TRUE(settings().musicOn);
  EXPECT_FLOAT_EQ(SoundVolume(), 0);
  EXPECT_EQ(settings().SoundImage->sprite, settings().SoundOffSpr);
  SoundManager::Instance()->PlaySound(Sounds::BoxOpen);
  // An effect played while the sound is off still reaches the backend, only at volume 0. That is
  // why it is counted here, and why silence is checked on the volume of the last event.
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

// A finger pressed on the slider's rail at `from` and dragged to `to`, as shares of its width.
void DragAlong(engine::EventSystem& events, engine::GameObject* rail, float from, float to,
               const std::function<void()>& frame) {
  // The rail is measured once, before the press, so it must not move during the drag. A share maps
  // onto its width: on a rail at x 100 that is 200 wide, 0.25 gives x 150, at half the height.
  const engine::Rect r = rail->transform().DrawRect();
  auto at = [&r](float share) { return engine::Vec2{r.x + share * r.width, r.y + r.height / 2}; };
  events.PointerDown(0, at(from));
  frame();
  // Four equal moves with a frame after each, as a real drag would arrive. From 0.6 to 0.25 the
  // finger passes 0.5125, 0.425 and 0.3375 and ends on 0.25.
  for (int step = 1; step <= 4; ++step) {
    events.PointerMove(0, at(from + (to - from) * static_cast<float>(step) / 4));
    frame();
  }
  events.PointerUp(0, at(to));
  frame();
}

TEST_F(SettingsTest, AVolumeDraggedOnItsSliderIsHeardAndKeptAfterARestart) {
  Begin();
  OpenPanel();
  engine::GameObject* musicRail = scene().FindDeep("MusicVolumeSlider")->Find("Rail");
  engine::GameObject* soundRail = scene().FindDeep("SoundVolumeSlider")->Find("Rail");
  EXPECT_FLOAT_EQ(musicRail->GetComponent<engine::Slider>()->value(), 0.6f) << "the game's own volume";
  EXPECT_FLOAT_EQ(soundRail->GetComponent<engine::Slider>()->value(), 1);
  const auto frame = [this] { Frames(1); };

  DragAlong(events(), musicRail, 0.6f, 0.25f, frame);
  EXPECT_NEAR(MusicVolume(), 0.25f, 1e-4);
  EXPECT_NEAR(store.GetFloat(Settings::kMusicVolumeKey, -1), 0.25f, 1e-4);
  EXPECT_TRUE(settings().musicOn) << "moving the volume leaves the switch alone";
  EXPECT_FALSE(store.HasKey(Settings::kMusicKey));
  // The press lands at 0.9 while the slider stands at 1, so the value has to follow the finger's
  // place on the rail. A drag counted from the old value would end at 0.6 instead of 0.5.
  DragAlong(events(), soundRail, 0.9f, 0.5f, frame);
  SoundManager::Instance()->PlaySound(Sounds::BoxOpen);
  ASSERT_GE(audio->Count("oneshot", "BoxOpen"), 1);
  EXPECT_NEAR(audio->events.back().volume, 0.5f, 1e-4);

  // Off is silent whatever the volume, and on again plays at the chosen one.
  TapObject("MusicButton");
  EXPECT_FLOAT_EQ(MusicVolume(), 0);
  TapObject("MusicButton");
  EXPECT_NEAR(MusicVolume(), 0.25f, 1e-4);

  Restart();
  Frames(1);
  EXPECT_NEAR(MusicVolume(), 0.25f, 1e-4);
  EXPECT_NEAR(SoundVolume(), 0.5f, 1e-4);
  EXPECT_NEAR(settings().MusicSlider->value(), 0.25f, 1e-4);
}

TEST_F(SettingsTest, TheChosenNotationRewritesTheAmountsShownAndIsKept) {
  store.SetString("TotalCoins", "10700000");
  Begin();
  engine::Text* coins = scene().FindDeep("TotalCoinsText")->GetComponent<engine::Text>();
  EXPECT_EQ(coins->text, "10.70 M");
  OpenPanel();
  TapObject("ScientificButton");
  EXPECT_EQ(coins->text, "1.07e7") << "rewritten at once";
  EXPECT_EQ(store.GetInt(Settings::kNotationKey, -1), 1);
  TapObject("EngineeringButton");
  EXPECT_EQ(coins->text, "10.7e6");
  EXPECT_EQ(store.GetInt(Settings::kNotationKey, -1), 2);
  // Hidden texts too, such as the upgrades' prices, written only when they change.
  int hiddenLarge = 0;
  // The true argument includes inactive objects. The pattern looks for a digit, a space and a
  // letter, which finds "10.70 M" but not "10.7e6".
  for (const ui::AmountText* kept : scene().FindObjectsOfType<ui::AmountText>(true)) {
    const std::string& text = kept->gameObject()->GetComponent<engine::Text>()->text;
    EXPECT_FALSE(std::regex_search(text, std::regex("[0-9] [A-Za-z]"))) << text << " still has its suffix";
    if (!kept->gameObject()->activeInHierarchy() && text.find('e') != std::string::npos) ++hiddenLarge;
  }
  // Without this the loop could pass while checking no hidden large amount at all.
  EXPECT_GT(hiddenLarge, 0) << "some hidden text shows a large amount";

  Restart();
  Seconds(2.5);
  // The text is looked up again, since `coins` points into the scene from before the restart.
  EXPECT_EQ(scene().FindDeep("TotalCoinsText")->GetComponent<engine::Text>()->text, "10.7e6");
  TapObject("SettingsButton");
  TapObject("SuffixesButton");
  EXPECT_EQ(scene().FindDeep("TotalCoinsText")->GetComponent<engine::Text>()->text, "10.70 M");
  EXPECT_EQ(store.GetInt(Settings::kNotationKey, -1), 0);
}

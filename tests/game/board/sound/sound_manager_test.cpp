/*
 * Plays effects by number and by name and reads the outcome from a recording audio backend.
 * Effects arrive there as "oneshot" events, while the loading loop is a "play" event with a voice
 * that lasts until it is stopped. Names are matched without regard to case but otherwise exactly,
 * and what matches nothing stays silent. The recording is emptied after the start, so each test
 * counts only its own sounds.
 */
#include "game/board/sound/sound_manager.h"

#include <memory>
#include <string>

#include "engine/audio.h"
#include "support/case_name.h"
#include "support/game_fixture.h"

class SoundManagerTest : public GameFixture {
 protected:
  void SetUp() override {
    StartPastTutorial();
    audio = RecordAudio();
    // A frame runs before the clearing, so that sounds from the start do not end up in the counts.
    Frames(1);
    audio->events.clear();
  }
  SoundManager& sounds() { return *SoundManager::Instance(); }
  // Each comparison adds 1 or 0, so other kinds of events, such as the loop's "play", are left
  // out.
  int OneShots() const {
    int n = 0;
    for (const auto& e : audio->events) n += e.kind == "oneshot";
    return n;
  }

  engine::RecordingAudioBackend* audio = nullptr;
};

TEST_F(SoundManagerTest, EveryEffectPlaysTheClipOfItsNameExceptTheCoinTick) {
  for (int32_t i = 0; i < kSoundsCount; ++i) {
    audio->events.clear();
    const auto s = static_cast<Sounds>(i);
    sounds().PlaySound(s);
    // The coin tick is a valid effect that PlaySound deliberately passes over.
    if (s == Sounds::CoinProduce) {
      EXPECT_EQ(OneShots(), 0);
      continue;
    }
    ASSERT_EQ(OneShots(), 1) << SoundName(s);
    EXPECT_EQ(audio->events.back().clip, SoundName(s));
  }
}

TEST_F(SoundManagerTest, TheSameEffectTwiceInOneFrameOverlaps) {
  sounds().PlaySound(Sounds::MinionMerge);
  sounds().PlaySound(Sounds::MinionMerge);
  EXPECT_EQ(audio->Count("oneshot", "MinionMerge"), 2);
}

TEST_F(SoundManagerTest, NumbersOutsideTheEnumerationPlayNothing) {
  // One below the first value and one past the last, the two nearest numbers that name no effect.
  sounds().PlaySound(static_cast<Sounds>(-1));
  sounds().PlaySound(static_cast<Sounds>(kSoundsCount));
  EXPECT_EQ(OneShots(), 0);
}

struct NamedSoundCase {
  const char* text;
  const char* clip;  // nullptr: nothing plays
};

class SoundByNameTest : public SoundManagerTest, public ::testing::WithParamInterface<NamedSoundCase> {};

TEST_P(SoundByNameTest, PlaysTheEffectOfTheNameIgnoringCase) {
  const NamedSoundCase c = GetParam();
  sounds().PlaySound(std::string(c.text));
  if (c.clip == nullptr) {
    EXPECT_EQ(OneShots(), 0);
    return;
  }
  ASSERT_EQ(OneShots(), 1);
  EXPECT_EQ(audio->events.back().clip, c.clip);
  EXPECT_FALSE(log.Contains("Unknown sound: " + std::string(c.text)));
}

// "coinproduce" is a known name whose effect is silent, which differs from an unknown name. Apart
// from case, the spelling must be that of the clip.
INSTANTIATE_TEST_SUITE_P(Names, SoundByNameTest,
                         ::testing::Values(NamedSoundCase{"buttonclick", "ButtonClick"},
                                           NamedSoundCase{"ButtonClick", "ButtonClick"},
                                           NamedSoundCase{"DROPEVENTBOX", "DropEventBox"},
                                           NamedSoundCase{"succesfulpurchase", "SuccesfulPurchase"},
                                           NamedSoundCase{"coinproduce", nullptr}),
                         [](const auto& info) { return CaseName(info.param.text); });

TEST_F(SoundManagerTest, AnUnknownNameIsLoggedAndPlaysNothing) {
  // A trailing space is not trimmed, and the loop's clip is not an effect name. The log is cleared
  // for each name, so an earlier line cannot satisfy the check.
  for (const char* name : {"Explosion", "", "ButtonClick ", "MintLoading"}) {
    log.Clear();
    sounds().PlaySound(std::string(name));
    EXPECT_TRUE(log.Contains("Unknown sound: " + std::string(name))) << name;
  }
  EXPECT_EQ(OneShots(), 0);
}

TEST_F(SoundManagerTest, TheLoadingLoopRunsUntilStopped) {
  sounds().StartPlayMintLoading();
  ASSERT_EQ(audio->Count("play", "MintLoading"), 1);
  // The voice number is taken from the start event, to ask about this very playback after the
  // stop.
  const int voice = audio->events.back().voice;
  EXPECT_TRUE(audio->IsPlaying(voice));
  sounds().StopPlayMintLoading();
  EXPECT_FALSE(audio->IsPlaying(voice));
  EXPECT_FALSE(sounds().audioSource->loop);
}

#include "desktop/audio_mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace desktop {
namespace {

constexpr int kRate = 1000;

// A clip of `count` samples all at `level`.
std::shared_ptr<const SoundClip> Flat(int count, int16_t level, int rate = kRate) {
  auto c = std::make_shared<SoundClip>();
  c->sampleRate = rate;
  c->samples.assign(static_cast<size_t>(count), level);
  return c;
}

std::vector<int16_t> Mix(AudioMixer& m, int frames, int channels = 1) {
  std::vector<int16_t> out(static_cast<size_t>(frames * channels), 12345);
  m.Mix(out.data(), frames, channels);
  return out;
}

int16_t Expected(double level) { return static_cast<int16_t>(std::lround(level * AudioMixer::kMasterGain * 32767)); }

TEST(AudioMixer, OneShotsOverlapAndAddUp) {
  AudioMixer m(kRate);
  m.AddClip("click", Flat(100, 8192));
  m.PlayOneShot("click", 1, 1);
  m.PlayOneShot("click", 1, 1);
  const auto out = Mix(m, 10);
  EXPECT_NEAR(out[5], Expected(0.5), 2);
}

TEST(AudioMixer, ScalesByVolumeAndWritesEveryChannel) {
  struct Case {
    float volume;
    double level;
  };
  for (const Case c : {Case{1, 0.5}, Case{0.5f, 0.25}, Case{0, 0}, Case{2, 0.5}}) {
    AudioMixer m(kRate);
    m.AddClip("tone", Flat(100, 16384));
    m.Play("tone", c.volume, 1, false);
    const auto out = Mix(m, 10, 2);
    EXPECT_NEAR(out[6], Expected(c.level), 2) << c.volume;
    EXPECT_EQ(out[6], out[7]) << c.volume;
  }
}

TEST(AudioMixer, PitchChangesHowFastAClipPlays) {
  struct Case {
    float pitch;
    int clipRate;
    int framesUntilDone;
  };
  // 100 samples: at pitch 2 they last 50 output frames; a clip at half the output rate lasts twice as long.
  for (const Case c : {Case{1, kRate, 100}, Case{2, kRate, 50}, Case{0.5f, kRate, 200}, Case{1, kRate / 2, 200}}) {
    AudioMixer m(kRate);
    m.AddClip("tone", Flat(100, 8000, c.clipRate));
    const int voice = m.Play("tone", 1, c.pitch, false);
    Mix(m, c.framesUntilDone - 2);
    EXPECT_TRUE(m.IsPlaying(voice)) << c.pitch << " " << c.clipRate;
    Mix(m, 4);
    EXPECT_FALSE(m.IsPlaying(voice)) << c.pitch << " " << c.clipRate;
  }
}

TEST(AudioMixer, LoopsUntilStopped) {
  AudioMixer m(kRate);
  m.AddClip("music", Flat(10, 8000));
  const int voice = m.Play("music", 1, 1, true);
  const auto out = Mix(m, 1000);
  EXPECT_TRUE(m.IsPlaying(voice));
  EXPECT_NE(out[999], 0);
  m.Stop(voice);
  EXPECT_FALSE(m.IsPlaying(voice));
  EXPECT_EQ(Mix(m, 5)[0], 0);
}

TEST(AudioMixer, SetVoiceChangesVolumeAndPitchOfAPlayingVoice) {
  AudioMixer m(kRate);
  m.AddClip("music", Flat(10, 16384));
  const int voice = m.Play("music", 1, 1, true);
  m.SetVoice(voice, 0.5f, 1);
  EXPECT_NEAR(Mix(m, 5)[2], Expected(0.25), 2);
}

TEST(AudioMixer, MusicAskedForBeforeItsClipIsMadeStartsWhenItArrives) {
  AudioMixer m(kRate);
  m.Expect("music");
  const int voice = m.Play("music", 1, 1, true);
  ASSERT_NE(voice, 0);
  EXPECT_TRUE(m.IsPlaying(voice));
  EXPECT_EQ(Mix(m, 5)[0], 0);
  m.AddClip("music", Flat(10, 16384));
  EXPECT_NEAR(Mix(m, 5)[0], Expected(0.5), 2);
}

TEST(AudioMixer, UnknownClipsPlayNothing) {
  AudioMixer m(kRate);
  EXPECT_EQ(m.Play("nothing", 1, 1, true), 0);
  m.PlayOneShot("nothing", 1, 1);
  EXPECT_EQ(m.voiceCount(), 0u);
}

TEST(AudioMixer, LoudMixesClipInsteadOfWrappingAround) {
  AudioMixer m(kRate);
  m.AddClip("loud", Flat(100, 30000));
  for (int i = 0; i < 4; ++i) m.PlayOneShot("loud", 1, 1);
  EXPECT_EQ(Mix(m, 5)[0], 32767);
}

TEST(AudioMixer, TooManyOneShotsDropTheOldest) {
  AudioMixer m(kRate);
  m.AddClip("click", Flat(1000, 100));
  m.AddClip("music", Flat(1000, 100));
  const int music = m.Play("music", 1, 1, true);
  for (size_t i = 0; i < AudioMixer::kMaxVoices * 2; ++i) m.PlayOneShot("click", 1, 1);
  EXPECT_EQ(m.voiceCount(), AudioMixer::kMaxVoices);
  EXPECT_TRUE(m.IsPlaying(music));
}

}  // namespace
}  // namespace desktop

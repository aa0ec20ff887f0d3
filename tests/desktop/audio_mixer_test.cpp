#include "desktop/audio_mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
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
  m.AddClip("clack", Flat(100, 8192));
  m.PlayOneShot("click", 1, 1);
  m.PlayOneShot("clack", 1, 1);
  const auto out = Mix(m, 10);
  EXPECT_NEAR(out[5], Expected(0.5), 2);
}

// The same sound asked for twice before it is heard (two features reacting to one tap) plays once;
// once it has sounded for a moment, it may start again over itself.
TEST(AudioMixer, TheSameClipStartsOnceInOneFrame) {
  AudioMixer m(kRate);
  m.AddClip("speech", Flat(1000, 8192));
  m.PlayOneShot("speech", 1, 1);
  m.PlayOneShot("speech", 1, 1);
  EXPECT_EQ(m.voiceCount(), 1u);
  EXPECT_NEAR(Mix(m, 10)[5], Expected(0.25), 2);
  Mix(m, 100);  // 0.11 s later
  m.PlayOneShot("speech", 1, 1);
  EXPECT_EQ(m.voiceCount(), 2u);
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

int16_t Ceiling() { return static_cast<int16_t>(std::lround(AudioMixer::kLimit * 32767)); }

int PeakOf(const std::vector<int16_t>& out) {
  int peak = 0;
  for (int16_t s : out) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

// Identical loud clips in one frame, and a dense mix of many loud clips: the limiter keeps every
// sample under full scale, with no wrap-around to the other sign, and the mix stays loud.
TEST(AudioMixer, NoMixClips) {
  {
    AudioMixer m(kRate);
    m.AddClip("loud", Flat(100, 30000));
    for (int i = 0; i < 4; ++i) m.PlayOneShot("loud", 1, 1);
    const auto out = Mix(m, 50);
    EXPECT_LE(PeakOf(out), Ceiling());
    EXPECT_GT(out[0], 0);
  }
  {
    AudioMixer m(kRate);
    for (size_t i = 0; i < AudioMixer::kMaxVoices; ++i) {
      const std::string name = "clip" + std::to_string(i);
      auto c = std::make_shared<SoundClip>();
      c->sampleRate = kRate;
      for (int k = 0; k < 2000; ++k)  // square waves of different periods, all near full scale
        c->samples.push_back(static_cast<int16_t>(((k / static_cast<int>(3 + i)) % 2 ? 1 : -1) * 28000));
      m.AddClip(name, c);
      m.PlayOneShot(name, 1, 1);
    }
    const auto out = Mix(m, 2000, 2);
    EXPECT_LE(PeakOf(out), Ceiling());
    EXPECT_GT(PeakOf(out), Ceiling() / 2);
  }
}

TEST(AudioMixer, TooManyOneShotsDropTheOldest) {
  AudioMixer m(kRate);
  m.AddClip("click", Flat(1000, 100));
  m.AddClip("music", Flat(1000, 100));
  const int music = m.Play("music", 1, 1, true);
  for (size_t i = 0; i < AudioMixer::kMaxVoices * 2; ++i) {
    m.AddClip("click" + std::to_string(i), Flat(1000, 100));
    m.PlayOneShot("click" + std::to_string(i), 1, 1);
  }
  EXPECT_EQ(m.voiceCount(), AudioMixer::kMaxVoices);
  EXPECT_TRUE(m.IsPlaying(music));
}

}  // namespace
}  // namespace desktop

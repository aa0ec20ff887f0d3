/*
 * Synthesises clips by name and measures their samples: length, loudness, peak, fade at the end
 * and the join of the music loop. No audio device is needed, since the clips are plain 16-bit
 * sample arrays. Names are matched exactly, and an unknown one yields an empty clip.
 */
#include "desktop/audio/sound_synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

namespace desktop {
namespace {

// The game's effect names, in the order of their values.
const std::vector<std::string> kEffects = {
    "Clicker",
    "MinionMerge",
    "BoxOpen",
    "NewMinionDiscovered",
    "PutMinionIntoCell",
    "OpenPanel",
    "ClosePanel",
    "ButtonClick",
    "DoubleProductionWatched",
    "DropBox",
    "CoinProduce",
    "ShowSpeech",
    "OnMinionBuy",
    "StartDragMinion",
    "SuccesfulPurchase",
    "OnLevelUp",
    "GotGift",
    "OpenGiftPanel",
    "OpenRateMe",
    "AchievementUnlocked",
    "AchievementGetReward",
    "OpenStarterPack",
    "GotNewMinion",
    "Swipe",
    "NotEnough",
    "DropEventBox",
};

// Clips the game plays with looping on.
const std::set<std::string> kLoops = {"music", "MintLoading"};

// The peak is an int because the magnitude of -32768 does not fit in int16_t.
int Peak(const SoundClip& clip) {
  int peak = 0;
  for (int16_t s : clip.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

double Rms(const SoundClip& clip) {
  // Squares reach about 1.07 billion, so two loud samples could overflow an int sum; a double
  // holds the total for a whole clip.
  double sum = 0;
  for (int16_t s : clip.samples) sum += static_cast<double>(s) * s;
  return clip.samples.empty() ? 0 : std::sqrt(sum / clip.samples.size());
}

TEST(SoundSynth, KnowsEveryEffectAndTheMusic) {
  const std::vector<std::string> all = SoundSynth::AllNames();
  const std::set<std::string> names(all.begin(), all.end());
  // The set drops repeats, so equal sizes mean that no name is listed twice.
  EXPECT_EQ(names.size(), all.size());
  for (const std::string& effect : kEffects) {
    EXPECT_TRUE(names.contains(effect)) << effect;
    EXPECT_TRUE(SoundSynth::Known(effect)) << effect;
  }
  EXPECT_TRUE(names.contains("music"));
  EXPECT_TRUE(SoundSynth::Known("music"));
}

TEST(SoundSynth, EveryClipIsAudibleOfPlausibleLengthAndUnclipped) {
  for (const std::string& name : SoundSynth::AllNames()) {
    SCOPED_TRACE(name);
    const SoundClip clip = SoundSynth::Synthesize(name);
    EXPECT_EQ(clip.sampleRate, 44100);
    if (name == "music") {
      EXPECT_GE(clip.Seconds(), 20.0);
      EXPECT_LE(clip.Seconds(), 30.0);
    } else {
      EXPECT_GE(clip.Seconds(), 0.03);
      EXPECT_LE(clip.Seconds(), 3.0);
    }
    EXPECT_GT(Rms(clip), 300.0);
    // Peaks sit near -3 dB of full scale: loud, with headroom, never clipped.
    EXPECT_GE(Peak(clip), 21000);
    EXPECT_LE(Peak(clip), 23500);
  }
}

TEST(SoundSynth, OneShotEffectsFadeOutWithoutAClick) {
  for (const std::string& name : SoundSynth::AllNames()) {
    // Loops are meant to run on from their end into their start, so they need no fade.
    if (kLoops.contains(name)) continue;
    SCOPED_TRACE(name);
    const SoundClip clip = SoundSynth::Synthesize(name);
    // At 44,100 samples a second this is 88 samples.
    const size_t tail = static_cast<size_t>(clip.sampleRate / 500);  // the last 2 ms
    ASSERT_GT(clip.samples.size(), tail);
    for (size_t i = clip.samples.size() - tail; i < clip.samples.size(); ++i) {
      // For a peak of 23,000 each of these samples must stay below 460, too quiet a cut-off to be
      // heard as a click.
      ASSERT_LT(std::abs(static_cast<int>(clip.samples[i])), Peak(clip) / 50) << "sample " << i;
    }
  }
}

TEST(SoundSynth, MusicLoopHasNoSeam) {
  const SoundClip music = SoundSynth::Synthesize("music");
  ASSERT_GT(music.samples.size(), 2u);
  int largestStep = 0;
  for (size_t i = 1; i < music.samples.size(); ++i) {
    largestStep = std::max(largestStep, std::abs(music.samples[i] - music.samples[i - 1]));
  }
  // When the loop wraps, playback jumps from the last sample to the first. That jump may be at
  // most half the largest step found inside the music, so it does not stand out.
  const int seam = std::abs(music.samples.front() - music.samples.back());
  EXPECT_LE(seam, largestStep / 2);
}

TEST(SoundSynth, UnknownNameGivesEmptyClip) {
  // "Music" differs in case and "ButtonClick " in a trailing space; neither may match a known
  // name.
  for (const char* name : {"nope", "", "Music", "ButtonClick "}) {
    EXPECT_FALSE(SoundSynth::Known(name)) << name;
    EXPECT_TRUE(SoundSynth::Synthesize(name).samples.empty()) << name;
  }
}

TEST(SoundSynth, SynthesisIsRepeatable) {
  // Two separate runs must agree sample for sample, so synthesis may not depend on the time or on
  // unseeded randomness.
  EXPECT_EQ(SoundSynth::Synthesize("BoxOpen").samples, SoundSynth::Synthesize("BoxOpen").samples);
}

TEST(SoundSynth, EffectsSoundDifferent) {
  const SoundClip merge = SoundSynth::Synthesize("MinionMerge");
  const SoundClip drop = SoundSynth::Synthesize("DropBox");
  EXPECT_NE(merge.samples, drop.samples);
  EXPECT_NE(merge.samples.size(), drop.samples.size());
}

}  // namespace
}  // namespace desktop

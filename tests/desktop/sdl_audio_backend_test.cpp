#include "desktop/sdl_audio_backend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "desktop/audio/sound_synth.h"
#include "engine/log.h"

namespace desktop {
namespace {

// Each test picks SDL's audio driver by name before the audio subsystem starts.
class SdlAudioBackendTest : public ::testing::Test {
 protected:
  void UseDriver(const char* name) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    setenv("SDL_AUDIODRIVER", name, 1);
  }
  void TearDown() override {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    unsetenv("SDL_AUDIODRIVER");
  }
  engine::LogCapture log;
};

TEST_F(SdlAudioBackendTest, PlaysTheSynthesisedClipsOnADevice) {
  UseDriver("dummy");  // SDL's silent device still runs the mixer
  auto audio = SdlAudioBackend::Open();
  ASSERT_TRUE(audio);
  // Music asked for at once plays as soon as it is made.
  const int music = audio->Play("music", 0.6f, 1, true);
  EXPECT_NE(music, 0);
  audio->WaitForClips();
  for (const std::string& name : SoundSynth::AllNames()) EXPECT_TRUE(audio->mixer().HasClip(name)) << name;
  EXPECT_TRUE(audio->IsPlaying(music));
  audio->SetVoice(music, 0.3f, 1.2f);
  audio->PlayOneShot(SoundSynth::AllNames().front(), 1, 1);
  audio->SetPaused(true);
  audio->SetPaused(false);
  audio->Stop(music);
  EXPECT_FALSE(audio->IsPlaying(music));
  EXPECT_EQ(audio->Play("no such clip", 1, 1, true), 0);
}

TEST_F(SdlAudioBackendTest, WithoutADeviceTheGameIsSilentAndSaysSoOnce) {
  UseDriver("no-such-driver");
  EXPECT_FALSE(SdlAudioBackend::Open());
  const auto lines = log.Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines.front().starts_with("No audio device, playing without sound: ")) << lines.front();
}

}  // namespace
}  // namespace desktop

// The game's sound through an SDL audio device. The clips are synthesised on a worker at start,
// so the first frame does not wait for them; music asked for early starts once its clip is made.
#pragma once

#include <SDL.h>

#include <atomic>
#include <memory>
#include <thread>

#include "desktop/audio_mixer.h"
#include "engine/audio.h"

namespace desktop {

class SdlAudioBackend : public engine::AudioBackend {
 public:
  // nullptr and one log line when there is no audio device: the game then plays in silence.
  static std::unique_ptr<SdlAudioBackend> Open();
  ~SdlAudioBackend() override;

  void PlayOneShot(const std::string& clip, float volume, float pitch) override;
  int Play(const std::string& clip, float volume, float pitch, bool loop) override;
  void Stop(int voice) override;
  void SetVoice(int voice, float volume, float pitch) override;
  bool IsPlaying(int voice) const override;

  // Silence while the game is paused (minimised or in the background); the voices keep their place.
  void SetPaused(bool paused);
  // Waits until every clip is synthesised (tests and benchmarks).
  void WaitForClips();
  AudioMixer& mixer() { return *mixer_; }

 private:
  SdlAudioBackend() = default;
  static void Callback(void* self, Uint8* stream, int bytes);
  void SynthesizeAll();

  SDL_AudioDeviceID device_ = 0;
  int channels_ = 1;
  std::unique_ptr<AudioMixer> mixer_;
  std::atomic<bool> stopping_{false};
  std::thread synth_;
};

}  // namespace desktop

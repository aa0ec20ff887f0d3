/*
 * Connects the engine's audio calls to an AudioMixer that an SDL device drains. Three threads meet
 * at the mixer: callers of Play and its relatives, the worker that adds synthesised clips, and
 * SDL's audio thread in Callback. Open builds them in a fixed order and the destructor takes them
 * down so that the mixer outlives both other threads.
 */
#include "desktop/sdl_audio_backend.h"

#include <algorithm>

#include "desktop/audio/sound_synth.h"
#include "engine/log.h"
#include "engine/pcm_clips.h"

namespace desktop {

namespace {
constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;  // about 23 ms: short enough for a tap's click
}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
  if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    engine::Log::Warning(std::string("No audio device, playing without sound: ") + SDL_GetError());
    return nullptr;
  }
  // The device and the worker both hold this raw pointer. Moving the unique_ptr out to the caller
  // does not move the object, so the pointer stays valid.
  std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
  SDL_AudioSpec want{};
  want.freq = kRate;
  want.format = AUDIO_S16SYS;
  want.channels = kChannels;
  want.samples = kBufferFrames;
  want.callback = &SdlAudioBackend::Callback;
  want.userdata = backend.get();
  SDL_AudioSpec got{};
  backend->device_ =
      SDL_OpenAudioDevice(nullptr, 0, &want, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (backend->device_ == 0) {
    engine::Log::Warning(std::string("No audio device, playing without sound: ") + SDL_GetError());
    return nullptr;
  }
  // The device starts paused: the callback runs only once the mixer exists.
  backend->channels_ = std::max<int>(1, got.channels);
  backend->mixer_ = std::make_unique<AudioMixer>(got.freq);
  // All names are announced before the worker starts and before sound can be asked for, so the
  // mixer can tell a clip still to come from an unknown one.
  for (const std::string& name : SoundSynth::AllNames()) backend->mixer_->Expect(name);
  backend->synth_ = std::thread([b = backend.get()] { b->SynthesizeAll(); });
  SDL_PauseAudioDevice(backend->device_, 0);
  return backend;
}

// Joining first ends the use of the mixer by the worker, and closing the device ends the
// callbacks; only then are the members destroyed. Both tests matter when Open gave up half way.
SdlAudioBackend::~SdlAudioBackend() {
  stopping_ = true;
  if (synth_.joinable()) synth_.join();
  if (device_ != 0) SDL_CloseAudioDevice(device_);
}

void SdlAudioBackend::SynthesizeAll() {
  // Short effects first; the long music track last.
  std::vector<std::string> names = SoundSynth::AllNames();
  std::stable_partition(names.begin(), names.end(), [](const std::string& n) { return n != "music"; });
  for (const std::string& name : names) {
    // Looked at between clips only, so shutting down may wait for the one being made.
    if (stopping_) return;
    mixer_->AddClip(name, std::make_shared<const SoundClip>(SoundSynth::Synthesize(name)));
  }
}

void SdlAudioBackend::SetPaused(bool paused) { SDL_PauseAudioDevice(device_, paused ? 1 : 0); }

void SdlAudioBackend::WaitForClips() {
  // A thread can be joined once; the test makes a second call, and the destructor's later one, do
  // nothing.
  if (synth_.joinable()) synth_.join();
}

void SdlAudioBackend::Callback(void* self, Uint8* stream, int bytes) {
  auto* backend = static_cast<SdlAudioBackend*>(self);
  auto* out = reinterpret_cast<int16_t*>(stream);
  // Bytes to frames: two bytes a sample, then one sample per channel. 4096 bytes in stereo are
  // 1024 frames.
  backend->mixer_->Mix(out, bytes / 2 / backend->channels_, backend->channels_);
}

void SdlAudioBackend::PlayOneShot(const std::string& clip, float volume, float pitch) {
  mixer_->PlayOneShot(clip, volume, pitch);
}
int SdlAudioBackend::Play(const std::string& clip, float volume, float pitch, bool loop) {
  // Sound made while the game runs (a promotion video's track) joins the mixer when first played.
  if (!mixer_->HasClip(clip))
    if (std::shared_ptr<const engine::PcmClip> pcm = engine::PcmClips::Find(clip)) {
      auto made = std::make_shared<SoundClip>();
      made->sampleRate = pcm->sampleRate;
      made->samples = pcm->samples;
      mixer_->AddClip(clip, std::move(made));
    }
  return mixer_->Play(clip, volume, pitch, loop);
}
void SdlAudioBackend::Stop(int voice) { mixer_->Stop(voice); }
void SdlAudioBackend::SetVoice(int voice, float volume, float pitch) { mixer_->SetVoice(voice, volume, pitch); }
bool SdlAudioBackend::IsPlaying(int voice) const { return mixer_->IsPlaying(voice); }

}  // namespace desktop

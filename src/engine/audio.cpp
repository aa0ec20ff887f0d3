/*
 * Holds a backend that makes no sound but records each call, and a source that plays through the
 * current engine's backend. A source has at most one voice at a time: Play stores its number,
 * Update sends changes to it and Stop gives it up. Voice 0 means none.
 */
#include "engine/audio.h"

#include <algorithm>

#include "engine/engine.h"

namespace engine {

void RecordingAudioBackend::PlayOneShot(const std::string& clip, float volume, float pitch) {
  events.push_back({"oneshot", clip, volume, pitch, 0});
}
int RecordingAudioBackend::Play(const std::string& clip, float volume, float pitch, bool loop) {
  // Counting starts at 1, since a source takes 0 for no voice.
  int v = ++next_;
  events.push_back({"play", clip, volume, pitch, v});
  // Nothing here tells when a clip would end, so only loops are reported as playing, until they
  // are stopped.
  if (loop) playing_.push_back(v);
  return v;
}
void RecordingAudioBackend::Stop(int voice) {
  events.push_back({"stop", "", 0, 0, voice});
  std::erase(playing_, voice);
}
void RecordingAudioBackend::SetVoice(int voice, float volume, float pitch) {
  events.push_back({"set", "", volume, pitch, voice});
}
bool RecordingAudioBackend::IsPlaying(int voice) const {
  return std::find(playing_.begin(), playing_.end(), voice) != playing_.end();
}
int RecordingAudioBackend::Count(const std::string& kind, const std::string& clip) const {
  return static_cast<int>(
      std::count_if(events.begin(), events.end(), [&](const Event& e) { return e.kind == kind && e.clip == clip; }));
}

void AudioSource::Start() {
  if (playOnAwake) Play();
}

void AudioSource::Play() {
  // Stops the old voice first, so it is not left sounding without an owner. With an empty clip,
  // Play only stops.
  Stop();
  if (clip.empty()) return;
  voice_ = Engine::Current().audio().Play(clip, EffectiveVolume(), pitch, loop);
  sentVolume_ = EffectiveVolume();
  sentPitch_ = pitch;
}

void AudioSource::Stop() {
  // A source may be stopped when there is no engine; the voice is then just forgotten.
  if (voice_ && Engine::HasCurrent()) Engine::Current().audio().Stop(voice_);
  voice_ = 0;
}

void AudioSource::PlayOneShot(const std::string& oneShotClip, float volumeScale) {
  if (mute || oneShotClip.empty()) return;
  // A one-shot gives back no voice, so Stop and later volume changes do not reach it. A volume of
  // 0.5 with a scale of 0.5 plays at 0.25.
  Engine::Current().audio().PlayOneShot(oneShotClip, volume * volumeScale, pitch);
}

bool AudioSource::isPlaying() const { return voice_ && Engine::Current().audio().IsPlaying(voice_); }

void AudioSource::Update() {
  if (!voice_) return;
  // Compares with the values last sent, so an unchanged voice costs no backend call.
  if (EffectiveVolume() != sentVolume_ || pitch != sentPitch_) {
    Engine::Current().audio().SetVoice(voice_, EffectiveVolume(), pitch);
    sentVolume_ = EffectiveVolume();
    sentPitch_ = pitch;
  }
}

}  // namespace engine

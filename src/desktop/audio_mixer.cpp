/*
 * Sums the playing voices into interleaved 16-bit output, resampling each by linear interpolation
 * and limiting the peaks. The public methods here take the mutex; Start, MakeRoom, JustStarted and
 * Limit expect it to be held already, and locking it again would deadlock. A voice may start on an
 * expected clip and then waits, silent and at position 0, until AddClip hands it over. Mix
 * advances the positions and removes voices that have run out.
 */
#include "desktop/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace desktop {

namespace {
constexpr float kMaxPitch = 4;
float Volume(float v) { return std::clamp(v, 0.f, 1.f); }
float Pitch(float p) { return std::clamp(p, 0.f, kMaxPitch); }
}  // namespace

void AudioMixer::Expect(const std::string& name) {
  std::lock_guard lock(mutex_);
  expected_.insert(name);
}

void AudioMixer::AddClip(const std::string& name, std::shared_ptr<const SoundClip> clip) {
  std::lock_guard lock(mutex_);
  expected_.erase(name);
  clips_[name] = clip;
  // Only waiting voices receive the clip; one already playing an older clip of this name keeps it
  // alive through its own pointer.
  for (Voice& v : voices_)
    if (!v.clip && v.clipName == name) v.clip = clip;
}

bool AudioMixer::HasClip(const std::string& name) const {
  std::lock_guard lock(mutex_);
  return clips_.contains(name);
}

void AudioMixer::PlayOneShot(const std::string& clip, float volume, float pitch) {
  std::lock_guard lock(mutex_);
  // A one-shot is of the moment: if its clip is not made yet, it is skipped rather than late.
  if (!clips_.contains(clip) || JustStarted(clip)) return;
  Start(clip, volume, pitch, false, true);
}

bool AudioMixer::JustStarted(const std::string& clip) const {
  return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) {
    // Position counts clip samples, so the window shrinks with pitch: at pitch 2 it passes in
    // 0.015 s of output.
    if (!v.oneShot || v.clipName != clip || !v.clip || v.clip->sampleRate <= 0) return false;
    return v.position / v.clip->sampleRate <= kSameMomentSeconds;
  });
}

float AudioMixer::Limit(float sample) {
  const float level = std::fabs(sample) * gain_;
  // The gain drops within the same sample: a sample of 1.9 at gain 1 sets the gain to 0.5 and
  // leaves as 0.95.
  if (level > kLimit) gain_ = kLimit / std::fabs(sample);
  const float out = sample * gain_;
  // Release: the gain climbs back towards 1 over kReleaseSeconds.
  gain_ = std::min(1.f, gain_ + (1 - gain_) / (kReleaseSeconds * static_cast<float>(outputRate_)) * 4);
  return std::clamp(out, -kLimit, kLimit);
}

int AudioMixer::Play(const std::string& clip, float volume, float pitch, bool loop) {
  std::lock_guard lock(mutex_);
  if (!clips_.contains(clip) && !expected_.contains(clip)) return 0;
  return Start(clip, volume, pitch, loop, false);
}

int AudioMixer::Start(const std::string& clip, float volume, float pitch, bool loop, bool oneShot) {
  MakeRoom();
  Voice v;
  // Incrementing first makes the first id 1, which leaves 0 free as Play's failure result.
  v.id = ++nextId_;
  v.clipName = clip;
  if (auto it = clips_.find(clip); it != clips_.end()) v.clip = it->second;
  v.volume = Volume(volume);
  v.pitch = Pitch(pitch);
  v.loop = loop;
  v.oneShot = oneShot;
  voices_.push_back(std::move(v));
  return voices_.back().id;
}

// The oldest one-shot gives way when too many sound at once; started voices are kept.
void AudioMixer::MakeRoom() {
  if (voices_.size() < kMaxVoices) return;
  // Voices are appended and erased in order, so the first one-shot found is the oldest. With no
  // one-shot in the list, the oldest voice of any kind goes.
  auto oldest = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.oneShot; });
  voices_.erase(oldest != voices_.end() ? oldest : voices_.begin());
}

void AudioMixer::Stop(int voice) {
  std::lock_guard lock(mutex_);
  std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

void AudioMixer::SetVoice(int voice, float volume, float pitch) {
  std::lock_guard lock(mutex_);
  for (Voice& v : voices_) {
    if (v.id != voice) continue;
    v.volume = Volume(volume);
    v.pitch = Pitch(pitch);
  }
}

bool AudioMixer::IsPlaying(int voice) const {
  std::lock_guard lock(mutex_);
  return std::any_of(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
}

size_t AudioMixer::voiceCount() const {
  std::lock_guard lock(mutex_);
  return voices_.size();
}

void AudioMixer::Mix(int16_t* out, int frames, int channels) {
  std::lock_guard lock(mutex_);
  scratch_.assign(static_cast<size_t>(frames), 0.f);
  for (Voice& v : voices_) {
    // A voice at pitch 0 is paused: it keeps its position and its place in the list until SetVoice
    // raises the pitch.
    if (!v.clip || v.clip->samples.empty() || v.pitch <= 0) continue;
    const auto& s = v.clip->samples;
    const double size = static_cast<double>(s.size());
    // Clip samples per output frame: a 22050 Hz clip at pitch 1 moves 0.5 per frame into a 44100
    // Hz output.
    const double step = v.pitch * v.clip->sampleRate / outputRate_;
    for (int i = 0; i < frames; ++i) {
      if (v.position >= size) {
        if (!v.loop) break;
        // Keeping the remainder, not resetting to 0, holds the loop in time, and fmod copes with a
        // step longer than the clip.
        v.position = std::fmod(v.position, size);
      }
      const auto at = static_cast<size_t>(v.position);
      const double frac = v.position - static_cast<double>(at);
      // The last sample blends into the first when looping; otherwise it repeats itself, so the
      // read stays within the clip.
      const size_t next = at + 1 < s.size() ? at + 1 : (v.loop ? 0 : at);
      const double sample = s[at] + (s[next] - s[at]) * frac;
      scratch_[static_cast<size_t>(i)] += static_cast<float>(sample / 32768.0) * v.volume;
      v.position += step;
    }
  }
  std::erase_if(voices_, [](const Voice& v) {
    return v.clip && !v.loop && v.position >= static_cast<double>(v.clip->samples.size());
  });
  for (int i = 0; i < frames; ++i) {
    // The limiter runs once per frame, before the sample is copied to the channels, and its gain
    // carries over into the next call.
    const float mixed = Limit(scratch_[static_cast<size_t>(i)] * kMasterGain);
    const auto sample = static_cast<int16_t>(std::lround(mixed * 32767));
    for (int c = 0; c < channels; ++c) out[static_cast<size_t>(i) * channels + c] = sample;
  }
}

}  // namespace desktop

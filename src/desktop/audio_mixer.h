// Mixes the voices of the game into one output: one-shots that overlap, voices with their own
// volume and pitch (pitch resamples), looping music. The game thread starts and changes voices;
// the audio thread mixes; one mutex keeps them apart.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "desktop/audio/sound_clip.h"

namespace desktop {

class AudioMixer {
 public:
  static constexpr size_t kMaxVoices = 32;
  static constexpr float kMasterGain = 0.8f;
  // A one-shot of a clip that already started this long ago or less is the same sound asked for
  // twice in one frame: playing both would only double its loudness.
  static constexpr double kSameMomentSeconds = 0.03;
  // The limiter keeps every output sample at or under this level: it turns the whole mix down
  // at once when a peak would pass it, and back up over the release time.
  static constexpr float kLimit = 0.95f;
  static constexpr float kReleaseSeconds = 0.25f;

  explicit AudioMixer(int outputRate) : outputRate_(outputRate) {}

  // A clip that will arrive later: voices asked for it wait instead of failing.
  void Expect(const std::string& name);
  void AddClip(const std::string& name, std::shared_ptr<const SoundClip> clip);
  bool HasClip(const std::string& name) const;

  void PlayOneShot(const std::string& clip, float volume, float pitch);
  // A voice id, or 0 when the clip is neither loaded nor expected.
  int Play(const std::string& clip, float volume, float pitch, bool loop);
  void Stop(int voice);
  void SetVoice(int voice, float volume, float pitch);
  bool IsPlaying(int voice) const;
  size_t voiceCount() const;

  // Fills `frames` frames of `channels` interleaved samples.
  void Mix(int16_t* out, int frames, int channels);

 private:
  struct Voice {
    int id = 0;
    std::string clipName;
    std::shared_ptr<const SoundClip> clip;  // empty while the clip is still being made
    double position = 0;                    // in clip samples
    float volume = 1, pitch = 1;
    bool loop = false;
    bool oneShot = false;
  };
  int Start(const std::string& clip, float volume, float pitch, bool loop, bool oneShot);
  void MakeRoom();
  bool JustStarted(const std::string& clip) const;
  float Limit(float sample);

  const int outputRate_;
  mutable std::mutex mutex_;
  std::map<std::string, std::shared_ptr<const SoundClip>> clips_;
  std::set<std::string> expected_;
  std::vector<Voice> voices_;
  std::vector<float> scratch_;
  float gain_ = 1;  // the limiter's current gain
  int nextId_ = 0;
};

}  // namespace desktop

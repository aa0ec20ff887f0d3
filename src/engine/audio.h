#pragma once
// Sound output. Sources play clips by name through a back end: SDL in the window, silence headless,
// a recording in tests.
#include <string>
#include <vector>

#include "engine/component.h"

namespace engine {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void PlayOneShot(const std::string& clip, float volume, float pitch) = 0;
  // Starts a voice and returns its id (0 when nothing plays).
  virtual int Play(const std::string& clip, float volume, float pitch, bool loop) = 0;
  virtual void Stop(int voice) = 0;
  virtual void SetVoice(int voice, float volume, float pitch) = 0;
  virtual bool IsPlaying(int voice) const = 0;
};

class SilentAudioBackend : public AudioBackend {
 public:
  void PlayOneShot(const std::string&, float, float) override {}
  int Play(const std::string&, float, float, bool loop) override { return loop ? ++next_ : 0; }
  void Stop(int) override {}
  void SetVoice(int, float, float) override {}
  bool IsPlaying(int voice) const override { return voice != 0; }

 private:
  int next_ = 0;
};

class RecordingAudioBackend : public AudioBackend {
 public:
  struct Event {
    std::string kind;  // "oneshot", "play", "stop", "set"
    std::string clip;
    float volume = 1, pitch = 1;
    int voice = 0;
  };
  std::vector<Event> events;
  void PlayOneShot(const std::string& clip, float volume, float pitch) override;
  int Play(const std::string& clip, float volume, float pitch, bool loop) override;
  void Stop(int voice) override;
  void SetVoice(int voice, float volume, float pitch) override;
  bool IsPlaying(int voice) const override;
  int Count(const std::string& kind, const std::string& clip) const;

 private:
  std::vector<int> playing_;
  int next_ = 0;
};

class AudioSource : public Behaviour {
 public:
  std::string clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool mute = false;
  bool playOnAwake = false;

  void Play();
  void Stop();
  void PlayOneShot(const std::string& oneShotClip, float volumeScale = 1);
  bool isPlaying() const;

  void Start() override;
  void Update() override;  // keeps the voice in step with volume, pitch and mute
  void OnDestroy() override { Stop(); }

 private:
  float EffectiveVolume() const { return mute ? 0 : volume; }
  int voice_ = 0;
  float sentVolume_ = -1, sentPitch_ = -1;
};

}  // namespace engine

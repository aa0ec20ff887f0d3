// A mono mixing buffer and the few generators the sounds are built from: tones with pitch
// sweeps and envelopes, and filtered noise.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "desktop/audio/sound_clip.h"

namespace desktop {

enum class Wave { Sine, Triangle, Square, Pulse, Saw };

struct Tone {
  double start = 0;  // seconds
  double duration = 0.1;
  double frequency = 440;
  double endFrequency = 0;  // 0: no sweep; otherwise glides exponentially to it
  double volume = 0.5;
  Wave wave = Wave::Sine;
  double attack = 0.004;
  double release = 0.03;  // linear fade at the end
  double decay = 0;       // 0: held; otherwise the level falls by e every `decay` seconds
  double vibrato = 0;     // depth in semitones, at 5.5 Hz
};

struct Noise {
  double start = 0;
  double duration = 0.1;
  double volume = 0.5;
  double brightness = 0.5;  // 0 dull .. 1 hiss: a one-pole low-pass
  double attack = 0.002;
  double release = 0.02;
  double decay = 0;
  double highPass = 0;  // 0 none .. 1 strong: removes the rumble, for hats and whooshes
};

class Waveform {
 public:
  explicit Waveform(double seconds, int sampleRate = 44100);

  void Add(const Tone& tone);
  void Add(const Noise& noise);
  // Mixes everything past `seconds` back onto the start, so a loop of that length plays
  // without a seam, and drops the rest.
  void FoldTail(double seconds);
  // Scales the loudest sample to `peak` (of full scale) and converts to 16-bit samples.
  SoundClip Render(double peak) const;

  int SampleRate() const { return sampleRate_; }

 private:
  size_t SampleAt(double seconds) const;
  double Envelope(double t, double duration, double attack, double release, double decay) const;

  int sampleRate_;
  std::vector<double> mix_;
  uint32_t noiseState_ = 0x1234567u;
};

// The frequency of a MIDI note number (69 is A4, 440 Hz).
double NoteFrequency(double midiNote);

}  // namespace desktop

/*
 * Builds sounds by adding tones and filtered noise into one buffer of doubles, then scales the sum
 * to 16-bit samples. Both Add overloads convert seconds to clamped sample indices and shape the
 * signal with the shared Envelope, so parts may overlap and anything past the buffer's end is cut.
 * Sums may exceed 1 meanwhile, since Render sets the final level. FoldTail shortens the buffer, so
 * it belongs after the adds and before Render.
 */
#include "desktop/audio/waveform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace desktop {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Band-limited step correction, so square and saw waves do not alias into hiss.
double PolyBlep(double t, double dt) {
  // With t/dt going from 0 to 1 after the wrap, the correction goes from -1 to 0; before the wrap
  // it goes from 0 to 1. A jump from -1 to 1 thus meets at 0.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

double Oscillator(Wave wave, double phase, double dt) {
  switch (wave) {
    case Wave::Sine:
      return std::sin(kTwoPi * phase);
    case Wave::Triangle:
      return 1 - 4 * std::fabs(phase - 0.5);
    case Wave::Square:
    case Wave::Pulse: {
      const double duty = wave == Wave::Square ? 0.5 : 0.25;
      double v = phase < duty ? 1 : -1;
      v += PolyBlep(phase, dt);
      // The shift moves the falling edge to phase 0, where PolyBlep expects a jump: with duty
      // 0.25, phase 0.25 becomes 0.
      v -= PolyBlep(std::fmod(phase + 1 - duty, 1.0), dt);
      return v * 0.7;
    }
    case Wave::Saw:
      return (2 * phase - 1 - PolyBlep(phase, dt)) * 0.7;
  }
  return 0;
}

}  // namespace

double NoteFrequency(double midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

Waveform::Waveform(double seconds, int sampleRate)
    : sampleRate_(sampleRate), mix_(static_cast<size_t>(std::max(0.0, seconds) * sampleRate), 0.0) {}

size_t Waveform::SampleAt(double seconds) const {
  return static_cast<size_t>(std::clamp(seconds * sampleRate_, 0.0, static_cast<double>(mix_.size())));
}

double Waveform::Envelope(double t, double duration, double attack, double release, double decay) const {
  double level = 1;
  if (attack > 0 && t < attack) level = t / attack;
  // The lower of the two ramps wins, so a sound shorter than attack plus release still fades
  // without a jump.
  if (release > 0 && t > duration - release) level = std::min(level, std::max(0.0, (duration - t) / release));
  if (decay > 0) level *= std::exp(-t / decay);
  return level;
}

void Waveform::Add(const Tone& tone) {
  const size_t first = SampleAt(tone.start), last = SampleAt(tone.start + tone.duration);
  const double rate = sampleRate_;
  const double ratio = tone.endFrequency > 0 ? tone.endFrequency / tone.frequency : 1.0;
  double phase = 0;
  for (size_t i = first; i < last; ++i) {
    const double t = (i - first) / rate;
    // The sweep is even in pitch: from 440 to 880 Hz, the halfway point is about 622 Hz. A zero
    // duration never divides here, because the loop is then empty.
    double f = tone.frequency * std::pow(ratio, t / tone.duration);
    if (tone.vibrato > 0) f *= std::pow(2.0, tone.vibrato * std::sin(kTwoPi * 5.5 * t) / 12.0);
    const double dt = std::min(0.5, f / rate);
    mix_[i] += tone.volume * Envelope(t, tone.duration, tone.attack, tone.release, tone.decay) *
               Oscillator(tone.wave, phase, dt);
    // Summing phase steps keeps the wave continuous while the frequency changes.
    phase += dt;
    phase -= std::floor(phase);
  }
}

void Waveform::Add(const Noise& noise) {
  const size_t first = SampleAt(noise.start), last = SampleAt(noise.start + noise.duration);
  const double a = std::clamp(noise.brightness, 0.01, 1.0);
  // The high-pass subtracts a slower copy; the stronger it is, the faster that copy follows.
  const double follow = std::clamp(noise.highPass, 0.0, 1.0) * 0.6;
  double low = 0, slow = 0;
  for (size_t i = first; i < last; ++i) {
    noiseState_ = noiseState_ * 1664525u + 1013904223u;
    // The shift keeps the upper 24 bits, which map to -1 up to just under 1.
    const double white = static_cast<double>(noiseState_ >> 8) / 8388608.0 - 1.0;
    low += a * (white - low);
    slow += follow * (low - slow);
    const double v = low - slow;
    const double t = (i - first) / static_cast<double>(sampleRate_);
    mix_[i] += noise.volume * Envelope(t, noise.duration, noise.attack, noise.release, noise.decay) * v;
  }
}

void Waveform::FoldTail(double seconds) {
  const size_t loop = SampleAt(seconds);
  if (loop == 0) return;
  // The modulo wraps a tail longer than the loop round more than once.
  for (size_t i = loop; i < mix_.size(); ++i) mix_[(i - loop) % loop] += mix_[i];
  mix_.resize(loop);
}

SoundClip Waveform::Render(double peak) const {
  SoundClip clip;
  clip.sampleRate = sampleRate_;
  double loudest = 0;
  for (double v : mix_) loudest = std::max(loudest, std::fabs(v));
  // Silence gets gain 0 instead of a division by zero.
  const double gain = loudest > 0 ? peak / loudest : 0;
  clip.samples.reserve(mix_.size());
  for (double v : mix_) {
    const double scaled = std::clamp(v * gain, -1.0, 1.0) * 32767.0;
    clip.samples.push_back(static_cast<int16_t>(std::lround(scaled)));
  }
  return clip;
}

}  // namespace desktop

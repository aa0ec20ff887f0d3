/*
 * Builds the loop as one waveform by laying three layers over the same bar grid: bass and chords,
 * the tune, and drums. ComposeMusic makes the buffer, hands it by reference to each layer in turn,
 * and folds the tail only once the last layer is in. The tune and the harmony are tables with one
 * row per bar, so row n of one must fit row n of the other. Start times come from bar and beat
 * indices rather than running sums, which keeps the layers in step.
 */
#include "desktop/audio/music_track.h"

#include <array>

namespace desktop {
namespace {

// At 120 beats per minute a beat is 0.5 s, an eighth 0.25 s and a bar 2 s.
constexpr double kBeat = 60.0 / kMusicBeatsPerMinute;
constexpr double kEighth = kBeat / 2;
constexpr double kBar = kBeat * 4;
constexpr int kHold = -1;  // the previous note goes on
constexpr int kRest = 0;

// Eight eighth notes per bar, as MIDI note numbers.
using BarLine = std::array<int, 8>;

// Holds are counted only within a row, so a row that began with kHold would start silent instead
// of carrying the last note over. Rows left out would be filled with zeros, which is kRest.
constexpr std::array<BarLine, kMusicBars> kMelody = {{
    {67, 72, 72, 76, 79, kHold, 76, 72},
    {74, 76, 77, 76, 74, kHold, 72, kHold},
    {81, kHold, 81, 79, 77, kHold, 81, kHold},
    {79, 77, 76, 74, 71, kHold, 67, kHold},
    {76, kHold, 81, kHold, 84, kHold, 83, 81},
    {81, 79, 77, kHold, 72, kHold, 77, kHold},
    {79, kHold, 74, kHold, 71, 74, 79, 77},
    {74, kHold, 71, kHold, 67, kHold, kRest, kRest},
    {84, kHold, 79, kHold, 76, 79, 84, kHold},
    {81, kHold, 77, kHold, 72, 77, 81, 84},
    {83, kHold, 79, 74, 79, 81, 83, 86},
    {84, kHold, kHold, kHold, 79, kHold, 76, 74},
}};

struct Harmony {
  int root;                  // bass note
  std::array<int, 3> triad;  // the off-beat chord
};

// The triads are inverted to stay between notes 59 and 69, so no voice moves more than three
// semitones from bar to bar. Zeros from a missing row would be played as notes here, unlike in
// kMelody.
constexpr std::array<Harmony, kMusicBars> kChords = {{
    {48, {60, 64, 67}},
    {48, {60, 64, 67}},
    {41, {60, 65, 69}},
    {43, {59, 62, 67}},
    {45, {60, 64, 69}},
    {41, {60, 65, 69}},
    {43, {59, 62, 67}},
    {43, {59, 62, 67}},
    {48, {60, 64, 67}},
    {41, {60, 65, 69}},
    {43, {59, 62, 67}},
    {48, {60, 64, 67}},
}};

void Lead(Waveform& w) {
  for (int bar = 0; bar < kMusicBars; ++bar) {
    const BarLine& line = kMelody[bar];
    for (int i = 0; i < 8; ++i) {
      const int note = line[i];
      if (note == kRest || note == kHold) continue;
      // In bar 0 at i = 4, one hold follows 79, so length is 2: the note starts at 1.0 s and lasts
      // 2 * 0.25 * 0.92 = 0.46 s. The 8% cut leaves a gap between repeated notes, such as the two
      // 72s.
      int length = 1;
      while (i + length < 8 && line[i + length] == kHold) ++length;
      const double start = bar * kBar + i * kEighth;
      const double duration = length * kEighth * 0.92;
      w.Add(Tone{.start = start,
                 .duration = duration,
                 .frequency = NoteFrequency(note),
                 .volume = 0.22,
                 .wave = Wave::Pulse,
                 .attack = 0.005,
                 .release = 0.04,
                 .decay = 0.6,
                 .vibrato = length > 1 ? 0.12 : 0});
      // The last third of the loop doubles the tune a sixth below, for lift.
      if (bar >= 8) {
        w.Add(Tone{.start = start,
                   .duration = duration,
                   .frequency = NoteFrequency(note - 9),
                   .volume = 0.1,
                   .wave = Wave::Square,
                   .attack = 0.005,
                   .release = 0.04,
                   .decay = 0.6});
      }
    }
  }
}

// Oom-pah: the bass on the beats (root, fifth), the chord on the off-beats.
void Accompaniment(Waveform& w) {
  for (int bar = 0; bar < kMusicBars; ++bar) {
    const Harmony& h = kChords[bar];
    for (int beat = 0; beat < 4; ++beat) {
      const double start = bar * kBar + beat * kBeat;
      // Seven semitones make a fifth, so root 48 alternates with 55.
      const int bass = beat % 2 == 0 ? h.root : h.root + 7;
      w.Add(Tone{.start = start,
                 .duration = kEighth * 0.95,
                 .frequency = NoteFrequency(bass),
                 .volume = 0.42,
                 .wave = Wave::Triangle,
                 .attack = 0.003,
                 .release = 0.03});
      for (int note : h.triad) {
        w.Add(Tone{.start = start + kEighth,
                   .duration = kEighth * 0.6,
                   .frequency = NoteFrequency(note),
                   .volume = 0.05,
                   .wave = Wave::Square,
                   .attack = 0.002,
                   .release = 0.02,
                   .decay = 0.08});
      }
    }
  }
}

void Kick(Waveform& w, double t) {
  w.Add(Tone{.start = t,
             .duration = 0.16,
             .frequency = 150,
             .endFrequency = 45,
             .volume = 0.55,
             .attack = 0.001,
             .release = 0.03,
             .decay = 0.06});
}

// The volume scales the noise and the tone together, so soft roll strokes keep the same balance as
// full ones.
void Snare(Waveform& w, double t, double volume) {
  w.Add(Noise{.start = t,
              .duration = 0.14,
              .volume = volume,
              .brightness = 0.6,
              .attack = 0.001,
              .release = 0.03,
              .decay = 0.05,
              .highPass = 0.25});
  w.Add(
      Tone{.start = t, .duration = 0.06, .frequency = 200, .endFrequency = 160, .volume = volume * 0.5, .decay = 0.03});
}

void HiHat(Waveform& w, double t) {
  w.Add(Noise{.start = t,
              .duration = 0.04,
              .volume = 0.1,
              .brightness = 1.0,
              .attack = 0.0005,
              .release = 0.01,
              .decay = 0.012,
              .highPass = 0.9});
}

void Drums(Waveform& w) {
  for (int bar = 0; bar < kMusicBars; ++bar) {
    const double t0 = bar * kBar;
    for (int beat = 0; beat < 4; ++beat) {
      const double t = t0 + beat * kBeat;
      if (beat % 2 == 0) {
        Kick(w, t);
      } else {
        Snare(w, t, 0.3);
      }
      HiHat(w, t);
      HiHat(w, t + kEighth);
    }
    // A marching roll leads each four-bar phrase into the next, and the end into the start.
    if (bar % 4 == 3) {
      // The strokes fall 1.75, 1.8125, 1.875 and 1.9375 s into the bar, at volumes rising from
      // 0.12 to 0.24. In bar 11 the last starts at 23.9375 s and lasts 0.14 s, so it crosses the
      // loop end at 24 s and relies on the fold.
      for (int i = 0; i < 4; ++i) Snare(w, t0 + 3 * kBeat + kEighth + i * kEighth / 4, 0.12 + 0.04 * i);
    }
  }
}

}  // namespace

Waveform ComposeMusic() {
  // One extra bar holds the ring-out of the last notes, folded back onto the start.
  Waveform w(kMusicLoopSeconds + kBar);
  Accompaniment(w);
  Lead(w);
  Drums(w);
  w.FoldTail(kMusicLoopSeconds);
  return w;
}

}  // namespace desktop

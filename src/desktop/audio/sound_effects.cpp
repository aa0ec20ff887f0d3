/*
 * Synthesises the game's sound effects from layered tones and noise bursts, and lists them by
 * name. Each recipe takes no input, creates a waveform of fixed length in seconds, adds its parts
 * and returns it. The building blocks write into the caller's waveform at a start time counted
 * from its beginning, so a recipe can overlap them freely. The buffer length is set by hand in
 * each recipe and has to cover the latest start plus duration. EffectRecipes is the one way out of
 * the unnamed namespace, so a recipe must have a row there to be reachable.
 */
#include "desktop/audio/sound_effects.h"

#include <array>

namespace desktop {
namespace {

// ---- building blocks --------------------------------------------------------------

// A bell-like note: a sine with a quieter, faster-fading overtone.
void Chime(Waveform& w, double start, double note, double volume, double length = 0.5) {
  // The overtone's ratio, 2.76, is not a whole number, and that is what makes the note ring like
  // metal rather than like a string. At the default length of 0.5 the base decays at 0.2 and the
  // overtone at 0.06.
  const double f = NoteFrequency(note);
  w.Add(Tone{
      .start = start, .duration = length, .frequency = f, .volume = volume, .release = 0.05, .decay = length * 0.4});
  w.Add(Tone{.start = start,
             .duration = length * 0.6,
             .frequency = f * 2.76,
             .volume = volume * 0.25,
             .release = 0.03,
             .decay = length * 0.12});
}

// A short bright tick, as of a coin.
void Ping(Waveform& w, double start, double note, double volume) {
  // The second tone lies a fifth above the first, at 1.5 times its frequency. The length is fixed,
  // so a caller needs 0.16 s of room after start.
  const double f = NoteFrequency(note);
  w.Add(Tone{.start = start,
             .duration = 0.16,
             .frequency = f,
             .volume = volume,
             .attack = 0.001,
             .release = 0.02,
             .decay = 0.05});
  w.Add(Tone{.start = start,
             .duration = 0.1,
             .frequency = f * 1.5,
             .volume = volume * 0.4,
             .attack = 0.001,
             .release = 0.02,
             .decay = 0.03});
}

// A heavy landing: a falling low sine and a dull burst of noise.
void Thud(Waveform& w, double start, double volume, double pitch = 110) {
  // The pitch falls to 0.4 of where it began: 110 Hz drops to 44. The tone lasts 0.28 s whatever
  // the volume or pitch.
  w.Add(Tone{.start = start,
             .duration = 0.28,
             .frequency = pitch,
             .endFrequency = pitch * 0.4,
             .volume = volume,
             .attack = 0.002,
             .release = 0.05,
             .decay = 0.09});
  w.Add(Noise{
      .start = start, .duration = 0.12, .volume = volume * 0.5, .brightness = 0.08, .release = 0.04, .decay = 0.04});
}

// A quick upward pop.
void Pop(Waveform& w, double start, double volume) {
  w.Add(Tone{.start = start,
             .duration = 0.07,
             .frequency = 500,
             .endFrequency = 1400,
             .volume = volume,
             .attack = 0.001,
             .release = 0.02,
             .decay = 0.04});
}

// Air rushing past, rising or falling in pitch.
void Whoosh(Waveform& w, double start, double length, double volume, bool rising) {
  // Attack and release are shares of the length, so the swell keeps its shape at any duration.
  // Their sum must stay at or below 1; here it is 0.9 for the noise and 0.8 for the tone.
  w.Add(Noise{.start = start,
              .duration = length,
              .volume = volume,
              .brightness = 0.35,
              .attack = length * 0.4,
              .release = length * 0.5,
              .highPass = 0.15});
  w.Add(Tone{.start = start,
             .duration = length,
             .frequency = rising ? 320.0 : 760.0,
             .endFrequency = rising ? 760.0 : 320.0,
             .volume = volume * 0.25,
             .attack = length * 0.3,
             .release = length * 0.5});
}

// Plays the notes one after another, step seconds apart. A length greater than step makes
// neighbours overlap, and the last note ends at start + (count - 1) * step + length. An empty list
// adds nothing.
void Arpeggio(Waveform& w, double start, std::initializer_list<double> notes, double step, double volume, Wave wave,
              double length = 0.18) {
  double t = start;
  for (double note : notes) {
    w.Add(Tone{.start = t,
               .duration = length,
               .frequency = NoteFrequency(note),
               .volume = volume,
               .wave = wave,
               .release = 0.04,
               .decay = length * 0.6});
    t += step;
  }
}

// The volume applies to each note, not to the chord: four notes at 0.18 can add up to 0.72, so
// larger chords need a lower value.
void Chord(Waveform& w, double start, std::initializer_list<double> notes, double length, double volume, Wave wave) {
  for (double note : notes) {
    w.Add(Tone{.start = start,
               .duration = length,
               .frequency = NoteFrequency(note),
               .volume = volume,
               .wave = wave,
               .attack = 0.01,
               .release = length * 0.4,
               .decay = length * 0.5,
               .vibrato = 0.08});
  }
}

// ---- the effects --------------------------------------------------------------------

Waveform Clicker() {
  Waveform w(0.08);
  w.Add(
      Noise{.duration = 0.015, .volume = 0.6, .brightness = 0.9, .attack = 0.0005, .release = 0.005, .highPass = 0.3});
  w.Add(
      Tone{.duration = 0.05, .frequency = 1900, .volume = 0.5, .wave = Wave::Square, .attack = 0.0005, .decay = 0.012});
  return w;
}

// Four chimes climb a C major chord, 0.07 s apart, over a falling knock. The last ends at 0.26 +
// 0.5 = 0.76 s, just inside the 0.8 s buffer.
Waveform MinionMerge() {
  Waveform w(0.8);
  w.Add(Tone{.duration = 0.08, .frequency = 180, .endFrequency = 90, .volume = 0.5, .attack = 0.001, .decay = 0.03});
  w.Add(Noise{.duration = 0.03, .volume = 0.35, .brightness = 0.7, .decay = 0.01, .highPass = 0.2});
  Chime(w, 0.05, 72, 0.45, 0.35);
  Chime(w, 0.12, 76, 0.45, 0.35);
  Chime(w, 0.19, 79, 0.45, 0.45);
  Chime(w, 0.26, 84, 0.5, 0.5);
  return w;
}

Waveform BoxOpen() {
  Waveform w(0.45);
  // The parts are staggered to tell a small story: the thud lands first, then comes the crack of
  // noise, the pop at 0.08 and the glint at 0.14.
  Thud(w, 0, 0.7, 120);
  w.Add(Noise{.start = 0.02, .duration = 0.1, .volume = 0.35, .brightness = 0.6, .decay = 0.03, .highPass = 0.3});
  Pop(w, 0.08, 0.45);
  Ping(w, 0.14, 88, 0.2);
  return w;
}

Waveform NewMinionDiscovered() {
  Waveform w(1.7);
  Arpeggio(w, 0, {67, 72, 76, 79}, 0.09, 0.3, Wave::Pulse, 0.2);
  // The chord enters at 0.36, which is 4 * 0.09, the slot a fifth arpeggio note would have taken.
  // Changing the step or the number of notes means moving the chord, the chime and the bass with
  // it.
  Chord(w, 0.36, {72, 76, 79, 84}, 1.2, 0.18, Wave::Square);
  Chime(w, 0.36, 96, 0.2, 0.8);
  w.Add(Tone{.start = 0.36,
             .duration = 1.2,
             .frequency = NoteFrequency(48),
             .volume = 0.35,
             .wave = Wave::Triangle,
             .release = 0.4,
             .decay = 0.8});
  return w;
}

Waveform PutMinionIntoCell() {
  Waveform w(0.22);
  // The falling pitch gives the sense of setting down; StartDragMinion rises instead, for picking
  // up.
  w.Add(Tone{.duration = 0.16, .frequency = 260, .endFrequency = 120, .volume = 0.6, .attack = 0.001, .decay = 0.05});
  w.Add(Noise{.duration = 0.04, .volume = 0.3, .brightness = 0.4, .decay = 0.012});
  return w;
}

Waveform OpenPanel() {
  Waveform w(0.36);
  // The ping at 0.16 starts before the whoosh ends at 0.22, so the two run together. ClosePanel
  // uses the falling whoosh and has no ping.
  Whoosh(w, 0, 0.22, 0.5, true);
  Ping(w, 0.16, 84, 0.18);
  return w;
}

Waveform ClosePanel() {
  Waveform w(0.26);
  Whoosh(w, 0, 0.2, 0.5, false);
  return w;
}

Waveform ButtonClick() {
  Waveform w(0.07);
  w.Add(Tone{.duration = 0.04,
             .frequency = 1250,
             .endFrequency = 900,
             .volume = 0.5,
             .wave = Wave::Square,
             .attack = 0.0005,
             .release = 0.01,
             .decay = 0.01});
  w.Add(Noise{.duration = 0.01, .volume = 0.3, .brightness = 0.9, .attack = 0.0005, .release = 0.004, .highPass = 0.4});
  return w;
}

Waveform DoubleProductionWatched() {
  Waveform w(1.4);
  // The sweep climbs two octaves, from 220 to 880 Hz, and is still sounding when the pings begin
  // at 0.5.
  w.Add(Tone{.duration = 0.7,
             .frequency = 220,
             .endFrequency = 880,
             .volume = 0.3,
             .wave = Wave::Pulse,
             .attack = 0.02,
             .release = 0.1,
             .vibrato = 0.3});
  constexpr std::array<double, 8> kNotes = {88, 91, 93, 96, 91, 93, 96, 100};
  // The pings start 0.07 s apart; the last starts at 0.5 + 0.07 * 7 = 0.99 and ends at 1.15,
  // before the chord does at 1.3.
  for (size_t i = 0; i < kNotes.size(); ++i) Ping(w, 0.5 + 0.07 * i, kNotes[i], 0.3);
  Chord(w, 0.7, {72, 76, 79}, 0.6, 0.15, Wave::Triangle);
  return w;
}

Waveform DropBox() {
  Waveform w(0.5);
  Thud(w, 0, 0.8, 90);
  // A rattle of what is inside.
  for (int i = 0; i < 3; ++i) {
    // The three bursts start at 0.06, 0.105 and 0.15 with volumes 0.2, 0.15 and 0.1. The volume
    // would reach zero at i = 4, which limits how far the loop can be extended.
    w.Add(Noise{.start = 0.06 + i * 0.045,
                .duration = 0.03,
                .volume = 0.2 - i * 0.05,
                .brightness = 0.55,
                .decay = 0.01,
                .highPass = 0.3});
  }
  return w;
}

Waveform CoinProduce() {
  Waveform w(0.25);
  Ping(w, 0, 100, 0.4);
  Ping(w, 0.06, 103, 0.35);
  return w;
}

Waveform ShowSpeech() {
  Waveform w(0.3);
  constexpr std::array<double, 4> kSyllables = {76, 81, 74, 79};
  for (size_t i = 0; i < kSyllables.size(); ++i) {
    // Each blip lasts 0.05 s of a 0.065 s step, and the 0.015 s of silence between them separates
    // the syllables.
    w.Add(Tone{.start = i * 0.065,
               .duration = 0.05,
               .frequency = NoteFrequency(kSyllables[i]),
               .volume = 0.35,
               .wave = Wave::Pulse,
               .release = 0.015,
               .decay = 0.03});
  }
  return w;
}

Waveform OnMinionBuy() {
  Waveform w(0.7);
  w.Add(Noise{.duration = 0.06, .volume = 0.4, .brightness = 0.8, .decay = 0.02, .highPass = 0.4});
  Ping(w, 0.04, 96, 0.45);
  // This ping and the chime start together; the chime's note 88 is an octave below 100 and gives
  // the coin sound a longer tail.
  Ping(w, 0.12, 100, 0.45);
  Chime(w, 0.12, 88, 0.3, 0.5);
  return w;
}

Waveform StartDragMinion() {
  Waveform w(0.12);
  w.Add(Tone{.duration = 0.09,
             .frequency = 320,
             .endFrequency = 680,
             .volume = 0.45,
             .wave = Wave::Triangle,
             .attack = 0.003,
             .release = 0.03});
  return w;
}

Waveform SuccesfulPurchase() {
  Waveform w(0.8);
  // Two chimes a fourth apart, 79 to 84, carry the sound; the quieter pings only add sparkle on
  // top.
  Chime(w, 0, 79, 0.4, 0.3);
  Chime(w, 0.1, 84, 0.45, 0.6);
  Ping(w, 0.2, 96, 0.2);
  Ping(w, 0.28, 100, 0.18);
  return w;
}

Waveform OnLevelUp() {
  Waveform w(2.0);
  Arpeggio(w, 0, {60, 64, 67, 72}, 0.11, 0.3, Wave::Pulse, 0.2);
  // Continues the first arpeggio without a break: 0.44 is 4 * 0.11, and the chord at 0.66 is 6 *
  // 0.11. The climb is split in two calls but keeps one step, so all three times depend on it.
  Arpeggio(w, 0.44, {72, 76}, 0.11, 0.3, Wave::Pulse, 0.2);
  Chord(w, 0.66, {72, 76, 79, 84}, 1.3, 0.18, Wave::Square);
  // The bass sits two octaves below the chord's lowest note, 72, and starts and stops with the
  // chord, at 1.96 s of the 2.0 s buffer.
  w.Add(Tone{.start = 0.66,
             .duration = 1.3,
             .frequency = NoteFrequency(48),
             .volume = 0.4,
             .wave = Wave::Triangle,
             .release = 0.5,
             .decay = 1.0});
  w.Add(Noise{.start = 0.66, .duration = 0.4, .volume = 0.25, .brightness = 0.7, .decay = 0.12, .highPass = 0.5});
  return w;
}

Waveform GotGift() {
  Waveform w(1.1);
  // The notes run downwards and the last starts at 0.25, so the two chimes at 0.32 answer while it
  // is still fading.
  Arpeggio(w, 0, {96, 93, 91, 88, 84, 81}, 0.05, 0.25, Wave::Sine, 0.25);
  Chime(w, 0.32, 84, 0.4, 0.7);
  Chime(w, 0.32, 88, 0.3, 0.7);
  return w;
}

Waveform OpenGiftPanel() {
  Waveform w(0.8);
  // With a 0.045 s step and 0.3 s notes, the seventh starts at 0.27 before the first ends at 0.3,
  // so the run blurs into a shimmer.
  Arpeggio(w, 0, {72, 76, 79, 84, 88, 91, 96}, 0.045, 0.22, Wave::Sine, 0.3);
  Whoosh(w, 0, 0.3, 0.25, true);
  return w;
}

Waveform OpenRateMe() {
  Waveform w(0.9);
  Chime(w, 0, 76, 0.45, 0.4);
  Chime(w, 0.18, 84, 0.45, 0.65);
  return w;
}

Waveform AchievementUnlocked() {
  Waveform w(1.6);
  // The repeated 67 makes a short fanfare pickup. Three steps of 0.12 lead to 0.36, where the
  // chord, chime and bass enter together.
  Arpeggio(w, 0, {67, 67, 72}, 0.12, 0.3, Wave::Pulse, 0.14);
  Chord(w, 0.36, {72, 76, 79}, 1.1, 0.2, Wave::Square);
  Chime(w, 0.36, 91, 0.25, 0.9);
  w.Add(Tone{.start = 0.36,
             .duration = 1.1,
             .frequency = NoteFrequency(48),
             .volume = 0.35,
             .wave = Wave::Triangle,
             .release = 0.4,
             .decay = 0.7});
  return w;
}

Waveform AchievementGetReward() {
  Waveform w(1.0);
  constexpr std::array<double, 10> kTimes = {0, 0.05, 0.09, 0.15, 0.2, 0.26, 0.31, 0.38, 0.44, 0.52};
  constexpr std::array<double, 10> kNotes = {96, 100, 98, 103, 96, 101, 99, 104, 100, 108};
  // The gaps vary from 0.04 to 0.08 s, so the coins sound spilled rather than counted out. One
  // index walks both arrays, so each time needs a note at the same position.
  for (size_t i = 0; i < kTimes.size(); ++i) Ping(w, kTimes[i], kNotes[i], 0.3);
  return w;
}

Waveform OpenStarterPack() {
  Waveform w(1.1);
  Whoosh(w, 0, 0.25, 0.45, true);
  // The chord comes in at 0.22, just before the whoosh ends at 0.25, so no gap opens between them.
  // The chime's 89 doubles its top note, 77, an octave higher.
  Chord(w, 0.22, {65, 69, 72, 77}, 0.8, 0.18, Wave::Pulse);
  Chime(w, 0.22, 89, 0.25, 0.6);
  return w;
}

Waveform GotNewMinion() {
  Waveform w(0.6);
  Pop(w, 0, 0.45);
  Chime(w, 0.05, 79, 0.35, 0.3);
  Chime(w, 0.12, 86, 0.4, 0.45);
  return w;
}

Waveform Swipe() {
  Waveform w(0.2);
  // Noise alone, with no tone, keeps this unpitched, unlike Whoosh. The slow attack of 0.06 makes
  // it swell instead of click.
  w.Add(Noise{.duration = 0.18, .volume = 0.6, .brightness = 0.5, .attack = 0.06, .release = 0.1, .highPass = 0.4});
  return w;
}

Waveform NotEnough() {
  Waveform w(0.45);
  // Two buzzes, the second four semitones lower, with 0.03 s of silence between them. Each pairs a
  // square wave with a saw tuned 1% higher, and the mismatch makes the sound rough.
  w.Add(Tone{.duration = 0.16, .frequency = NoteFrequency(52), .volume = 0.35, .wave = Wave::Square, .release = 0.03});
  w.Add(Tone{
      .duration = 0.16, .frequency = NoteFrequency(52) * 1.01, .volume = 0.25, .wave = Wave::Saw, .release = 0.03});
  w.Add(Tone{.start = 0.19,
             .duration = 0.24,
             .frequency = NoteFrequency(48),
             .volume = 0.35,
             .wave = Wave::Square,
             .release = 0.06});
  w.Add(Tone{.start = 0.19,
             .duration = 0.24,
             .frequency = NoteFrequency(48) * 1.01,
             .volume = 0.25,
             .wave = Wave::Saw,
             .release = 0.06});
  return w;
}

Waveform DropEventBox() {
  Waveform w(0.9);
  Thud(w, 0, 0.75, 100);
  // The arpeggio starts at 0.1, while the 0.28 s thud is still sounding, so the bright notes seem
  // to rise out of the landing.
  Arpeggio(w, 0.1, {84, 88, 91, 96}, 0.06, 0.22, Wave::Triangle, 0.22);
  Ping(w, 0.36, 100, 0.2);
  return w;
}

// A steady machine hum; a whole number of cycles of everything, so it loops cleanly.
Waveform MintLoading() {
  Waveform w(1.0);
  // Attack and release are zero because a fade at either end would be heard as a dip on each pass.
  // Frequency times duration must stay whole for each tone: 111 Hz for 0.5 s would stop at 55.5
  // cycles and click.
  w.Add(Tone{.duration = 1.0, .frequency = 110, .volume = 0.35, .wave = Wave::Saw, .attack = 0, .release = 0});
  w.Add(Tone{.duration = 1.0, .frequency = 220, .volume = 0.2, .wave = Wave::Triangle, .attack = 0, .release = 0});
  // One hertz above the first saw, so the two drift in and out of phase exactly once a second, and
  // that slow throb also fits the loop.
  w.Add(Tone{.duration = 1.0, .frequency = 111, .volume = 0.25, .wave = Wave::Saw, .attack = 0, .release = 0});
  return w;
}

}  // namespace

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. It holds the recipes themselves, and no sound is synthesised until one is called. The
// names are spelled out apart from the functions, so renaming a function leaves its key unchanged.
// A vector keeps the order given and does not reject a repeated name.
const std::vector<std::pair<std::string_view, SoundRecipe>>& EffectRecipes() {
  static const std::vector<std::pair<std::string_view, SoundRecipe>> recipes = {
      {"Clicker", Clicker},
      {"MinionMerge", MinionMerge},
      {"BoxOpen", BoxOpen},
      {"NewMinionDiscovered", NewMinionDiscovered},
      {"PutMinionIntoCell", PutMinionIntoCell},
      {"OpenPanel", OpenPanel},
      {"ClosePanel", ClosePanel},
      {"ButtonClick", ButtonClick},
      {"DoubleProductionWatched", DoubleProductionWatched},
      {"DropBox", DropBox},
      {"CoinProduce", CoinProduce},
      {"ShowSpeech", ShowSpeech},
      {"OnMinionBuy", OnMinionBuy},
      {"StartDragMinion", StartDragMinion},
      {"SuccesfulPurchase", SuccesfulPurchase},
      {"OnLevelUp", OnLevelUp},
      {"GotGift", GotGift},
      {"OpenGiftPanel", OpenGiftPanel},
      {"OpenRateMe", OpenRateMe},
      {"AchievementUnlocked", AchievementUnlocked},
      {"AchievementGetReward", AchievementGetReward},
      {"OpenStarterPack", OpenStarterPack},
      {"GotNewMinion", GotNewMinion},
      {"Swipe", Swipe},
      {"NotEnough", NotEnough},
      {"DropEventBox", DropEventBox},
      {"MintLoading", MintLoading},
  };
  return recipes;
}

}  // namespace desktop

/*
 * Times making the game's pictures and sounds by name. One iteration covers a whole set, so a
 * reported time is for the set and not for one item.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "desktop/art/art_library.h"
#include "desktop/audio/sound_synth.h"

namespace {

// What the front end pays at start-up for the board's pictures.
void BM_RenderAllWeapons128(benchmark::State& state) {
  for (auto _ : state) {
    // Tiers 0 to 504 make 505 pictures per iteration, and building each name is timed too.
    for (int tier = 0; tier < 505; ++tier) {
      benchmark::DoNotOptimize(desktop::ArtLibrary::Render("weapon_" + std::to_string(tier), 128, 128));
    }
  }
}
BENCHMARK(BM_RenderAllWeapons128)->Unit(benchmark::kMillisecond);

void BM_RenderFixedArt128(benchmark::State& state) {
  for (auto _ : state) {
    // The name list is fetched inside the timed loop, so its cost counts as well.
    for (const std::string& name : desktop::ArtLibrary::AllNames()) {
      benchmark::DoNotOptimize(desktop::ArtLibrary::Render(name, 128, 128));
    }
  }
}
BENCHMARK(BM_RenderFixedArt128)->Unit(benchmark::kMillisecond);

void BM_SynthesizeAllSounds(benchmark::State& state) {
  for (auto _ : state) {
    for (const std::string& name : desktop::SoundSynth::AllNames()) {
      benchmark::DoNotOptimize(desktop::SoundSynth::Synthesize(name));
    }
  }
}
BENCHMARK(BM_SynthesizeAllSounds)->Unit(benchmark::kMillisecond);

}  // namespace

#include <benchmark/benchmark.h>

#include "app/simulator/simulation.h"
#include "engine/log.h"
#include "support/temp_dir.h"

// A month of the casual player: 90 sessions of 10 minutes, 15 hours of play, each session closed and
// saved and the next started on the same data folder, as the balance simulator plays them.
static void BM_SimulateCasualMonth(benchmark::State& state) {
  engine::Log::SetStderr(false);
  TempDir dir;
  SimulationOptions options;
  options.profile = PlayerProfile::Casual;
  options.days = 30;
  options.seed = 1;
  options.dataDir = dir.path() / "player";
  size_t rows = 0;
  for (auto _ : state) {
    const SimulationResult result = RunSimulation(options);
    rows = result.timeline.size();
    benchmark::DoNotOptimize(rows);
  }
  if (rows != 90 * 11) state.SkipWithError("the month did not play every minute");
  state.counters["play_hours"] = PlayMinutesOf(options) / 60;
}
BENCHMARK(BM_SimulateCasualMonth)->Unit(benchmark::kSecond)->Iterations(1);

#include <benchmark/benchmark.h>

#include "full_board.h"
#include "game/board/grid/minion.h"
#include "game/board/grid/minions_manager.h"
#include "game/progression/achievements/achievements.h"

// One production tick: every weapon pays, shows its rising text and bounces.
static void BM_BoardProductionTick(benchmark::State& state) {
  FullBoard board;
  MinionsManager& minions = *MinionsManager::Instance();
  for (auto _ : state) {
    minions.ProduceCoins();
    // The frame that follows lets the tweens the tick started run and retire.
    state.PauseTiming();
    board.session->Frame();
    state.ResumeTiming();
  }
  state.counters["weapons"] = static_cast<double>(minions.MinionEntries().size());
}
BENCHMARK(BM_BoardProductionTick)->Unit(benchmark::kMicrosecond);

// One frame of the whole scene with sixteen weapons on the board.
static void BM_BoardFrame(benchmark::State& state) {
  FullBoard board;
  for (auto _ : state) board.session->Frame();
  state.counters["weapons"] = static_cast<double>(MinionsManager::Instance()->MinionEntries().size());
}
BENCHMARK(BM_BoardFrame)->Unit(benchmark::kMicrosecond);

// What a merge adds for the cups: one count of the merge achievement, its stored keys and its row.
static void BM_AchievementsIncreaseOnMerge(benchmark::State& state) {
  FullBoard board;
  Achievements& achievements = *Achievements::Instance();
  for (auto _ : state) achievements.Increase(AchievementsEnum::NoviceMerger);
  state.counters["points"] = static_cast<double>(achievements.AchievementsLst.at(1).currPoints());
}
BENCHMARK(BM_AchievementsIncreaseOnMerge)->Unit(benchmark::kNanosecond);

// A whole merge on the board, tier up, discovery check, counts and pay, for scale.
static void BM_BoardMerge(benchmark::State& state) {
  FullBoard board;
  MinionsManager& minions = *MinionsManager::Instance();
  Minion* weapon = Map::Instance()->Cells[0]->gameObject()->GetComponentInChildren<Minion>();
  for (auto _ : state) {
    minions.OnMinionMerged(weapon);
    state.PauseTiming();
    weapon->Index = 40;
    board.session->Frame();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BoardMerge)->Unit(benchmark::kMicrosecond);

// An hour of play on a full board at the window's frame rate; the rate counter reads as how many
// times faster than real time the hour runs.
static void BM_BoardSimulatedHour(benchmark::State& state) {
  constexpr double kHour = 3600;
  FullBoard board;
  for (auto _ : state) board.session->RunSeconds(kHour);
  state.counters["x_real_time"] = benchmark::Counter(kHour, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_BoardSimulatedHour)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

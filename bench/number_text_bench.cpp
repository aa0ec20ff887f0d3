/*
 * Times single conversions between doubles and text, one per iteration.
 */
#include <benchmark/benchmark.h>

#include "engine/number_text.h"

namespace {

void BM_FormatGeneral15(benchmark::State& state) {
  double value = 1.0 / 3;
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine::FormatGeneral15(value));
    // Each call gets a new magnitude; after about 1,300 steps the value passes 1e300 and restarts,
    // well before overflowing to infinity.
    value *= 1.7;
    if (value > 1e300) value = 1.0 / 3;
  }
}
BENCHMARK(BM_FormatGeneral15);

void BM_ParseDouble(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(engine::ParseDouble("1.23456789012346E+15"));
}
BENCHMARK(BM_ParseDouble);

void BM_FormatFixedGrouped(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(engine::FormatFixed(1234567.891, 2, true));
}
BENCHMARK(BM_FormatFixedGrouped);

}  // namespace

// Cost of one currency text, over amounts from below one coin to 1e306.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "game/board/state/utilities.h"

namespace {

// Amounts with decimal exponents from `lowest` to `highest`, a few per power.
std::vector<double> Amounts(double lowest, double highest) {
  std::vector<double> amounts;
  for (double exponent = lowest; exponent <= highest; exponent += 0.37) {
    amounts.push_back(1.2345 * std::pow(10.0, exponent));
  }
  return amounts;
}

void FormatAll(benchmark::State& state, const std::vector<double>& amounts) {
  size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Utilities::NiceCurrencyFormat(amounts[next]));
    if (++next == amounts.size()) next = 0;
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_NiceCurrencyFormat_Spread(benchmark::State& state) { FormatAll(state, Amounts(-1, 306)); }
void BM_NiceCurrencyFormat_BelowThousand(benchmark::State& state) { FormatAll(state, Amounts(-1, 2.9)); }
void BM_NiceCurrencyFormat_KToT(benchmark::State& state) { FormatAll(state, Amounts(3.1, 14.9)); }
void BM_NiceCurrencyFormat_TwoLetter(benchmark::State& state) { FormatAll(state, Amounts(15, 306)); }

}  // namespace

BENCHMARK(BM_NiceCurrencyFormat_Spread);
BENCHMARK(BM_NiceCurrencyFormat_BelowThousand);
BENCHMARK(BM_NiceCurrencyFormat_KToT);
BENCHMARK(BM_NiceCurrencyFormat_TwoLetter);

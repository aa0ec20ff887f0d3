#include <benchmark/benchmark.h>

#include "engine/log.h"
#include "engine/prefs.h"
#include "game/scene/game_session.h"

// One headless frame of the whole game scene, after a minute of play has filled the board.
static void BM_HeadlessFrame(benchmark::State& state) {
  engine::Log::SetStderr(false);
  engine::MemoryPrefsStore store;
  store.SetInt("TutorialStep", 9);
  GameSession::Config c;
  c.prefs = &store;
  c.seed = 1;
  c.options.headless = true;
  c.options.ads = platform::AdMode::Instant;
  GameSession session(c);
  session.RunSeconds(60);
  for (auto _ : state) session.Frame();
  session.Close();
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);

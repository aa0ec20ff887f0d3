// The window's costs, measured on SDL's offscreen video driver (no display needed; SDL then draws
// with its software renderer) unless SDL_VIDEODRIVER says otherwise.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "desktop/frame_pacer.h"
#include "desktop/game_window.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "game/scene/game_session.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFrameRate = 40;

void UseOffscreenVideo() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  engine::Log::SetStderr(false);
}

// A finished tutorial and sixteen weapons of different tiers: every cell busy, every cell producing.
void FillBoard(engine::MemoryPrefsStore& store) {
  store.SetInt("TutorialStep", 9);
  store.SetInt("KeeperSaveExist", 1);
  store.SetInt("AllMinionsCount", 16);
  for (int i = 0; i < 16; ++i) {
    store.SetInt("AllMinionsIndexes" + std::to_string(i), i * 7);
    store.SetInt("AllMinionsCellsIndexes" + std::to_string(i), i);
  }
  store.SetString("TotalCoins", "1e12");
}

struct Game {
  engine::MemoryPrefsStore store;
  std::unique_ptr<GameSession> session;
  explicit Game(bool fullBoard) {
    if (fullBoard) FillBoard(store);
    GameSession::Config c;
    c.prefs = &store;
    c.seed = 1;
    c.options.ads = platform::AdMode::Instant;
    c.realClock = true;
    session = std::make_unique<GameSession>(c);
  }
  ~Game() { session->Close(); }
};

std::unique_ptr<desktop::GameWindow> OpenWindow(benchmark::State& state) {
  std::string error;
  auto window = desktop::GameWindow::Open(&error);
  if (!window) state.SkipWithError(("no window: " + error).c_str());
  return window;
}

// Processor time of the whole process (the GL driver may draw on threads of its own) or of this thread.
double CpuSeconds(int who = RUSAGE_SELF) {
  rusage u{};
  getrusage(who, &u);
  auto s = [](timeval t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  return s(u.ru_utime) + s(u.ru_stime);
}

double PeakMegabytes() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

double Since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// From nothing to the first drawn frame: the window, the font, the scene and all of its first art.
void BM_TimeToFirstFrame(benchmark::State& state) {
  UseOffscreenVideo();
  for (auto _ : state) {
    const auto start = Clock::now();
    auto window = OpenWindow(state);
    if (!window) return;
    Game game(true);
    game.session->Frame(1.0 / kFrameRate);
    window->Present(game.session->scene(), 0);
    state.SetIterationTime(Since(start));
  }
  state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_TimeToFirstFrame)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// One frame of a full board with its production texts rising: the game's step plus drawing it.
void BM_FrameFullBoard(benchmark::State& state) {
  UseOffscreenVideo();
  auto window = OpenWindow(state);
  if (!window) return;
  Game game(true);
  double now = 0;
  for (int i = 0; i < kFrameRate * 5; ++i) {  // settle: art painted, effects running
    game.session->Frame(1.0 / kFrameRate);
    window->Present(game.session->scene(), now += 1.0 / kFrameRate);
  }
  for (auto _ : state) {
    game.session->Frame(1.0 / kFrameRate);
    window->Present(game.session->scene(), now += 1.0 / kFrameRate);
  }
  state.counters["images"] = window->scene().lastFrame().images;
  state.counters["texts"] = window->scene().lastFrame().texts;
  state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_FrameFullBoard)->Unit(benchmark::kMillisecond);

// CPU used by a paced run at 40 frames a second, against an empty SDL loop presenting at the same
// rate in the same process. IA_BENCH_SECONDS shortens the run (default: a minute each).
void BM_CpuShareAt40Fps(benchmark::State& state) {
  UseOffscreenVideo();
  const char* env = std::getenv("IA_BENCH_SECONDS");
  const double seconds = env ? std::atof(env) : 60;
  auto window = OpenWindow(state);
  if (!window) return;
  for (auto _ : state) {
    double gameShare = 0, emptyShare = 0, gameMainShare = 0, emptyMainShare = 0;
    {
      Game game(true);
      desktop::FramePacer pacer;
      const auto start = Clock::now();
      const double cpu = CpuSeconds(), cpuMain = CpuSeconds(RUSAGE_THREAD);
      while (Since(start) < seconds) {
        game.session->Frame(pacer.BeginFrame());
        window->Present(game.session->scene(), Since(start));
        pacer.SleepUntilNextFrame(kFrameRate);
      }
      gameShare = (CpuSeconds() - cpu) / Since(start);
      gameMainShare = (CpuSeconds(RUSAGE_THREAD) - cpuMain) / Since(start);
    }
    {
      desktop::FramePacer pacer;
      const auto start = Clock::now();
      const double cpu = CpuSeconds(), cpuMain = CpuSeconds(RUSAGE_THREAD);
      while (Since(start) < seconds) {
        pacer.BeginFrame();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        SDL_SetRenderDrawColor(window->renderer(), 0, 0, 0, 255);
        SDL_RenderClear(window->renderer());
        SDL_RenderPresent(window->renderer());
        pacer.SleepUntilNextFrame(kFrameRate);
      }
      emptyShare = (CpuSeconds() - cpu) / Since(start);
      emptyMainShare = (CpuSeconds(RUSAGE_THREAD) - cpuMain) / Since(start);
    }
    state.counters["cpu_game_pct"] = gameShare * 100;
    state.counters["cpu_empty_pct"] = emptyShare * 100;
    state.counters["cpu_game_main_pct"] = gameMainShare * 100;
    state.counters["cpu_empty_main_pct"] = emptyMainShare * 100;
  }
  state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_CpuShareAt40Fps)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

// The window's costs, measured on SDL's offscreen video driver (no display needed; SDL then draws
// with its software renderer) unless SDL_VIDEODRIVER says otherwise. For the GL rasteriser of a
// real display, run under Xvfb with SDL_VIDEODRIVER=x11.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "desktop/frame_pacer.h"
#include "desktop/game_window.h"
#include "engine/log.h"
#include "engine/store/prefs.h"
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
  explicit Game(bool fullBoard, bool autoplay = false) {
    if (fullBoard) FillBoard(store);
    GameSession::Config c;
    c.prefs = &store;
    c.seed = 1;
    c.options.ads = platform::AdMode::Instant;
    c.options.autoplay = autoplay;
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

// Resident memory now, from /proc: what the process has touched of its code, libraries and heap.
double ResidentMegabytes() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double Since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// An empty SDL program's first frame, as the game's window opens: a window of the same size, its
// renderer, one clear and one present.
double EmptyFirstFrameSeconds() {
  const auto start = Clock::now();
  SDL_Window* window = SDL_CreateWindow("empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 720, 1280,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (renderer) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
  }
  const double seconds = Since(start);
  if (renderer) SDL_DestroyRenderer(renderer);
  if (window) SDL_DestroyWindow(window);
  return seconds;
}

// From nothing to the first drawn frame: the window, the font, the scene and all of its first art,
// against an empty SDL program's first frame, taking turns; then the longest frame of the next
// seconds, against the empty loop's (a first frame followed by a pause would show there). The
// argument: 0 a first launch (an empty store), 1 a full board.
void BM_TimeToFirstFrame(benchmark::State& state) {
  UseOffscreenVideo();
  const bool fullBoard = state.range(0) == 1;
  // The display stays open throughout, and the GL driver is loaded once, so neither side pays for them.
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  EmptyFirstFrameSeconds();
  double game = 0, empty = 0, open = 0, session = 0, step = 0, paints = 0, longestAfter = 0, emptyLongest = 0;
  for (auto _ : state) {
    empty += EmptyFirstFrameSeconds();
    const auto start = Clock::now();
    auto window = OpenWindow(state);
    if (!window) return;
    open += Since(start);
    const auto sessionStart = Clock::now();
    Game played(fullBoard);
    session += Since(sessionStart);
    const auto stepStart = Clock::now();
    played.session->Frame(1.0 / kFrameRate);
    step += Since(stepStart);
    window->Present(played.session->scene(), 0);
    const double first = Since(start);
    paints += static_cast<double>(window->scene().sprites().paintCount());
    state.SetIterationTime(first);
    game += first;
    desktop::FramePacer pacer;
    pacer.BeginFrame();
    pacer.SleepUntilNextFrame(kFrameRate);
    for (int i = 0; i < kFrameRate * 2; ++i) {
      const auto frameStart = Clock::now();
      played.session->Frame(pacer.BeginFrame());
      window->Present(played.session->scene(), Since(start));
      longestAfter = std::max(longestAfter, 1000 * Since(frameStart));
      pacer.SleepUntilNextFrame(kFrameRate);
    }
    for (int i = 0; i < kFrameRate * 2; ++i) {
      const auto frameStart = Clock::now();
      pacer.BeginFrame();
      SDL_RenderClear(window->renderer());
      SDL_RenderPresent(window->renderer());
      emptyLongest = std::max(emptyLongest, 1000 * Since(frameStart));
      pacer.SleepUntilNextFrame(kFrameRate);
    }
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["game_first_ms"] = 1000 * game / n;
  state.counters["empty_first_ms"] = 1000 * empty / n;
  state.counters["ratio"] = empty > 0 ? game / empty : 0;
  state.counters["window_ms"] = 1000 * open / n;
  state.counters["session_ms"] = 1000 * session / n;
  state.counters["step_ms"] = 1000 * step / n;
  state.counters["paints"] = paints / n;
  state.counters["after_max_ms"] = longestAfter;
  state.counters["empty_after_max_ms"] = emptyLongest;
  state.counters["peak_MB"] = PeakMegabytes();
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}
BENCHMARK(BM_TimeToFirstFrame)->Arg(0)->Arg(1)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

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
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(window->renderer(), &w, &h);
  long long pixels = 0, areas = 0, draws = 0, frames = 0, whole = 0;
  for (auto _ : state) {
    game.session->Frame(1.0 / kFrameRate);
    window->Present(game.session->scene(), now += 1.0 / kFrameRate);
    const auto& drawn = window->scene().lastUpdate();
    pixels += drawn.pixels, areas += drawn.areas, draws += drawn.draws, ++frames;
    if (drawn.pixels >= static_cast<long long>(w) * h) ++whole;
  }
  state.counters["whole_pct"] = frames ? 100.0 * static_cast<double>(whole) / frames : 0;
  state.counters["redrawn_pct"] = frames ? 100.0 * static_cast<double>(pixels) / frames / (w * h) : 0;
  state.counters["areas"] = frames ? static_cast<double>(areas) / frames : 0;
  state.counters["draws"] = frames ? static_cast<double>(draws) / frames : 0;
  state.counters["sprite_MB"] = static_cast<double>(window->scene().sprites().textureBytes()) / (1 << 20);
  state.counters["images"] = window->scene().lastFrame().images;
  state.counters["texts"] = window->scene().lastFrame().texts;
  state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_FrameFullBoard)->Unit(benchmark::kMillisecond);

// A paced run of the game in the window for `seconds`, as the window's own loop runs it.
void RunGame(desktop::GameWindow& window, GameSession& session, double seconds) {
  desktop::FramePacer pacer;
  const auto start = Clock::now();
  while (Since(start) < seconds) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    session.Frame(pacer.BeginFrame());
    window.Present(session.scene(), Since(start));
    pacer.SleepUntilNextFrame(kFrameRate);
  }
}

// An empty SDL loop through the same renderer at the same size and rate: events, clear, present.
void RunEmptyLoop(desktop::GameWindow& window, double seconds) {
  desktop::FramePacer pacer;
  const auto start = Clock::now();
  while (Since(start) < seconds) {
    pacer.BeginFrame();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    SDL_SetRenderDrawColor(window.renderer(), 0, 0, 0, 255);
    SDL_RenderClear(window.renderer());
    SDL_RenderPresent(window.renderer());
    pacer.SleepUntilNextFrame(kFrameRate);
  }
}

double BenchSeconds(double fallback) {
  const char* env = std::getenv("IA_BENCH_SECONDS");
  return env ? std::atof(env) : fallback;
}

void LabelRenderer(benchmark::State& state, desktop::GameWindow& window) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(window.renderer(), &info);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(window.renderer(), &w, &h);
  state.SetLabel(std::string(SDL_GetCurrentVideoDriver()) + "/" + (info.name ? info.name : "?") + " " +
                 std::to_string(w) + "x" + std::to_string(h));
}

// Processor time used per second of wall time while `run` runs, for the process and this thread.
struct CpuShare {
  double all = 0, main = 0, wall = 0;
  template <typename Run>
  void Add(Run run) {
    const auto start = Clock::now();
    const double cpu = CpuSeconds(), cpuMain = CpuSeconds(RUSAGE_THREAD);
    run();
    all += CpuSeconds() - cpu;
    main += CpuSeconds(RUSAGE_THREAD) - cpuMain;
    wall += Since(start);
  }
  double Pct() const { return wall > 0 ? 100 * all / wall : 0; }
  double MainPct() const { return wall > 0 ? 100 * main / wall : 0; }
};

// CPU used by a paced run at 40 frames a second, against an empty SDL loop presenting at the same
// rate through the same window. The two take turns in slices of a few seconds, so that a change in
// the machine's load weighs on both alike. IA_BENCH_SECONDS shortens the run (default: a minute each).
void BM_CpuShareAt40Fps(benchmark::State& state) {
  UseOffscreenVideo();
  const double seconds = BenchSeconds(60);
  const double slice = std::min(3.0, seconds);
  auto window = OpenWindow(state);
  if (!window) return;
  LabelRenderer(state, *window);
  for (auto _ : state) {
    CpuShare game, empty;
    Game played(true);
    for (double done = 0; done < seconds; done += slice) {
      window->Expose();  // the empty loop drew over the picture
      game.Add([&] { RunGame(*window, *played.session, slice); });
      empty.Add([&] { RunEmptyLoop(*window, slice); });
    }
    state.counters["cpu_game_pct"] = game.Pct();
    state.counters["cpu_empty_pct"] = empty.Pct();
    state.counters["cpu_game_main_pct"] = game.MainPct();
    state.counters["cpu_empty_main_pct"] = empty.MainPct();
    state.counters["cpu_ratio"] = empty.Pct() > 0 ? game.Pct() / empty.Pct() : 0;
    state.counters["back_buffer_age"] = window->backBuffer().age();
  }
  state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_CpuShareAt40Fps)->Iterations(1)->Unit(benchmark::kSecond);

// Peak resident memory of the empty loop, then of the game in the same window: the difference is
// the game's own share. Run it alone (--benchmark_filter=BM_PeakMemory), so that no benchmark
// before it has grown the process.
void BM_PeakMemory(benchmark::State& state) {
  UseOffscreenVideo();
  const double seconds = BenchSeconds(20);
  state.counters["before_window_MB"] = ResidentMegabytes();
  auto window = OpenWindow(state);
  if (!window) return;
  state.counters["window_open_MB"] = ResidentMegabytes();
  LabelRenderer(state, *window);
  for (auto _ : state) {
    RunEmptyLoop(*window, seconds);
    const double empty = PeakMegabytes();
    {
      Game game(true);
      RunGame(*window, *game.session, seconds);
    }
    const double game = PeakMegabytes();
    state.counters["empty_peak_MB"] = empty;
    state.counters["game_peak_MB"] = game;
    state.counters["game_share_MB"] = game - empty;
  }
}
BENCHMARK(BM_PeakMemory)->Iterations(1)->Unit(benchmark::kSecond);

long long ScreenPixels(desktop::GameWindow& window) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(window.renderer(), &w, &h);
  return static_cast<long long>(w) * h;
}

// How long each frame of a run took, from the start of its step to its present.
struct FrameTimes {
  std::vector<double> ms;
  double Percentile(double p) const {
    if (ms.empty()) return 0;
    std::vector<double> sorted = ms;
    const auto at = sorted.begin() + static_cast<std::ptrdiff_t>(p * static_cast<double>(sorted.size() - 1));
    std::nth_element(sorted.begin(), at, sorted.end());
    return *at;
  }
  double Longest() const { return ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end()); }
  void Report(benchmark::State& state, const std::string& who) const {
    state.counters[who + "_p50_ms"] = Percentile(0.5);
    state.counters[who + "_p99_ms"] = Percentile(0.99);
    state.counters[who + "_max_ms"] = Longest();
    state.counters[who + "_over25"] =
        static_cast<double>(std::count_if(ms.begin(), ms.end(), [](double m) { return m > 25; }));
  }
};

// Every frame of a full board played by the autoplay bot for a minute (IA_BENCH_SECONDS), timed from
// the start of the game's step to the end of its present, against the empty loop's frames for as long.
// `gap_max_ms` is the longest time between two frames' starts: a loop that stops presenting shows there.
void BM_PresentTimesWithBot(benchmark::State& state) {
  UseOffscreenVideo();
  const double seconds = BenchSeconds(60);
  auto window = OpenWindow(state);
  if (!window) return;
  LabelRenderer(state, *window);
  for (auto _ : state) {
    FrameTimes game, empty;
    double longestGap = 0, pauseMs = 0;
    long long whole = 0;
    {
      Game played(true, true);
      desktop::FramePacer pacer;
      const auto start = Clock::now();
      auto lastStart = start;
      bool first = true;
      while (Since(start) < seconds) {
        const auto frameStart = Clock::now();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        played.session->Frame(pacer.BeginFrame());
        window->Present(played.session->scene(), Since(start));
        if (!first) {
          game.ms.push_back(1000 * Since(frameStart));
          if (window->scene().lastUpdate().pixels >= ScreenPixels(*window)) ++whole;
          longestGap = std::max(longestGap, 1000 * std::chrono::duration<double>(frameStart - lastStart).count());
        }
        first = false;
        lastStart = frameStart;
        pacer.SleepUntilNextFrame(kFrameRate);
      }
      // The player leaves: the game pauses (and saves), and the paused window shows its frame.
      const auto pauseStart = Clock::now();
      played.session->engine().Pause(true);
      window->Present(played.session->scene(), Since(start));
      pauseMs = 1000 * Since(pauseStart);
    }
    desktop::FramePacer pacer;
    const auto start = Clock::now();
    while (Since(start) < seconds) {
      const auto frameStart = Clock::now();
      pacer.BeginFrame();
      SDL_Event e;
      while (SDL_PollEvent(&e)) {
      }
      SDL_SetRenderDrawColor(window->renderer(), 0, 0, 0, 255);
      SDL_RenderClear(window->renderer());
      SDL_RenderPresent(window->renderer());
      empty.ms.push_back(1000 * Since(frameStart));
      pacer.SleepUntilNextFrame(kFrameRate);
    }
    game.Report(state, "game");
    empty.Report(state, "empty");
    state.counters["game_frames"] = static_cast<double>(game.ms.size());
    state.counters["gap_max_ms"] = longestGap;
    state.counters["whole_redraws"] = static_cast<double>(whole);
    state.counters["pause_frame_ms"] = pauseMs;
  }
}
BENCHMARK(BM_PresentTimesWithBot)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

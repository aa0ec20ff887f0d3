#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/date_time.h"
#include "full_board.h"
#include "game/boosters/double_production/double_coins_production.h"
#include "game/boosters/ticket_boosters/magnet_merge.h"
#include "game/boosters/timed_boosts/disco_bomb_manager.h"
#include "game/progression/offline/welcome_back.h"
#include "game/scene/game_session.h"
#include "platform/ads/ad_mode.h"

// The return on a full board: the time away, the double-production share and the amount of the
// welcome-back panel, with its texts, as a resume computes them.
static void BM_WelcomeBackOnFullBoard(benchmark::State& state) {
  FullBoard board;
  board.session->RunSeconds(2.1);  // every weapon has produced once
  WelcomeBack& wb = *WelcomeBack::Instance();
  const engine::DateTime now = engine::Clock::Current().Now();
  engine::Prefs::SetString(DoubleCoinsProduction::kEndKey, (now - engine::TimeSpan::FromHours(1)).ToStoredText());
  for (auto _ : state) {
    engine::Prefs::SetString(WelcomeBack::kQuitTimeKey, (now - engine::TimeSpan::FromHours(2)).ToStoredText());
    wb.LoadWithDelay();
    wb.CancelInvoke("ShowCloseButton");  // one pending call per panel would pile up
    benchmark::DoNotOptimize(wb.earnedCoins);
  }
  if (!wb.PanelShown()) state.SkipWithError("the panel did not open");
}
BENCHMARK(BM_WelcomeBackOnFullBoard)->Unit(benchmark::kMicrosecond);

// One frame of the whole scene, starting from sixteen weapons, while the disco bomb runs its rays
// and the magnet glides and merges pairs.
static void BM_DiscoBombAndMagnetFrame(benchmark::State& state) {
  FullBoard board;
  auto& disco = *GameEvents::DiscoBomb::DiscoBombManager::Instance();
  disco.Duration = 1e6;
  disco.StartEffect();
  auto& magnet = *board.session->scene().FindObjectOfType<Tickets::MagnetMerge>();
  magnet.StartEffect(1e6);
  board.session->Frame();
  for (auto _ : state) board.session->Frame();
  if (!disco.EffectEnabled) state.SkipWithError("the effect ended");
  if (!magnet.IsActivated()) state.SkipWithError("the magnet ended");
}
BENCHMARK(BM_DiscoBombAndMagnetFrame)->Unit(benchmark::kMicrosecond);

namespace {

// A data folder of its own for each hour, removed after it.
struct HourFolder {
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("ia-hour-" + std::to_string(::getpid()) + "-" + std::to_string(next++));
  static inline int next = 0;
  HourFolder() { std::filesystem::create_directories(path); }
  ~HourFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

constexpr double kHour = 3600;

// An hour of the game from an empty folder, as `--headless --seconds 3600` plays it, with the store on disk.
void PlayHours(benchmark::State& state, bool autoplay) {
  engine::Log::SetStderr(false);
  double wall = 0;
  for (auto _ : state) {
    state.PauseTiming();
    HourFolder folder;
    GameSession::Config c;
    c.dataDir = folder.path;
    c.seed = 1;
    c.options.headless = true;
    c.options.ads = platform::AdMode::Instant;
    c.options.autoplay = autoplay;
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    GameSession session(c);
    session.RunSeconds(kHour);
    session.Close();
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  const double hours = static_cast<double>(state.iterations());
  state.counters["us_per_frame"] = wall * 1e6 / (hours * kHour / GameSession::kFrame);
  state.counters["x_real_time"] = hours * kHour / wall;
}

}  // namespace

// The whole game with the developer bot for an hour; x_real_time is the goal's measure.
static void BM_AutoplayHour(benchmark::State& state) { PlayHours(state, true); }
BENCHMARK(BM_AutoplayHour)->Unit(benchmark::kMillisecond)->Iterations(3);

// Its floor: the same hour with nobody playing, so only the scene's own frames.
static void BM_IdleHour(benchmark::State& state) { PlayHours(state, false); }
BENCHMARK(BM_IdleHour)->Unit(benchmark::kMillisecond)->Iterations(3);

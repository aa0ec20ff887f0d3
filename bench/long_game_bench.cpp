#include <benchmark/benchmark.h>

#include "engine/date_time.h"
#include "full_board.h"
#include "game/boosters/double_production/double_coins_production.h"
#include "game/boosters/ticket_boosters/magnet_merge.h"
#include "game/boosters/timed_boosts/disco_bomb_manager.h"
#include "game/progression/offline/welcome_back.h"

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

#include <benchmark/benchmark.h>

#include <string>

#include "bench_session.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/store/prefs.h"
#include "game/board/grid/clicker.h"
#include "game/board/grid/map.h"
#include "game/boosters/ticket_boosters/magnet_merge.h"
#include "game/boosters/weapon_boxes/weapon_box_manager.h"
#include "game/scene/game_session.h"

// One headless frame while a weapon delivery that never runs out keeps a full board full and the
// magnet merges a pair every 1.5 s: the delivery looks for a free cell, the magnet for a pair.
static void BM_FrameDuringDeliveryWithMagnetOnFullBoard(benchmark::State& state) {
  engine::MemoryPrefsStore store;
  store.SetInt("TutorialStep", 9);
  store.SetInt("KeeperSaveExist", 1);
  store.SetInt("LastUnlockedMinion", 20);
  store.SetString("TotalCoins", "1000");
  for (int i = 0; i < 4; ++i) store.SetInt("LockedCell_" + std::to_string(i) + "_Videos", 50);
  store.SetInt("AllMinionsCount", Map::kCellCount);
  for (int i = 0; i < Map::kCellCount; ++i) {
    store.SetInt("AllMinionsIndexes" + std::to_string(i), i / 2);
    store.SetInt("AllMinionsCellsIndexes" + std::to_string(i), i);
  }
  GameSession::Config c = BenchConfig(store);
  GameSession session(c);
  session.RunSeconds(1);
  auto* magnet = session.scene().FindObjectOfType<Tickets::MagnetMerge>();
  auto* delivery = GameEvents::WeaponBox::WeaponBoxManager::Instance();
  if (!magnet || !delivery) {
    state.SkipWithError("the boosters are not in the scene");
    return;
  }
  magnet->StartEffect(1e9f);
  delivery->WeaponsToSpawn = 1'000'000'000;
  delivery->OnVideoEffectClosed();
  session.RunSeconds(10);
  if (Map::Instance()->IsFreeCellAvailable()) session.RunSeconds(2);
  for (auto _ : state) session.Frame();
  state.counters["delivered"] = delivery->spawnedWeaponCounter();
  session.Close();
}
BENCHMARK(BM_FrameDuringDeliveryWithMagnetOnFullBoard)->Unit(benchmark::kMicrosecond);

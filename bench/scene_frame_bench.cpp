#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench_session.h"
#include "engine/log.h"
#include "engine/store/prefs.h"
#include "game/boosters/storm/falling_gem.h"
#include "game/boosters/storm/gems_rain.h"
#include "game/progression/collection/items_collection.h"
#include "game/scene/game_session.h"

// One headless frame of the whole game scene, after a minute of play has filled the board.
static void BM_HeadlessFrame(benchmark::State& state) {
  engine::MemoryPrefsStore store;
  store.SetInt("TutorialStep", 9);
  GameSession::Config c = BenchConfig(store);
  GameSession session(c);
  session.RunSeconds(60);
  for (auto _ : state) session.Frame();
  session.Close();
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);

// One headless frame while a storm drops its fifteen X-coins over the open weapon collection.
static void BM_HeadlessFrameDuringStorm(benchmark::State& state) {
  engine::MemoryPrefsStore store;
  store.SetInt("TutorialStep", 9);
  store.SetInt("KeeperSaveExist", 1);
  store.SetInt("LastUnlockedMinion", 150);
  GameSession::Config c = BenchConfig(store);
  GameSession session(c);
  session.RunSeconds(1);
  auto* rain = session.scene().FindObjectOfType<GemsRain::GemsRain>();
  auto* collection = MinionsCollection::ItemsCollection::Instance();
  auto gems = [&] { return session.scene().FindObjectsOfType<GemsRain::FallingGem>(); };
  // The storm's coins are looked up once per storm, so the timed loop measures the frame, not a search.
  std::vector<engine::Ref<GemsRain::FallingGem>> storm;
  auto falling = [&] {
    return std::count_if(storm.begin(), storm.end(),
                         [](const auto& gem) { return gem && gem->gameObject()->activeInHierarchy(); });
  };
  auto rearm = [&] {
    rain->currTimer = rain->timer;
    while (gems().size() < GemsRain::GemsRain::kGemsPerStorm) session.Frame();
    const auto found = gems();
    storm.assign(found.begin(), found.end());
    if (collection && !collection->itemsCollectionPanel->activeSelf()) collection->OnClick_CollectionPanel();
  };
  rearm();
  for (auto _ : state) {
    if (falling() < GemsRain::GemsRain::kGemsPerStorm) {
      state.PauseTiming();
      rearm();
      state.ResumeTiming();
    }
    session.Frame();
  }
  session.Close();
}
BENCHMARK(BM_HeadlessFrameDuringStorm)->Unit(benchmark::kMicrosecond);

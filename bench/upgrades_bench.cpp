#include <benchmark/benchmark.h>

#include <limits>

#include "engine/ui/event_system.h"
#include "full_board.h"
#include "game/board/state/game_manager.h"
#include "game/progression/upgrades/upgrade_ui_item.h"
#include "game/progression/upgrades/upgrades_manager.h"

namespace {

constexpr size_t kMergeXCoins = 2;
constexpr int kPointerId = 0;
constexpr int kFramesWithoutPurchase = 40;

// The full board with the upgrades panel opened by a tap on its button.
struct BoardWithPanel : FullBoard {
  BoardWithPanel() {
    engine::GameObject* button = session->scene().FindDeep("UpgradesButton");
    session->events().Tap(engine::CenterOf(button));
    session->Frame();
  }
  engine::GameObject* BuyButton(size_t position) {
    return UpgradesManager::At(position)->UIItem->gameObject()->Find("BuyButton");
  }
};

}  // namespace

// One frame of the whole scene with sixteen weapons and the upgrades panel open.
static void BM_UpgradesPanelFrame(benchmark::State& state) {
  BoardWithPanel board;
  if (!UpgradesManager::Instance()->PanelShown()) state.SkipWithError("the panel did not open");
  for (auto _ : state) board.session->Frame();
}
BENCHMARK(BM_UpgradesPanelFrame)->Unit(benchmark::kMicrosecond);

// A finger held on a buy button past the hold time: each iteration runs the frames up to the next
// purchase (one every 0.1 s), which charges, stores the level and refreshes every row.
static void BM_HoldToRepeatPurchase(benchmark::State& state) {
  BoardWithPanel board;
  Upgrades::UpgradeBase& upgrade = *UpgradesManager::At(kMergeXCoins);
  upgrade.PriceMultiplier = 1;
  upgrade.MaxLevel = std::numeric_limits<int32_t>::max();
  GameManager::Instance()->AddCoins(1e300);
  board.session->events().PointerDown(kPointerId, engine::CenterOf(board.BuyButton(kMergeXCoins)));
  board.session->RunSeconds(0.6);
  int64_t frames = 0;
  for (auto _ : state) {
    const int32_t before = upgrade.CurrentLevel;
    for (int i = 0; i < kFramesWithoutPurchase && upgrade.CurrentLevel == before; ++i, ++frames) board.session->Frame();
    if (upgrade.CurrentLevel == before) {
      state.SkipWithError("the hold stopped buying");
      break;
    }
  }
  state.counters["frames_per_purchase"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_HoldToRepeatPurchase)->Unit(benchmark::kMicrosecond);

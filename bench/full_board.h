#pragma once
// A game past the tutorial with all sixteen cells open and a weapon of its own tier on each, so
// nothing merges and nothing drops while it runs.
#include <memory>
#include <string>

#include "bench_session.h"
#include "engine/log.h"
#include "engine/store/prefs.h"
#include "game/board/grid/cell.h"
#include "game/board/grid/clicker.h"
#include "game/board/grid/map.h"
#include "game/board/grid/minions_manager.h"
#include "game/scene/game_session.h"
#include "platform/ads/ad_mode.h"

struct FullBoard {
  engine::MemoryPrefsStore store;
  std::unique_ptr<GameSession> session;

  FullBoard() {
    store.SetInt("TutorialStep", 9);
    for (int i = 0; i < 4; ++i) store.SetInt("LockedCell_" + std::to_string(i) + "_Videos", 50);
    session = std::make_unique<GameSession>(BenchConfig(store, platform::AdMode::None));
    session->Frame();
    Clicker::Instance()->StopTimer();
    Map& map = *Map::Instance();
    for (int i = 0; i < Map::kCellCount; ++i)
      MinionsManager::Instance()->SpawnMinionExecute(map.Cells[i].get(), map.Cells[i]->gameObject(), 40 + i, 0, true);
    session->RunSeconds(1);
  }
  ~FullBoard() { session->Close(); }
};

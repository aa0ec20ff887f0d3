#pragma once
// The real scene as a new player meets it: the tutorial, the shop and the locked cells, driven by
// the pointer events a finger makes. Analytics go to a recording service.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/ui/ui.h"
#include "game/board/grid/cell.h"
#include "game/board/grid/clicker.h"
#include "game/board/grid/crate.h"
#include "game/board/grid/map.h"
#include "game/board/grid/minion.h"
#include "game/board/grid/minions_manager.h"
#include "game/board/hud/ui_manager.h"
#include "game/board/state/game_manager.h"
#include "game/board/tutorial/tutorial_manager.h"
#include "platform/analytics/recording_analytics_service.h"
#include "support/game_fixture.h"

class FirstSessionFixture : public GameFixture {
 protected:
  void SetUp() override { platform::AnalyticsService::Use(&analytics); }
  void TearDown() override {
    GameFixture::TearDown();
    platform::AnalyticsService::Use(nullptr);
  }

  // A board as the save keeps it: the tier and the cell of every weapon.
  void StoreBoard(const std::vector<std::pair<int, int>>& weapons, int lastUnlocked, double coins = 10) {
    store.SetString("TotalCoins", std::to_string(coins));
    store.SetInt("AllMinionsCount", static_cast<int>(weapons.size()));
    for (size_t i = 0; i < weapons.size(); ++i) {
      store.SetInt("AllMinionsIndexes" + std::to_string(i), weapons[i].first);
      store.SetInt("AllMinionsCellsIndexes" + std::to_string(i), weapons[i].second);
    }
    store.SetInt("LastUnlockedMinion", lastUnlocked);
  }
  // Every locked cell paid for, as after ten videos.
  void StoreOpenLockedCells() {
    const int needs[] = {1, 2, 5, 10};
    for (int i = 0; i < 4; ++i) store.SetInt("LockedCell_" + std::to_string(i) + "_Videos", needs[i]);
  }

  // Frames until the game clock (seconds since the scene loaded) reaches `t`.
  void RunUntil(double t) {
    while (engine::Time::time() < t) Frames(1);
  }

  TutorialManager& tutorial() { return *TutorialManager::Instance(); }
  GameManager& gm() { return *GameManager::Instance(); }
  Map& map() { return *Map::Instance(); }
  MinionsManager& minions() { return *MinionsManager::Instance(); }
  Cell& cell(int i) { return *map().Cells.at(i); }

  std::vector<Minion*> Weapons() {
    std::vector<Minion*> out;
    for (const auto& m : minions().Minions)
      if (m) out.push_back(m.get());
    return out;
  }
  Minion* WeaponIn(int cellIndex) {
    engine::GameObject* item = cell(cellIndex).Item();
    return item ? item->GetComponent<Minion>() : nullptr;
  }
  Crate* CrateIn(int cellIndex) {
    engine::GameObject* item = cell(cellIndex).Item();
    return item ? item->GetComponent<Crate>() : nullptr;
  }
  int CratesOnBoard() { return static_cast<int>(scene().FindObjectsOfType<Crate>().size()); }

  // A tap where a finger would touch the object; false when something else would take it.
  bool Tap(engine::GameObject* target) {
    if (!target || !target->activeInHierarchy()) return false;
    const engine::Vec2 at = engine::CenterOf(target);
    engine::GameObject* hit = events().Raycast(at);
    if (!hit || !(hit == target || hit->IsChildOf(target))) return false;
    events().Tap(at);
    Frames(1);
    return true;
  }
  // A drag from one cell's weapon to another cell over a few frames.
  void DragWeapon(int fromCell, int toCell) { DragWeaponTo(fromCell, cell(toCell).gameObject()); }
  // The same onto any object, such as the sell slot.
  void DragWeaponTo(int fromCell, engine::GameObject* target) {
    const engine::Vec2 from = engine::CenterOf(WeaponIn(fromCell)->gameObject());
    const engine::Vec2 to = engine::CenterOf(target);
    events().PointerDown(0, from);
    Frames(1);
    for (int step = 1; step <= 4; ++step) {
      events().PointerMove(0, engine::Vec2::Lerp(from, to, step / 4.f));
      Frames(1);
    }
    events().PointerUp(0, to);
    Frames(1);
  }

  int Reported(const std::string& name) const {
    return static_cast<int>(
        std::count_if(analytics.events.begin(), analytics.events.end(), [&](const auto& e) { return e.name == name; }));
  }
  bool Shown(const engine::Ref<engine::GameObject>& o) const { return o && o->activeInHierarchy(); }
  int StoredStep() const { return store.GetInt("TutorialStep", -1); }

  platform::RecordingAnalyticsService analytics;
};

#pragma once
// The real scene with a finished tutorial, and the moves a finger makes on the board.
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/ui.h"
#include "game/board/grid/cell.h"
#include "game/board/grid/clicker.h"
#include "game/board/grid/crate.h"
#include "game/board/grid/crates_manager.h"
#include "game/board/grid/map.h"
#include "game/board/grid/minion.h"
#include "game/board/grid/minions_manager.h"
#include "game/board/state/game_manager.h"
#include "game/board/state/game_math.h"
#include "game/boosters/freebies/flying_item_timer.h"
#include "game/boosters/pinata/timer.h"
#include "game/boosters/storm/gems_rain.h"
#include "support/game_fixture.h"

class BoardFixture : public GameFixture {
 protected:
  // A player past the tutorial who has opened every lockable cell.
  void StartBoard(GameOptions options = DefaultOptions()) {
    for (int i = 0; i < 4; ++i) store.SetInt("LockedCell_" + std::to_string(i) + "_Videos", 50);
    StartPastTutorial(options);
    Frames(1);
  }
  Map& map() { return *Map::Instance(); }
  MinionsManager& minions() { return *MinionsManager::Instance(); }
  GameManager& gm() { return *GameManager::Instance(); }
  Clicker& clicker() { return *Clicker::Instance(); }
  Cell& cell(int i) { return *map().Cells.at(i); }

  // Places a weapon as a restored save does, and lets it land.
  Minion* Place(int tier, int cellIndex) {
    minions().SpawnMinionExecute(&cell(cellIndex), cell(cellIndex).gameObject(), tier, 0, true);
    Seconds(0.6);
    return WeaponIn(cellIndex);
  }
  // The weapon standing on a cell, if any.
  Minion* WeaponIn(int cellIndex) {
    engine::GameObject* item = cell(cellIndex).Item();
    return item ? item->GetComponent<Minion>() : nullptr;
  }
  std::vector<Minion*> WeaponsOn(int cellIndex) {
    std::vector<Minion*> out;
    engine::GameObject* node = cell(cellIndex).gameObject();
    for (int i = 0; i < node->childCount(); ++i)
      if (auto* m = node->GetChild(i)->GetComponent<Minion>()) out.push_back(m);
    return out;
  }
  engine::Vec2 CenterOfCell(int cellIndex) { return engine::CenterOf(cell(cellIndex).gameObject()); }
  engine::Vec2 CenterOfWeapon(int cellIndex) { return engine::CenterOf(WeaponIn(cellIndex)->gameObject()); }

  // A finger lifts at one point and moves to another over a few frames; it stays down.
  void Lift(engine::Vec2 from, engine::Vec2 to, int id = 0) {
    events().PointerDown(id, from);
    Frames(1);
    for (int step = 1; step <= 4; ++step) {
      events().PointerMove(id, engine::Vec2::Lerp(from, to, step / 4.f));
      Frames(1);
    }
  }
  // A full drag from one cell's weapon to another cell; the drop happens between frames.
  void DragWeapon(int fromCell, int toCell) {
    const engine::Vec2 to = CenterOfCell(toCell);
    Lift(CenterOfWeapon(fromCell), to);
    events().PointerUp(0, to);
  }
  // Keeps the pinata, the storm and the flying item away, for tests of other features that run long
  // enough to meet them and would find them covering the board.
  void HoldTimedEvents() {
    scene().FindObjectOfType<Pinata::Timer>()->SetEnabled(false);
    scene().FindObjectOfType<GemsRain::GemsRain>()->SetEnabled(false);
    scene().FindObjectOfType<Features::FlyingItem::Timer>()->SetEnabled(false);
  }
  // Ends the frame so that removed pieces leave their cells.
  void Settle() { Frames(1); }
};

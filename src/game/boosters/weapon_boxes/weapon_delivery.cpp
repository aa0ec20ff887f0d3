/*
 * Drops owed weapons onto free cells one by one, in a coroutine on the host. While it runs, Add
 * only raises the target.
 */
#include "game/boosters/weapon_boxes/weapon_delivery.h"

#include "engine/store/prefs.h"
#include "game/board/grid/cell.h"
#include "game/board/grid/map.h"
#include "game/board/grid/minions_manager.h"
#include "game/boosters/weapon_boxes/weapons_box_spawner.h"

namespace GameEvents::WeaponBox {

void WeaponDelivery::Add(engine::Behaviour& host, int32_t count, float delay, std::function<int32_t()> tier) {
  // Replaced even during a run, so weapons still owed from an earlier box take the new tier too.
  tier_ = std::move(tier);
  if (running_) {
    target_ += count;
    return;
  }
  spawnedWeaponCounter = 0;
  target_ = count;
  running_ = true;
  host.StartCoroutine(Deliver(delay));
}

engine::Routine WeaponDelivery::Deliver(float delay) {
  engine::Prefs::SetInt(WeaponsBoxSpawner::kUsedBeforeKey, 1);
  co_await engine::Wait(delay);
  // The target is read again on each pass, so a box added midway lengthens this loop.
  while (spawnedWeaponCounter < target_) {
    Map* map = Map::Instance();
    MinionsManager* mm = MinionsManager::Instance();
    Cell* cell = map ? map->GetRndFreeCellTransform() : nullptr;
    // A full board costs no weapon: the loop waits and tries again without counting.
    if (!cell || !mm) {
      co_await engine::Wait(kFullBoardRetry);
      continue;
    }
    mm->SpawnMinionExecute(cell, nullptr, tier_ ? tier_() : 0, kSpawnDelay, false);
    co_await engine::Wait(kLandSeconds);
    ++spawnedWeaponCounter;
    co_await engine::Wait(kBetweenWeapons);
  }
  running_ = false;
}

}  // namespace GameEvents::WeaponBox

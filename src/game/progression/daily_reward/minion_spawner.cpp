#include "game/progression/daily_reward/minion_spawner.h"

#include <string>

#include "engine/log.h"
#include "engine/store/prefs.h"
#include "game/board/grid/crates_manager.h"
#include "game/board/grid/map.h"
#include "game/board/save/stored_value.h"
#include "game/board/state/minion_catalogue.h"

namespace DailyReward {

void MinionSpawner::Start() {
  // The saved board comes back over the first second; a crate dropped before would take a saved
  // weapon's cell.
  Invoke("ResumePendingCrate", kResumeDelay, [this] { ResumePendingCrate(); });
}

void MinionSpawner::ResumePendingCrate() {
  if (!engine::Prefs::HasKey(kPendingCrateKey)) return;
  const std::optional<int32_t> tier = ReadStoredIntInRange(kPendingCrateKey, 0, kTierCount - 1, "no crate");
  if (!tier) {
    engine::Prefs::DeleteKey(kPendingCrateKey);
    return;
  }
  minionIndex = *tier;
  allowToSpawn = true;
}

void MinionSpawner::Update() {
  const Map* map = Map::Instance();
  // A cell marked free may still hold a piece on its way out; the crate needs one really empty.
  if (allowToSpawn && map != nullptr && map->GetRndFreeCellTransform() != nullptr) Spawn();
}

void MinionSpawner::AllowToSpawn(int32_t index) {
  minionIndex = index;
  allowToSpawn = true;
  engine::Prefs::SetInt(kPendingCrateKey, index);
}

void MinionSpawner::Spawn() {
  allowToSpawn = false;
  if (auto* crates = CratesManager::Instance()) crates->SpawnCrate(minionIndex, true);
  // The crate on the board is saved from now on; the claim no longer needs its own key.
  engine::Prefs::DeleteKey(kPendingCrateKey);
}

}  // namespace DailyReward

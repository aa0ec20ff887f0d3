/*
 * Drops the rate box in steps: AllowToSpawnWithDelay raises a flag after 30 s, Update waits for
 * that flag and a free cell, and Spawn places the box unless the player has already answered. A
 * click on the box opens the RateMe panel.
 */
#include "game/services/rating/rate_me_box_spawner.h"

#include <algorithm>
#include <array>

#include "engine/animator.h"
#include "engine/store/prefs.h"
#include "engine/ui/ui.h"
#include "game/board/grid/cell.h"
#include "game/board/grid/map.h"
#include "game/progression/prestige/gold_prestige.h"
#include "game/services/box_drop.h"
#include "game/services/rating/rate_me.h"

bool RateMeBoxSpawner::IsMilestone(int32_t tier, double xCoins) {
  static constexpr std::array<int32_t, 7> kTiers = {5, 12, 18, 24, 30, 40, 55};
  return std::find(kTiers.begin(), kTiers.end(), tier) != kTiers.end() && !Prestige::GoldPrestige::WasActivated() &&
         xCoins < 40;
}

void RateMeBoxSpawner::Update() {
  const Map* map = Map::Instance();
  if (spawnBoxIfFreeCellAvailable && map && map->IsFreeCellAvailable()) Spawn();
}

void RateMeBoxSpawner::AllowToSpawnWithDelay() {
  Invoke("AllowToSpawn", kAllowDelay, [this] { AllowToSpawn(); });
}

void RateMeBoxSpawner::Spawn() {
  const RateMe* rate = RateMe::Instance();
  if ((rate && rate->rateButtonPressed) || !canCheckConnection) return;
  canCheckConnection = false;
  Invoke("ResetCanCheckConnectionFlag", kConnectionCooldown, [this] { ResetCanCheckConnectionFlag(); });
  spawnBoxIfFreeCellAvailable = false;
  Cell* cell = FreeCellForBox();
  // The retry skips Update's free-cell test, so the cell can be missing here. It comes after 6 s,
  // past the 5 s cooldown; a retry inside the cooldown would return at the guard above, and with
  // the flag down Update would not try again.
  if (!cell || !rateMeBoxPrefab) {
    Invoke("Spawn", kRetryDelay, [this] { Spawn(); });
    return;
  }
  engine::GameObject* box = DropBoxIntoCell(*rateMeBoxPrefab, *cell);
  if (auto* button = box->GetComponent<engine::Button>())
    button->onClick.AddListener([] {
      if (RateMe* r = RateMe::Instance()) r->DisplayPanel();
    });
  if (auto* anim = box->GetComponent<engine::Animator>()) anim->SetTrigger("Bounce");
}

/*
 * Carries out the board and coin side of a prestige: the record tier, the coins, the weapons and
 * the weapon delivery. Callers store the record before zeroing the run's tier, then start the
 * delayed calls, which run on the owner passed in. The weapon list may be emptied well before the
 * weapons go, so the removal works from the scene, not the list.
 */
#include "game/progression/prestige/prestige_reset.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/store/prefs.h"
#include "game/board/grid/cell.h"
#include "game/board/grid/minion.h"
#include "game/board/grid/minions_manager.h"
#include "game/board/state/game_manager.h"
#include "game/board/state/statistics.h"
#include "game/boosters/weapon_boxes/weapon_box_manager.h"

namespace Prestige {

void StoreHighestReached() {
  const MinionsManager* mm = MinionsManager::Instance();
  if (!mm) return;
  // The record only rises: with 20 stored, a run to 15 writes nothing and a run to 23 writes 23.
  if (MinionsManager::HighestEverReached() < mm->LastUnlockedMinion)
    engine::Prefs::SetInt(MinionsManager::kHighestReachedKey, mm->LastUnlockedMinion);
}

void ZeroCoins() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  gm->AddCoins(-gm->TotalCoins);
  gm->ResetCoinsSec();
}

void RemoveAllWeapons() {
  engine::Scene& scene = engine::ActiveScene();
  for (Minion* m : scene.FindObjectsOfType<Minion>()) {
    // The cell is freed along with its weapon; otherwise it would stay marked as taken.
    if (Cell* cell = m->GetCell()) {
      cell->HideNumber(cell);
      cell->IsEmpty = true;
    }
    scene.Destroy(m->gameObject());
  }
  ForgetWeapons();
}

void ForgetWeapons() {
  if (MinionsManager* mm = MinionsManager::Instance()) mm->Minions.clear();
}

void StopWeaponBox() {
  if (auto* delivery = GameEvents::WeaponBox::WeaponBoxManager::Instance()) delivery->StopSpawning();
}

void ScheduleWeaponRemoval(engine::Behaviour& owner) {
  owner.Invoke("RemoveAllWeapons", kFirstRemoval, [] { RemoveAllWeapons(); });
  owner.Invoke("RemoveAllWeapons", kSecondRemoval, [] { RemoveAllWeapons(); });
}

// Scheduled calls rather than a routine: clang 14 cannot build this routine with the fuzz build's
// coverage counters.
void GuardCoins(engine::Behaviour& owner, engine::Ref<engine::Text> totalCoinsText) {
  for (int i = 1; i <= kCoinGuardSteps; ++i) {
    // Steps fall every half second from 0.5 to 3 s; the text Ref is captured by value because the
    // calls outlive this function.
    owner.Invoke("CoinGuard", kCoinGuardStep * static_cast<float>(i), [totalCoinsText] {
      if (GameManager* gm = GameManager::Instance()) {
        gm->TotalCoins = 0;
        gm->CoinsSec = 0;
      }
      if (auto* statistics = Statistics::Instance()) statistics->RestartRunCoins();
      if (totalCoinsText) totalCoinsText->text = "0";
    });
  }
}

}  // namespace Prestige

#include "game/board/grid/crate.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "game/board/grid/cell.h"
#include "game/board/grid/crates_manager.h"
#include "game/board/grid/minions_manager.h"
#include "game/board/sound/sound_manager.h"
#include "game/board/tutorial/tutorial_manager.h"
#include "game/progression/upgrades/coin_upgrades.h"
#include "game/progression/upgrades/upgrades_manager.h"

namespace {
constexpr engine::Vec2 kEffectPosition{0, 25};
constexpr float kOpenDelay = 0.25f;
}  // namespace

void Crate::OnClick_Unbox() {
  if (CratesManager* crates = CratesManager::Instance()) crates->onTap.Raise();
  SpawnMinion();
}

Cell* Crate::CurrentCell() const {
  engine::GameObject* parent = gameObject()->parent();
  return parent ? parent->GetComponent<Cell>() : nullptr;
}

void Crate::SpawnMinion() {
  Cell* cell = CurrentCell();
  MinionsManager* mm = MinionsManager::Instance();
  if (!cell || !mm) return;
  // While its landing shadow is still in the cell, the cell would not count as empty once the
  // crate leaves, and the crate would vanish without a weapon: it opens once it stands alone.
  if (TutorialManager::Finished() && cell->Item() != gameObject()) return;
  int32_t tier = MinionIndex;
  if (TutorialManager::Finished() && tier < mm->TierCount() - 1 && UpgradesManager::ExtraTierRollWins()) ++tier;
  engine::GameObject* node = cell->gameObject();
  gameObject()->SetParent(nullptr);
  mm->SpawnMinionExecute(cell, node, tier, kOpenDelay, false);
  if (CratesManager* crates = CratesManager::Instance()) {
    crates->onOpen.Raise();
    if (crates->FusionPrefab) {
      engine::GameObject* effect = engine::Instantiate(*crates->FusionPrefab, node);
      effect->transform().anchoredPosition = kEffectPosition;
    }
  }
  SoundManager::Play(Sounds::BoxOpen);
  engine::Destroy(gameObject());
}

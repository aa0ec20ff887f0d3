/*
 * Picks the badge picture for a tier, measured against the manager's tier count or kTierCount when
 * there is no manager.
 */
#include "game/board/grid/cell_number_color.h"

#include "engine/game_object.h"
#include "game/board/grid/minions_manager.h"

void CellNumberColor::OnAttached() {
  // Templates are passed over so they cannot replace the live instance.
  if (!gameObject()->isTemplate()) instance_ = this;
}

std::string CellNumberColor::GetSprite(int minionIndex) const {
  const MinionsManager* mm = MinionsManager::Instance();
  const std::optional<int> badge = BadgeIndexForTier(minionIndex, mm ? mm->TierCount() : kTierCount);
  return badge ? colorSprites[*badge] : std::string();
}

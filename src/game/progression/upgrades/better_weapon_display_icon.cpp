/*
 * Puts the sprite of a given weapon tier on the icon, which keeps its old sprite when the level is
 * no tier.
 */
#include "game/progression/upgrades/better_weapon_display_icon.h"

#include "game/board/grid/minions_manager.h"

void BetterWeaponDisplayIcon::OnUpgrade(int32_t level) {
  const MinionsManager* mm = MinionsManager::Instance();
  if (icon && mm && mm->IsTier(level)) icon->sprite = mm->Sprites[level];
}

/*
 * Asks the BetterBoxes upgrade's UI item for the coins to its next level; when the upgrade, its
 * item or the price is missing, it logs an error and returns 0.
 */
#include "game/boosters/freebies/weapon_upgrade_price.h"

#include "engine/log.h"
#include "game/progression/upgrades/upgrade_ui_item.h"
#include "game/progression/upgrades/upgrades_manager.h"

namespace Features::FlyingItem {

double NextWeaponLevelUpgradePrice() {
  const Upgrades::UpgradeBase* upgrade = UpgradesManager::At(UpgradeSlot::BetterBoxes);
  const std::optional<double> price =
      upgrade && upgrade->UIItem ? upgrade->UIItem->CoinsToNextUpgrade() : std::optional<double>();
  if (!price) {
    engine::Log::Error("No weapon-level upgrade price for the flying item");
    return 0;
  }
  return *price;
}

}  // namespace Features::FlyingItem

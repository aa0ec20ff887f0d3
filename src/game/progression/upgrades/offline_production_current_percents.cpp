/*
 * Writes the offline percent into the row's text, on enabling from the manager's level and after a
 * purchase from the level passed in; level 0 reads 10%.
 */
#include "game/progression/upgrades/offline_production_current_percents.h"

#include <string>

#include "game/progression/upgrades/coin_upgrades.h"
#include "game/progression/upgrades/upgrades_manager.h"

void OfflineProductionCurrentPercents::OnEnable() { OnLevelUp(UpgradesManager::LevelAt(UpgradeSlot::CoinsOffline)); }

void OfflineProductionCurrentPercents::OnLevelUp(int32_t currLevel) {
  if (percentsText)
    percentsText->text =
        "Currently " + std::to_string(currLevel + Upgrades::For_Coins::OfflineProduction::kBasePercent) + "%";
}

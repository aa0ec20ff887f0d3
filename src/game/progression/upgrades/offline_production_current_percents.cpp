/*
 * Writes the offline percent from a level, reading that level afresh whenever the object is
 * enabled. Level 4 reads "Currently 14%".
 */
#include "game/progression/upgrades/offline_production_current_percents.h"

#include <string>

#include "game/progression/upgrades/coin_upgrades.h"
#include "game/progression/upgrades/upgrades_manager.h"

namespace {
// Must stay the list position of the coin upgrade whose base percent is added below.
constexpr size_t kOfflineProductionPosition = 5;
}  // namespace

void OfflineProductionCurrentPercents::OnEnable() { OnLevelUp(UpgradesManager::LevelAt(kOfflineProductionPosition)); }

void OfflineProductionCurrentPercents::OnLevelUp(int32_t currLevel) {
  if (percentsText)
    percentsText->text =
        "Currently " + std::to_string(currLevel + Upgrades::For_Coins::OfflineProduction::kBasePercent) + "%";
}

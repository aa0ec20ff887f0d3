/*
 * Finds upgrades by list position and redraws whatever shows their affordability: the exclamation
 * marks, the level buttons and the panel's rows. The static lookups go through the singleton and
 * answer null, 0 or false when the manager or the entry is absent. Prices are not compared here;
 * that question goes to the upgrade's row, so an upgrade without a UIItem counts as not
 * affordable. Opening the panel starts a periodic refresh of the button sprites, and closing it
 * stops that refresh.
 */
#include "game/progression/upgrades/upgrades_manager.h"

#include "game/board/state/game_manager.h"
#include "game/config/simple_version.h"
#include "game/monetisation/interstitials_manager.h"
#include "game/progression/upgrades/coin_upgrades.h"
#include "game/progression/upgrades/upgrade_for_video_if_not_enough_coins.h"
#include "game/progression/upgrades/upgrade_ui_item.h"
#include "game/progression/upgrades/upgrade_weapons_finger_helper.h"

Upgrades::UpgradeBase* UpgradesManager::At(size_t position) {
  const UpgradesManager* manager = Instance();
  if (!manager || position >= manager->Upgrades.size()) return nullptr;
  return manager->Upgrades[position].get();
}

int32_t UpgradesManager::LevelAt(size_t position) {
  const Upgrades::UpgradeBase* upgrade = At(position);
  return upgrade ? upgrade->CurrentLevel : 0;
}

bool UpgradesManager::DoubledBoxRollWins() {
  const auto* doubled = At<Upgrades::DoubledBoxes>(UpgradeSlot::DoubledBoxes);
  return doubled && doubled->CanSpawnDoubleBox();
}

bool UpgradesManager::ExtraTierRollWins() {
  const auto* extraTier = At<Upgrades::ExtraTierBox>(UpgradeSlot::ExtraTierBox);
  return extraTier && extraTier->CanSpawnExtraTierBox();
}

void UpgradesManager::Start() {
  Invoke("UpdateUpgradesUI", kFirstRefreshDelay, [this] { UpdateUpgradesUI(); });
  Invoke("ShowExclamationIfEnoughCoins", kFirstMarkersDelay, [this] { ShowExclamationIfEnoughCoins(); });
}

void UpgradesManager::UpdateUpgradesUI() {
  for (const auto& upgrade : Upgrades)
    if (upgrade && upgrade->UIItem) upgrade->UIItem->UpdateUI(upgrade.get());
}

void UpgradesManager::ResetAllCoinsUpgrades() {
  for (const auto& upgrade : Upgrades)
    if (upgrade && upgrade->Currency == Upgrades::Currency::Coins) upgrade->ResetUpgrade();
}

bool UpgradesManager::AffordableBelowLastLevel(UpgradeSlot slot) const {
  const Upgrades::UpgradeBase* upgrade = At(slot);
  return upgrade && !upgrade->AtLastLevel() && upgrade->UIItem && upgrade->UIItem->EnoughCoinsToMakeUpgrade();
}

// Grey covers several cases alike: too few coins, the last level, and an upgrade or row that does
// not exist.
void UpgradesManager::ShowAffordability(const engine::Ref<engine::Image>& button, UpgradeSlot slot) const {
  if (button) button->sprite = AffordableBelowLastLevel(slot) ? CoinsGreenBuyBtn : CoinsGrayBuyBtn;
}

void UpgradesManager::ShowExclamationIfEnoughCoins() {
  // If the weapons upgrade is missing, the marks keep their present state instead of being hidden.
  if (const Upgrades::UpgradeBase* weapons = At(UpgradeSlot::BetterBoxes)) {
    const bool affordable = AffordableBelowLastLevel(UpgradeSlot::BetterBoxes);
    const bool shown = affordable && !weapons->AtLastLevel();
    if (exclamationInScene) exclamationInScene->SetActive(shown);
    if (exclamationInPanel) exclamationInPanel->SetActive(shown);
    if (upgradeWeaponLevelButton) upgradeWeaponLevelButton->sprite = shown ? CoinsGreenBuyBtn : CoinsGrayBuyBtn;
    // The helper is told on each pass that finds the upgrade affordable, not only when that
    // changes.
    if (shown && upgradeWeaponsFingerHelper) upgradeWeaponsFingerHelper->OnUpgradeAvailable();
  }
  if (!Configuration::SimpleVersion::IsEnabled()) return;
  ShowAffordability(fasterBoxesLevelButton, UpgradeSlot::FasterBoxes);
  // The list is shorter when Profit was not added; the size test then leaves its button untouched
  // instead of turning it grey.
  if (Upgrades.size() > Index(UpgradeSlot::Profit)) ShowAffordability(profitLevelButton, UpgradeSlot::Profit);
}

void UpgradesManager::OnClick_OpenUpgradesPanel() {
  if (upgradesPanel) upgradesPanel->SetActive(true);
  UpdateUpgradesUI();
  // Cancelling first keeps a single repeating refresh even if the panel is opened twice without
  // being closed.
  CancelInvoke("UpdateAvailabilitySprites");
  InvokeRepeating("UpdateAvailabilitySprites", 0, kAvailabilityPeriod, [this] { UpdateAvailabilitySprites(); });
}

void UpgradesManager::OnClick_CloseUpgradesPanel() {
  CancelInvoke("UpdateAvailabilitySprites");
  if (UpgradeForVideoIfNotEnoughCoins) UpgradeForVideoIfNotEnoughCoins->OnCloseUpgradesPanel();
  if (upgradesPanel) upgradesPanel->SetActive(false);
  if (auto* interstitials = InterstitialsManager::Instance()) interstitials->OnClick_CloseUpgradesPanel();
}

void UpgradesManager::UpdateAvailabilitySprites() {
  ShowAffordability(fasterBoxesLevelButton, UpgradeSlot::FasterBoxes);
  ShowAffordability(moreXCoinsLevelButton, UpgradeSlot::MergeGems);
  ShowAffordability(doubledWeaponLevelButton, UpgradeSlot::DoubledBoxes);
  ShowAffordability(extraWeaponLevelButton, UpgradeSlot::ExtraTierBox);
}

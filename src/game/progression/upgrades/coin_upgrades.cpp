/*
 * Carries the levels of the coin upgrades into the game. For drop speed, weapon level and profit,
 * Awake loads the level and Start pushes it out to the clicker, the board or the gold total. A
 * purchase runs the base method first, because that raises and stores the CurrentLevel which the
 * following calls read. The other upgrades here are asked for a roll or a percent when one is
 * needed.
 */
#include "game/progression/upgrades/coin_upgrades.h"

#include <string>

#include "game/board/grid/cell.h"
#include "game/board/grid/clicker.h"
#include "game/board/grid/minion.h"
#include "game/board/grid/minions_manager.h"
#include "game/board/state/game_manager.h"
#include "game/config/simple_version.h"
#include "game/progression/upgrades/better_weapon_display_icon.h"
#include "game/progression/upgrades/upgrade_weapons_finger_helper.h"

namespace Upgrades {

namespace {

constexpr float kFirstRaiseDelay = 0.1f;

// Levels count from 0 in storage but from 1 on screen, so level 0 reads LVL1.
void ShowLevelText(const engine::Ref<engine::Text>& text, int32_t level) {
  if (text) text->text = "LVL" + std::to_string(level + 1);
}

void SetDropInterval(int32_t level) {
  if (Clicker* clicker = Clicker::Instance()) clicker->DecreaseTimer(level);
}

}  // namespace

void FasterBoxes::Start() {
  SetDropInterval(CurrentLevel);
  ShowLevel();
}

void FasterBoxes::OnUpgradeBought() {
  UpgradeBase::OnUpgradeBought();
  SetDropInterval(CurrentLevel);
  ShowLevel();
}

void FasterBoxes::ResetUpgrade() {
  UpgradeBase::ResetUpgrade();
  RefreshRow();
}

void FasterBoxes::ShowLevel() const { ShowLevelText(simpleVersionLevelText, CurrentLevel); }

void BetterBoxes::Start() {
  Invoke("SetMinimumMinionLevel", kFirstRaiseDelay, [this] { SetMinimumMinionLevel(); });
  ShowLevel();
}

// Awake reaches this override, so the icon matches the stored level before Start runs.
void BetterBoxes::LoadLevel() {
  UpgradeBase::LoadLevel();
  if (betterWeaponDisplayIcon) betterWeaponDisplayIcon->OnUpgrade(CurrentLevel);
}

void BetterBoxes::OnUpgradeBought() {
  UpgradeBase::OnUpgradeBought();
  RaiseBoardNowAndLater();
  if (betterWeaponDisplayIcon) betterWeaponDisplayIcon->OnUpgrade(CurrentLevel);
  ShowLevel();
  if (upgradeWeaponsFingerHelper) upgradeWeaponsFingerHelper->OnUpgrade();
}

void BetterBoxes::ResetUpgrade() {
  UpgradeBase::ResetUpgrade();
  RefreshRow();
}

// Sets a level outright instead of adding one. It is stored as given, without a check against the
// last level, so the caller must pass one in range.
void BetterBoxes::SetLevel(int32_t level) {
  CurrentLevel = level;
  WriteLevel();
  RaiseBoardNowAndLater();
  ShowLevel();
}

void BetterBoxes::RaiseBoardNowAndLater() {
  SetMinimumMinionLevel();
  // A weapon still gliding in from a drop is raised by the second pass.
  Invoke("SetMinimumMinionLevel", kRaiseAgainDelay, [this] { SetMinimumMinionLevel(); });
}

// Lifts weapons below the current level and leaves the rest alone: at level 3 a weapon of tier 1
// becomes 3 and one of tier 5 stays. It reads CurrentLevel when it runs, so a delayed pass uses
// the level of that moment.
void BetterBoxes::SetMinimumMinionLevel() {
  MinionsManager* mm = MinionsManager::Instance();
  // The tier check also guards the index into Sprites below.
  if (!mm || !mm->IsTier(CurrentLevel)) return;
  for (const engine::Ref<Minion>& ref : mm->Minions) {
    Minion* m = ref.get();
    if (!m || m->Index >= CurrentLevel) continue;
    m->Index = CurrentLevel;
    if (auto* image = m->GetComponent<engine::Image>()) image->sprite = mm->Sprites[CurrentLevel];
    if (Cell* c = m->GetCell()) c->DisplayNumber(CurrentLevel);
  }
  // The highest unlocked tier only ever rises here, so a low level can't take back what was
  // unlocked.
  if (mm->LastUnlockedMinion < CurrentLevel) mm->LastUnlockedMinion = CurrentLevel;
}

void BetterBoxes::ShowLevel() const { ShowLevelText(simpleVersionLevelText, CurrentLevel); }

namespace For_Coins {

bool MoreGems::CanSpawnRandomGem() const {
  if (Configuration::SimpleVersion::IsEnabled()) return false;
  // At level 5 the threshold is about 0.5, and a draw of 0 is still the only one that wins.
  return ChanceTest(0, 0.1f, CurrentLevel);
}

void OfflineProduction::ResetUpgrade() {
  UpgradeBase::ResetUpgrade();
  RefreshRow();
}

int32_t OfflineProduction::GetCurrentOfflineProductionMultiplier() const {
  // Level 7 pays 17 percent; a level of 0 or below pays the base 10.
  return CurrentLevel <= 0 ? kBasePercent : kBasePercent + CurrentLevel;
}

void Profit::Start() {
  ApplyGold();
  ShowLevel();
}

void Profit::OnUpgradeBought() {
  UpgradeBase::OnUpgradeBought();
  ApplyGold();
  ShowLevel();
}

void Profit::ResetUpgrade() {
  UpgradeBase::ResetUpgrade();
  RefreshRow();
}

// Assigns the total instead of adding to it, so repeated calls don't pile up: level 3 gives 60
// each time.
void Profit::ApplyGold() const {
  if (GameManager* gm = GameManager::Instance()) gm->TotalGold = CurrentLevel * kGoldPerLevel;
}

void Profit::ShowLevel() const { ShowLevelText(simpleVersionProfitText, CurrentLevel); }

}  // namespace For_Coins

}  // namespace Upgrades

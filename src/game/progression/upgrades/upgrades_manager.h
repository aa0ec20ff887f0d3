#pragma once
// The ordered list of every upgrade, addressed by position, and the markers and level buttons that
// tell the player which upgrades are affordable.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/singleton_behaviour.h"
#include "engine/ui/ui.h"
#include "game/progression/upgrades/upgrade_base.h"
#include "game/progression/upgrades/upgrade_economy.h"

class BuyingFactor;
class UpgradeForVideoIfNotEnoughCoins;
class UpgradeWeaponsFingerHelper;

class UpgradesManager : public engine::SingletonBehaviour<UpgradesManager> {
 public:
  static constexpr size_t kRegularCount = Index(UpgradeSlot::Profit);
  static constexpr float kFirstRefreshDelay = 0.1f;
  static constexpr float kFirstMarkersDelay = 2;
  static constexpr float kAvailabilityPeriod = 1;

  std::vector<engine::Ref<Upgrades::UpgradeBase>> Upgrades;
  std::string CoinsGreenBuyBtn = "button_green";
  std::string CoinsGrayBuyBtn = "button_gray";
  std::string GemsGreenBuyBtn = "button_blue";
  std::string GemGrayBuyBtn = "button_gray";
  std::string CoinsGreenDarkBuyBtn = "button_green_dark";
  std::string GemsGreenDarkBuyBtn = "button_blue_dark";
  std::string CoinsGrayPressedBtn = "button_gray_dark";
  std::string GemsGrayPressedBtn = "button_gray_dark";
  engine::Ref<::BuyingFactor> BuyingFactor;
  engine::Ref<::UpgradeForVideoIfNotEnoughCoins> UpgradeForVideoIfNotEnoughCoins;
  engine::Ref<engine::GameObject> plusOneTemplate;
  engine::Ref<engine::GameObject> exclamationInScene, exclamationInPanel;
  engine::Ref<engine::Image> upgradeWeaponLevelButton, fasterBoxesLevelButton, moreXCoinsLevelButton,
      doubledWeaponLevelButton, extraWeaponLevelButton, profitLevelButton;
  engine::Ref<UpgradeWeaponsFingerHelper> upgradeWeaponsFingerHelper;
  engine::Ref<engine::GameObject> upgradesPanel;

  // The upgrade at a list position, or nullptr when the list has no such entry.
  static Upgrades::UpgradeBase* At(size_t position);
  static Upgrades::UpgradeBase* At(UpgradeSlot slot) { return At(Index(slot)); }
  template <class T>
  static T* At(size_t position) {
    return dynamic_cast<T*>(At(position));
  }
  template <class T>
  static T* At(UpgradeSlot slot) {
    return At<T>(Index(slot));
  }
  // The level at a list position; 0 when there is no such upgrade.
  static int32_t LevelAt(size_t position);
  static int32_t LevelAt(UpgradeSlot slot) { return LevelAt(Index(slot)); }
  // The box rolls of the doubled-boxes and extra-tier upgrades; false while the upgrade is not built.
  static bool DoubledBoxRollWins();
  static bool ExtraTierRollWins();

  void Start() override;

  void UpdateUpgradesUI();
  void ResetAllCoinsUpgrades();
  void ShowExclamationIfEnoughCoins();
  void OnClick_OpenUpgradesPanel();
  void OnClick_CloseUpgradesPanel();
  void UpdateAvailabilitySprites();

  bool PanelShown() const { return upgradesPanel && upgradesPanel->activeInHierarchy(); }

 private:
  // The buy-button look of a level button for the upgrade at `position`.
  void ShowAffordability(const engine::Ref<engine::Image>& button, UpgradeSlot slot) const;
  bool AffordableBelowLastLevel(UpgradeSlot slot) const;
};

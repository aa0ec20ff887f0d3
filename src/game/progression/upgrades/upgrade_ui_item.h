#pragma once
// One row of the upgrades panel: shows an upgrade, buys it, and may offer its super upgrade.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ui/ui.h"
#include "game/progression/upgrades/upgrade_base.h"

class OfflineProductionCurrentPercents;

class UpgradeUIItem : public engine::Behaviour {
 public:
  static constexpr const char* kSuperUpgradeName = "BETTER WEAPON DROP";
  static constexpr const char* kWrongFormat = "coins to make upgrade: wrong format";
  static constexpr float kPlusOneScale = 0.6f;
  static constexpr float kPlusOneLife = 0.85f;

  engine::Ref<engine::Text> titleText, descriptionText, priceText, levelText;
  engine::Ref<engine::Image> iconImg;
  engine::Ref<engine::Image> buyButtonImg;
  Upgrades::Currency currency = Upgrades::Currency::Coins;
  bool isOfflineProduction = false;
  engine::Ref<OfflineProductionCurrentPercents> offlinePercents;
  engine::Ref<engine::GameObject> videoButton;
  engine::Ref<engine::Text> superUpgradePowerText;
  engine::Ref<engine::GameObject> plusOneParent;
  engine::Ref<Upgrades::UpgradeBase> upgrade;
  int32_t currentSuperUpgradeCounter = 0;
  bool canSetColorToBuyButton = true;

  void UpdateUI(Upgrades::UpgradeBase* shown);
  void UpdateUI();

  bool EnoughCoinsToMakeUpgrade() const;
  // The price of the next level for a coin row; logs and gives nothing for any other row.
  std::optional<double> CoinsToNextUpgrade() const;
  double GetNextUpgradeCost() const;
  double GetCurrentUpgradeCost() const;
  double GetUpgradeCostAtLevel(int32_t level) const;
  int32_t GetCurrentLevel() const { return upgrade ? upgrade->CurrentLevel : 0; }
  int32_t GetMaxLevel() const { return upgrade ? upgrade->MaxLevel : 0; }
  Upgrades::Currency GetCurrency() const { return currency; }
  engine::Image* GetIconImage() const { return iconImg.get(); }
  void AllowSetColorToBuyButton(bool allow) { canSetColorToBuyButton = allow; }
  // Not affordable, and below the last level: a free level would help.
  bool WantsFreeLevel() const;

  void OnClick_Upgrade();
  void Upgrade();
  void SpawnPlusOne();
  void OnClick_WatchVideoSuperUpgrade();
  void OnVideoWatched();
  void ApplySuperUpgrade(int32_t power);
  void SetColorToBuyButton();

 private:
  // One level bought and paid for; false when the last level or the price stops it.
  bool BuyOneLevel();
  void AfterPurchase();
  void MaybeOfferSuperUpgrade();
  std::string GreenSprite() const;
  std::string GraySprite() const;
  // Writes the price, unless this very text already shows it: every purchase redraws every row.
  void ShowPrice(double price, bool last);

  // What the price text was last given; an amount text keeps how to write it again.
  struct ShownPrice {
    const engine::Text* text = nullptr;
    double price = 0;
    bool last = false;
  };
  ShownPrice shownPrice_;
};

#pragma once
// One tile of the collection: a weapon tier with its number, its production and its rarity.
#include <cstdint>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui/ui.h"

namespace MinionsCollection {

class Item : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> RarityHeader, Background, Weapon, RarityProgressSlider, UpgradeButton;
  engine::Ref<engine::Text> Number, CoinsProduce, RarityProgressText, UpgradeCostText;
  int32_t index = 0;
  int32_t wExpCost = 0;
  int32_t rarityLevel = 0;
  double baseProduction = 0;
  bool unlocked = false;

  void Setup(int32_t number, int32_t baseWExp);
  void UpdateRarityUI();
  // One level up, paid by the caller's check; the tier's production follows at once.
  void UpgradeRarity();
  void UpdateButtonColor();
  void OnClick_Upgrade();
  void OnClick_DetailsView();
  bool CanUpgrade() const;

  int32_t GetIndex() const { return index; }
  int32_t GetRarityLevel() const { return rarityLevel; }
  int32_t GetWEpxCost() const { return wExpCost; }
  double GetBaseProduction() const { return baseProduction; }
};

}  // namespace MinionsCollection

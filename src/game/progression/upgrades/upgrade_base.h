#pragma once
// What every upgrade shares: its row's texts, its price rule and its level, kept under its own
// stored key. Each concrete upgrade adds what one level does to the rules that read it.
#include <cstdint>
#include <string>

#include "engine/component.h"
#include "engine/object.h"

class UpgradeUIItem;

namespace Upgrades {

enum class Currency : int32_t { Coins = 0, Gems = 1 };

class UpgradeBase : public engine::Behaviour {
 public:
  std::string Name;
  std::string Description;
  std::string Icon;
  engine::Ref<UpgradeUIItem> UIItem;
  double BasePrice = 100;
  int32_t MaxLevel = 10;
  double PriceMultiplier = 1.5;
  Upgrades::Currency Currency = Upgrades::Currency::Coins;
  int32_t CurrentLevel = 0;

  // The key the level is kept under.
  virtual const char* StoredKey() const = 0;

  virtual void LoadLevel();
  virtual void OnUpgradeBought();
  virtual void ResetUpgrade();

  // BasePrice x PriceMultiplier^level by repeated multiplication; BasePrice for level <= 0.
  double PriceAtLevel(int32_t level) const;
  int32_t LastLevel() const { return MaxLevel - 1; }
  bool AtLastLevel() const { return CurrentLevel >= LastLevel(); }
  // Levels a free grant may still add without passing the last level.
  int32_t FreeLevelsLeft() const;

 protected:
  void WriteLevel() const;
  // The row of this upgrade shows its new state.
  void RefreshRow() const;

 private:
  // The last price worked out and what it was worked out from: the rows ask for the price of the
  // current level many times a second, and a level bought needs one multiplication more.
  struct PriceStep {
    double base = 0;
    double multiplier = 0;
    int32_t level = -1;
    double price = 0;
  };
  mutable PriceStep lastPrice_;
};

// The chance roll: a threshold from `base` plus `step` added once per level in single precision,
// against a draw of 0 to 99; a threshold of 5 wins 6 draws in 100.
float ChanceThreshold(float base, float step, int32_t level);
bool ChanceTest(float base, float step, int32_t level);

}  // namespace Upgrades

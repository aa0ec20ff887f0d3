/*
 * Keeps an upgrade's level in step with its stored value and derives prices and chance rolls from
 * levels. Loading forces the level into range, while purchase and reset write it at once. Prices
 * and thresholds grow by one operation per level.
 */
#include "game/progression/upgrades/upgrade_base.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/random.h"
#include "engine/store/prefs.h"
#include "game/board/save/stored_value.h"
#include "game/progression/upgrades/upgrade_ui_item.h"

namespace Upgrades {

void UpgradeBase::LoadLevel() {
  CurrentLevel = ReadStoredInt(StoredKey(), 0);
  // The inner max keeps the bounds in order when MaxLevel is 0; with MaxLevel 51 a stored 60
  // becomes 50.
  const int32_t clamped = std::clamp(CurrentLevel, 0, std::max(0, LastLevel()));
  if (clamped != CurrentLevel) {
    LogStoredValueReplaced(StoredKey(), "is outside 0 to " + std::to_string(LastLevel()), std::to_string(clamped));
    CurrentLevel = clamped;
    WriteLevel();
  }
}

void UpgradeBase::OnUpgradeBought() {
  // No limit is tested here, so callers must check the last level first.
  ++CurrentLevel;
  WriteLevel();
}

void UpgradeBase::ResetUpgrade() {
  CurrentLevel = 0;
  WriteLevel();
}

double UpgradeBase::PriceAtLevel(int32_t level) const {
  // Going on from the last price repeats the very multiplications a walk from the base makes.
  PriceStep& from = lastPrice_;
  // From 500 at x3.2, a kept level 2 price of 5120 needs one multiplication to give 16384 for
  // level 3.
  const bool reusable =
      from.level >= 0 && from.level <= level && from.base == BasePrice && from.multiplier == PriceMultiplier;
  double price = reusable ? from.price : BasePrice;
  for (int32_t i = reusable ? from.level : 0; i < level; ++i) price *= PriceMultiplier;
  if (level >= 0) from = PriceStep{BasePrice, PriceMultiplier, level, price};
  return price;
}

int32_t UpgradeBase::FreeLevelsLeft() const { return std::max(0, LastLevel() - CurrentLevel); }

void UpgradeBase::WriteLevel() const { engine::Prefs::SetInt(StoredKey(), CurrentLevel); }

void UpgradeBase::RefreshRow() const {
  if (UIItem) UIItem->UpdateUI();
}

float ChanceThreshold(float base, float step, int32_t level) {
  float x = base;
  for (int32_t i = 0; i < level; ++i) x += step;
  return x;
}

bool ChanceTest(float base, float step, int32_t level) {
  const float x = ChanceThreshold(base, step, level);
  // Draws are whole numbers, so a threshold of 5.5 wins no more often than 5.
  return static_cast<float>(engine::Random::Range(0, 100)) <= x;
}

}  // namespace Upgrades

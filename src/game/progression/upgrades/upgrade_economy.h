#pragma once
// The upgrades' scene data: one row per list position, with the numbers that pace the economy.
// docs/upgrades.md gives the reason for every number.
#include <array>
#include <cstdint>

#include "game/progression/upgrades/upgrade_base.h"

struct UpgradeEconomyRow {
  const char* Name;
  const char* Description;
  const char* Icon;
  double BasePrice;
  double PriceMultiplier;
  int32_t MaxLevel;
  Upgrades::Currency Currency;
};

inline constexpr size_t kUpgradePositions = 12;
const std::array<UpgradeEconomyRow, kUpgradePositions>& UpgradeEconomy();

#pragma once
// The upgrades' scene data: one row per list position, with the numbers that pace the economy.
// docs/upgrades.md gives the reason for every number.
#include <array>
#include <cstddef>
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

// The list positions, as the rest of the game names them. Profit exists in the simplified game only.
enum class UpgradeSlot : size_t {
  FasterBoxes = 0,
  BetterBoxes = 1,  // "BETTER WEAPON DROP", the weapon level of new weapons
  MergeGems = 2,
  DoubledBoxes = 3,
  ExtraTierBox = 4,
  CoinsOffline = 5,  // the offline production percent
  DropGems = 6,
  BetterBoost = 7,
  MoreGold = 8,
  GemsOffline = 9,  // the longer offline period
  MoreStorms = 10,
  Profit = 11,
};

constexpr size_t Index(UpgradeSlot slot) { return static_cast<size_t>(slot); }

inline constexpr size_t kUpgradePositions = Index(UpgradeSlot::Profit) + 1;
const std::array<UpgradeEconomyRow, kUpgradePositions>& UpgradeEconomy();
